/*
 * Exercises three popup frame widgets, both on their own and pushed onto the shared page stack.
 * Data rows carry a kind number, which makePopup turns into a widget, so the same checks run
 * against each frame. Around every test, init builds a header source and a page stack inside the
 * test window, and cleanup takes them down in reverse order. The checks find child widgets by
 * object name, read pixels from grabbed images, and move time forward through a fake clock.
 */
#include "FakeClock.h"
#include "FakeHeaderSource.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "session/PageStack.h"
#include "widgets/AUK_20001.h"
#include "widgets/AUK_20002.h"
#include "widgets/AUK_20003.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90046.h"
#include "widgets/PaletteRepository.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The three frames, by kind, with the rectangles of their parts.
enum Kind { Small, Medium, Large };

// The widget is built without a parent, so the caller either holds it in a unique_ptr or pushes it
// onto the page stack. Any value other than Small or Medium gives the large frame.
BasePopup *makePopup(int kind)
{
    switch (kind) {
    case Small:
        return new AUK_20003;
    case Medium:
        return new AUK_20002;
    default:
        return new AUK_20001(1);
    }
}

} // namespace

// The popup frames: placement over a darkened page, the parts of each
// frame, the read-only key texts, lit keys and the automatic press.
class tst_PopupFrames : public WidgetTest
{
    Q_OBJECT

private:
    // Advanced by hand in autoPressPressesOnce, so the five second delay costs no real waiting.
    FakeClock m_clock;
    std::unique_ptr<FakeHeaderSource> m_source;

    // The casts to int matter: QtTest needs each value to have the type declared for its column,
    // and QFETCH must name that same type.
    static void addKinds()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("small") << int(Small);
        QTest::newRow("medium") << int(Medium);
        QTest::newRow("large") << int(Large);
    }

private slots:
    // QtTest calls this before every data row too, so no pushed page carries over from one kind to
    // the next.
    void init()
    {
        m_source = std::make_unique<FakeHeaderSource>();
        PageStack::instance()->setParent(window());
        // Setting a parent hides a widget, so show must come after setParent.
        PageStack::instance()->show();
    }

    // Runs even when a check fails and returns early. The stack goes first so that nothing on it
    // outlives the header source.
    void cleanup()
    {
        PageStack::destroyInstance();
        m_source.reset();
    }

    void pushedOverADarkenedPage_data() { addKinds(); }

    void pushedOverADarkenedPage()
    {
        QFETCH(int, kind);
        QVERIFY(PageStack::instance()->push(new AUK_90001A));
        BasePopup *popup = makePopup(kind);
        QVERIFY(PageStack::instance()->push(popup));
        QVERIFY(popup->isPopup());
        // The popup spans y 36 to 449, which is why the samples at y 18 and 465 below fall outside
        // it.
        QCOMPARE(popup->geometry(), QRect(0, 36, 640, 414));
        const QImage shot = WidgetShot::grab(PageStack::instance());
        // Page grey 225 under 38 at alpha 204: 225 * 51/255 + 38 * 204/255.
        const QColor darkened(75, 75, 75);
        // The sum is 45 + 30.4 = 75.4, and the tolerance of 3 absorbs rounding. Both points lie
        // beside even the widest frame, which covers x 32 to 605.
        QVERIFY(WidgetShot::isNear(WidgetShot::colourAt(shot, {8, 60}), darkened, 3));
        QVERIFY(WidgetShot::isNear(WidgetShot::colourAt(shot, {632, 440}), darkened, 3));
        // Header and footer are not covered.
        QCOMPARE(WidgetShot::colourAt(shot, {5, 18}), QColor(44, 103, 174));
        QCOMPARE(WidgetShot::colourAt(shot, {3, 465}), QColor(44, 103, 174));
    }

    void parts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("frameName");
        QTest::addColumn<QList<QRect>>("rects"); // frame, title row, shadow, left, right
        QTest::newRow("small") << int(Small) << "label"
                               << QList<QRect>{{127, 73, 394, 244},
                                               {139, 79, 361, 45},
                                               {132, 232, 374, 6},
                                               {138, 239, 166, 64},
                                               {334, 239, 166, 64}};
        QTest::newRow("medium") << int(Medium) << "label"
                                << QList<QRect>{{116, 7, 418, 408},
                                                {128, 13, 385, 45},
                                                {121, 330, 398, 6},
                                                {127, 338, 166, 64},
                                                {347, 338, 166, 64}};
        // The frame label has a different object name here, hence the frameName column.
        QTest::newRow("large") << int(Large) << "popupFrame"
                               << QList<QRect>{{32, 7, 574, 406},
                                               {46, 13, 541, 45},
                                               {36, 329, 558, 6},
                                               {42, 336, 166, 64},
                                               {422, 336, 166, 64}};
    }

    void parts()
    {
        QFETCH(int, kind);
        QFETCH(QString, frameName);
        QFETCH(QList<QRect>, rects);
        std::unique_ptr<BasePopup> popup(makePopup(kind));
        // Indexes match the order of rects. Slot 0 stays null because the frame's name comes from
        // the data row, so the loop starts at 1.
        const char *names[] = {nullptr, "widget", "shadow", "leftButton", "rightButton"};
        QCOMPARE(popup->findChild<QLabel *>(frameName)->geometry(), rects[0]);
        for (int i = 1; i < 5; ++i)
            QCOMPARE(popup->findChild<QWidget *>(QLatin1String(names[i]))->geometry(), rects[i]);
        QVERIFY(!popup->findChild<QLabel *>(frameName)->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!popup->titleIcon().isNull());
        // The frame image is drawn where the frame lies; outside it the
        // popup is the dimming shade.
        const QImage shot = WidgetShot::grab(popup.get());
        QVERIFY(WidgetShot::isNear(WidgetShot::colourAt(shot, {5, 5}), PaletteRepository::shadowGrey(), 2));
        // For the small frame this is (323, 194). The wide tolerance on the next check demands a
        // colour clearly different from the shade.
        const QPoint inside = rects[0].center();
        QVERIFY(!WidgetShot::isNear(WidgetShot::colourAt(shot, inside), PaletteRepository::shadowGrey(), 40));
    }

    void titles()
    {
        AUK_20003 small;
        QCOMPARE(small.title(), QStringLiteral("LOGIN"));
        small.setProperty("title", QStringLiteral("Fire"));
        QCOMPARE(small.title(), QStringLiteral("Fire"));

        // Unlike the small frame, this one keeps its title when the property is written; the title
        // changes only through its id.
        AUK_20001 large(4);
        QCOMPARE(large.title(), QStringLiteral("_MOVE_TO_ZONE_POPUPTITLEWIDE"));
        large.setProperty("title", QStringLiteral("Fire"));
        QCOMPARE(large.title(), QStringLiteral("_MOVE_TO_ZONE_POPUPTITLEWIDE"));
        // An id without a text clears the title instead of keeping the old one. Id 6 is set in
        // between so that the check for id 0 starts from a non-empty title.
        large.setTitleById(7);
        QCOMPARE(large.title(), QString());
        large.setTitleById(6);
        QCOMPARE(large.title(), QStringLiteral("_WRITE_RFID_POPUPTITLEWIDE"));
        large.setTitleById(0);
        QCOMPARE(large.title(), QString());
    }

    void keyTextsAreReadOnly_data() { addKinds(); }

    void keyTextsAreReadOnly()
    {
        QFETCH(int, kind);
        std::unique_ptr<BasePopup> popup(makePopup(kind));
        // The cast is unchecked, so every widget makePopup returns must derive from PopupFrame.
        auto *frame = static_cast<PopupFrame *>(popup.get());
        frame->setLeftButtonTextById(10);
        frame->setRightButtonTextById(3);
        popup->setProperty("leftButtonText", QStringLiteral("Other"));
        popup->setProperty("rightButtonText", QStringLiteral("Other"));
        QCOMPARE(popup->property("leftButtonText").toString(), QStringLiteral("_OK_POPUPSK"));
        QCOMPARE(popup->property("rightButtonText").toString(), QStringLiteral("_CANCEL_POPUPSK"));
        popup->setProperty("leftButtonVisible", false);
        // The popup is never shown, so isVisible would be false regardless; isHidden tells that
        // the key itself was hidden.
        QVERIFY(popup->findChild<QWidget *>(QStringLiteral("leftButton"))->isHidden());
    }

    void litKeys_data() { addKinds(); }

    // Sets the light once through the property and once through the setter, and follows it to the
    // key's own state and text colour. The left key must stay unlit throughout.
    void litKeys()
    {
        QFETCH(int, kind);
        std::unique_ptr<BasePopup> popup(makePopup(kind));
        auto *right = popup->findChild<AUK_90046 *>(QStringLiteral("rightButton"));
        const PaletteRepository *palettes = PaletteRepository::instance();
        popup->setProperty("rightButtonLight", true);
        QVERIFY(popup->rightButtonLight());
        QVERIFY(right->light());
        QCOMPARE(right->label()->palette().color(QPalette::ButtonText), PaletteRepository::darkGrey());
        QVERIFY(!popup->leftButtonLight());
        popup->setRightButtonLight(false);
        QVERIFY(!right->light());
        QCOMPARE(right->label()->palette().color(QPalette::ButtonText),
                 palettes->whiteTextPalette().color(QPalette::ButtonText));
        QCOMPARE(right->label()->palette().color(QPalette::ButtonText), PaletteRepository::white());
    }

    void keysSignal()
    {
        AUK_20002 popup(window());
        popup.show();
        QSignalSpy left(&popup, &BasePopup::leftButtonClicked);
        QSignalSpy right(&popup, &BasePopup::rightButtonClicked);
        QTest::mouseClick(popup.findChild<QWidget *>(QStringLiteral("rightButton")), Qt::LeftButton);
        QCOMPARE(left.count(), 0);
        QCOMPARE(right.count(), 1);
    }

    void autoPressPressesOnce()
    {
        AUK_20003 popup;
        QSignalSpy left(&popup, &BasePopup::leftButtonClicked);
        popup.startAutoPress(5000);
        // One millisecond short of the delay nothing may fire; the next step reaches exactly 5000.
        // The further minute shows that the press does not repeat.
        m_clock.advance(4999);
        QCOMPARE(left.count(), 0);
        m_clock.advance(1);
        QCOMPARE(left.count(), 1);
        m_clock.advance(60000);
        QCOMPARE(left.count(), 1);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("small") << int(Small) << "AUK_20003";
        QTest::newRow("medium") << int(Medium) << "AUK_20002";
        QTest::newRow("large") << int(Large) << "AUK_20001";
    }

    void screenshots()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        // Declared ahead of the widgets and kept in scope to the end, so the texts are English
        // while the image is taken.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        auto *page = new AUK_90001A;
        page->setTitleById(19);
        QVERIFY(PageStack::instance()->push(page));
        BasePopup *popup = makePopup(kind);
        auto *frame = static_cast<PopupFrame *>(popup);
        frame->setLeftButtonTextById(10);
        frame->setRightButtonTextById(3);
        popup->setLeftButtonLight(true);
        // Only the large frame is given a title id here, and the cast is valid for that kind
        // alone.
        if (kind == Large)
            static_cast<AUK_20001 *>(popup)->setTitleById(1);
        QVERIFY(PageStack::instance()->push(popup));
        // Without loaded texts the key name itself is shown, as keyTextsAreReadOnly expects, so a
        // difference proves the translation was used.
        QVERIFY(popup->leftButtonText() != QStringLiteral("_OK_POPUPSK"));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
        QCOMPARE(WidgetShot::textProblems(popup), QString());
    }
};

QTEST_MAIN(tst_PopupFrames)
#include "tst_popupframes.moc"
