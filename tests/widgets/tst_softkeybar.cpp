/*
 * Drives real AUK_90006 bars on the test window and checks what a screen can see of them:
 * geometry, properties, texts and signals. The inner keys are reached by object name, so those
 * names are part of what is tested. Mouse events go to an inner key while the signal spies listen
 * on the bar, which shows that taps and holds are passed on. Hold times come from a fake clock,
 * advanced between press and release. The last test draws two bars with English texts and checks
 * that the texts fit.
 */
#include "FakeClock.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90005.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90007.h"
#include "widgets/PaletteRepository.h"

#include <QSignalSpy>
#include <QTransform>
#include <QtTest>

// The soft-key bar: its keys' places and defaults, its own signals for taps
// and holds, and the properties the screens' forms set.
class tst_SoftKeyBar : public WidgetTest
{
    Q_OBJECT

private:
    FakeClock m_clock;

    // findChild gives null when no descendant has both this name and type T, and the callers
    // dereference the result at once, so a key renamed in the bar has to be renamed here too.
    template <typename T> static T *key(AUK_90006 &bar, const char *name)
    {
        return bar.findChild<T *>(QLatin1String(name));
    }

private slots:
    void defaults()
    {
        AUK_90006 bar(window());
        bar.show();
        QCOMPARE(bar.size(), QSize(640, 71));
        QCOMPARE(bar.objectName(), QStringLiteral("AUK_90006"));
        QVERIFY(!bar.scrollButtonsVisible());
        QVERIFY(!bar.upScrollButtonEnabled());
        QVERIFY(!bar.downScrollButtonEnabled());
        // isVisible() is true only when the ancestors are shown as well, so this relies on the
        // show() above and on a visible window().
        for (const char *name : {"leftButton", "middleButton", "rightButton"}) {
            QVERIFY(key<AUK_90005>(bar, name)->isVisible());
            QVERIFY(key<AUK_90005>(bar, name)->isEnabled());
            QCOMPARE(key<AUK_90005>(bar, name)->text(), QString());
        }
        // The text keys stand 214 apart: -5 + 214 = 209, and 209 + 214 = 423. The scroll-down key
        // below starts at 423 too, so the scroll pair takes the right key's place, and
        // screenshot() shows one or the other.
        QCOMPARE(key<AUK_90005>(bar, "leftButton")->x(), -5);
        QCOMPARE(key<AUK_90005>(bar, "middleButton")->x(), 209);
        QCOMPARE(key<AUK_90005>(bar, "rightButton")->x(), 423);
        QCOMPARE(key<AUK_90007>(bar, "scrollDownButton")->pos(), QPoint(423, 6));
        QCOMPARE(key<AUK_90007>(bar, "scrollUpButton")->pos(), QPoint(536, 6));
        QVERIFY(!bar.scrollButtonsImage().isNull());

        // Shadow cast upwards: clear at the top, mid grey at the keys.
        const QImage shot = WidgetShot::grab(&bar);
        QVERIFY(WidgetShot::colourAt(shot, {320, 0}).alpha() < 30);
        const QColor bottom = WidgetShot::colourAt(shot, {320, 5});
        // rgb() leaves the alpha out, so colour and opacity are checked apart.
        QCOMPARE(bottom.rgb(), PaletteRepository::midGrey().rgb());
        QVERIFY(bottom.alpha() > 200);
    }

    void visibilityIsTheKeysOwn()
    {
        AUK_90006 bar(window());
        QVERIFY(!bar.leftButtonVisible()); // the bar itself is not shown
        bar.show();
        QVERIFY(bar.leftButtonVisible());
        // Showing one scroll key by hand is not enough for the bar to report the pair as visible;
        // setting the property is.
        key<AUK_90007>(bar, "scrollUpButton")->show();
        QVERIFY(!bar.scrollButtonsVisible());
        bar.setProperty("scrollButtonsVisible", true);
        QVERIFY(bar.scrollButtonsVisible());
        bar.setProperty("rightButtonVisible", false);
        QVERIFY(!bar.rightButtonVisible());
    }

    void textsAndStates()
    {
        AUK_90006 bar(window());
        bar.setLeftButtonTextById(2);
        bar.setMiddleButtonTextById(31);
        bar.setRightButtonTextById(26);
        // No translations are loaded here, so ids 2 and 31 give their untranslated keys, and id 26
        // an empty text.
        QCOMPARE(bar.leftButtonText(), QStringLiteral("_ACCEPT_SK"));
        QCOMPARE(bar.property("middleButtonText").toString(), QStringLiteral("_MAIN_MENU_SK"));
        QCOMPARE(bar.rightButtonText(), QString());
        bar.setProperty("rightButtonText", QStringLiteral("Go"));
        // Read from the key itself: setProperty() with an undeclared name would only store a
        // dynamic property and leave the key's text alone.
        QCOMPARE(key<AUK_90005>(bar, "rightButton")->text(), QStringLiteral("Go"));
        for (const char *property : {"leftButtonEnabled", "middleButtonEnabled", "rightButtonEnabled",
                                     "upScrollButtonEnabled", "downScrollButtonEnabled"}) {
            bar.setProperty(property, true);
            QVERIFY2(bar.property(property).toBool(), property);
            bar.setProperty(property, false);
            QVERIFY2(!bar.property(property).toBool(), property);
        }
    }

    void downArrowIsTheUpArrowTurnedOver()
    {
        AUK_90006 bar(window());
        QImage arrow(8, 8, QImage::Format_ARGB32);
        arrow.fill(Qt::transparent);
        for (int x = 0; x < 8; ++x)
            arrow.setPixelColor(x, 0, Qt::white); // a bar along the top edge
        bar.setScrollButtonsImage(QPixmap::fromImage(arrow));
        const QImage down = key<AUK_90007>(bar, "scrollDownButton")->label()->pixmap(Qt::ReturnByValue).toImage();
        // Row 0 of 8 lands on row 7, and row 0 must now be clear, so the bar has moved rather than
        // been doubled. It spans the full width, so a half turn and a vertical flip would both
        // pass.
        QCOMPARE(down.pixelColor(3, 7), QColor(Qt::white));
        QCOMPARE(down.pixelColor(3, 0).alpha(), 0);
        QCOMPARE(bar.scrollButtonsImage().toImage(), QPixmap::fromImage(arrow).toImage());
    }

    void textKeysClick_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("which"); // left, middle, right
        QTest::newRow("left") << "leftButton" << 0;
        QTest::newRow("middle") << "middleButton" << 1;
        QTest::newRow("right") << "rightButton" << 2;
    }

    void textKeysClick()
    {
        QFETCH(QString, name);
        QFETCH(int, which);
        AUK_90006 bar(window());
        bar.show();
        QSignalSpy left(&bar, &AUK_90006::leftButtonClicked);
        QSignalSpy middle(&bar, &AUK_90006::middleButtonClicked);
        QSignalSpy right(&bar, &AUK_90006::rightButtonClicked);
        QTest::mouseClick(bar.findChild<QWidget *>(name), Qt::LeftButton, {}, QPoint(100, 30));
        // Comparing the three counts together also catches a click that sets off a neighbour. For
        // "middle", which is 1 and the expected list is 0, 1, 0.
        QCOMPARE(QList<int>({left.count(), middle.count(), right.count()}),
                 QList<int>({which == 0, which == 1, which == 2}));
    }

    void scrollTapAndHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("heldFor");
        QTest::addColumn<int>("held");
        // The limit lies at 500 on the fake clock: 499 gives no hold, 500 gives one. The 800 row
        // still expects one, so a hold does not repeat within that time.
        QTest::newRow("up tap") << "scrollUpButton" << true << 499 << 0;
        QTest::newRow("up hold") << "scrollUpButton" << true << 500 << 1;
        QTest::newRow("down tap") << "scrollDownButton" << false << 100 << 0;
        QTest::newRow("down hold") << "scrollDownButton" << false << 800 << 1;
    }

    void scrollTapAndHold()
    {
        QFETCH(QString, name);
        QFETCH(bool, up);
        QFETCH(int, heldFor);
        QFETCH(int, held);
        AUK_90006 bar(window());
        bar.show();
        bar.setScrollButtonsVisible(true);
        bar.setUpScrollButtonEnabled(true);
        bar.setDownScrollButtonEnabled(true);
        QSignalSpy clicks(&bar, up ? &AUK_90006::scrollUpButtonClicked : &AUK_90006::scrollDownButtonClicked);
        QSignalSpy holds(&bar, up ? &AUK_90006::scrollUpButtonHeld : &AUK_90006::scrollDownButtonHeld);
        QSignalSpy otherHolds(&bar, up ? &AUK_90006::scrollDownButtonHeld : &AUK_90006::scrollUpButtonHeld);
        QWidget *scrollKey = bar.findChild<QWidget *>(name);
        QTest::mousePress(scrollKey, Qt::LeftButton, {}, QPoint(20, 20));
        m_clock.advance(heldFor);
        QCOMPARE(holds.count(), held);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseRelease(scrollKey, Qt::LeftButton, {}, QPoint(20, 20));
        // The hold was signalled while the button was down; the click comes only on release, and
        // comes after a hold too. A screen that listens to both gets held and then clicked for one
        // long press.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(holds.count(), held);
        QCOMPARE(otherHolds.count(), 0);
    }

    void disabledScrollKeyIsSilent()
    {
        AUK_90006 bar(window());
        bar.show();
        bar.setScrollButtonsVisible(true);
        QSignalSpy clicks(&bar, &AUK_90006::scrollUpButtonClicked);
        QSignalSpy holds(&bar, &AUK_90006::scrollUpButtonHeld);
        QWidget *scrollKey = bar.findChild<QWidget *>(QStringLiteral("scrollUpButton"));
        QTest::mousePress(scrollKey, Qt::LeftButton, {}, QPoint(20, 20));
        // The up key was left in its default disabled state, and 600 is past the 500 at which an
        // enabled key reports a hold.
        m_clock.advance(600);
        QTest::mouseRelease(scrollKey, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.count() + holds.count(), 0);
    }

    void screenshot()
    {
        // Loaded before the ids are set below, so that they resolve to English texts.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QWidget page(window());
        page.resize(640, 150);
        page.setPalette(PaletteRepository::instance()->greyPalette());
        page.setAutoFillBackground(true);
        // Both bars are locals with page as their parent. Declared after it, they are destroyed
        // first and leave its list of children; the other way round, page would delete objects it
        // does not own.
        AUK_90006 bar(&page);
        bar.move(0, 0);
        bar.setLeftButtonTextById(2);
        bar.setMiddleButtonTextById(31);
        bar.setRightButtonVisible(false);
        bar.setScrollButtonsVisible(true);
        bar.setUpScrollButtonEnabled(true);
        AUK_90006 second(&page);
        second.move(0, 75);
        second.setLeftButtonTextById(8);
        second.setMiddleButtonVisible(false);
        second.setRightButtonTextById(58);
        page.show();
        QCOMPARE(bar.leftButtonText(), QStringLiteral("Accept"));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&page, QStringLiteral("AUK_90006")));
        QCOMPARE(WidgetShot::textProblems(&page), QString());
    }
};

QTEST_MAIN(tst_SoftKeyBar)
#include "tst_softkeybar.moc"
