/*
 * Checks the family of labelled buttons: their fixed sizes, the texts chosen by number, long
 * press, and how they look when pressed or disabled. Most tests make a button as a local under the
 * shared test window, change it, and read back its properties or a grabbed image. The text checks
 * go through WidgetShot::textProblems(), which is itself tested here before the English texts are
 * run through it. The last test lays many buttons out on one sheet for a picture.
 */
#include "FakeClock.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90005.h"
#include "widgets/AUK_90007.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90046.h"
#include "widgets/AUK_90049.h"
#include "widgets/AUK_90053.h"
#include "widgets/AUK_90054.h"
#include "widgets/KeypadButton.h"
#include "widgets/PaletteRepository.h"

#include <QtTest>

class tst_LabelButtons : public WidgetTest
{
    Q_OBJECT

private:
    // A member, so it is in place for every test in the class. Time moves only where a test
    // advances it, which makes the long press exact.
    FakeClock m_clock;

    static QString labelText(QWidget &button, const char *name)
    {
        return button.findChild<QLabel *>(QLatin1String(name))->text();
    }

private slots:
    void sizesAndSkins()
    {
        // These are locals with a parent. Each leaves the window's list of children when it is
        // destroyed at the end of the test, so the window never deletes it a second time.
        AUK_90002 icon(window());
        AUK_90005 softKey(window());
        AUK_90007 scrollKey(window());
        AUK_90046 popupKey(window());
        AUK_90049 arrowKey(window());
        KeypadButton numberKey(window());
        QCOMPARE(icon.size(), QSize(110, 110));
        QCOMPARE(softKey.size(), QSize(220, 64));
        QCOMPARE(softKey.buttonType(), BaseButton::BUTTON_BAR);
        QCOMPARE(scrollKey.size(), QSize(110, 64));
        // The long-press test depends on this delay: it advances 499 and then 1.
        QCOMPARE(scrollKey.longPressDelay(), 500);
        QCOMPARE(popupKey.size(), QSize(166, 64));
        QCOMPARE(arrowKey.buttonType(), BaseButton::HORIZONTAL_LEFT_SCROLL_BUTTON);
        QCOMPARE(arrowKey.minimumSize(), QSize(56, 60));
        QCOMPARE(numberKey.size(), QSize(56, 60));
        QCOMPARE(softKey.objectName(), QStringLiteral("AUK_90005"));
        // The label is centred on the key: 14 + 192 + 14 = 220 across and 10 + 44 + 10 = 64 down.
        QCOMPARE(softKey.label()->geometry(), QRect(14, 10, 192, 44));
        QCOMPARE(icon.findChild<QLabel *>(QStringLiteral("labelText"))->property("typeface").toString(),
                 QStringLiteral("ButtonText"));
    }

    void iconButtonTexts_data()
    {
        // Valid numbers run from 1 to 78. Zero, negative numbers and 79 must give an empty text.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << "_ADD_RFID_ICONBTN";
        QTest::newRow("tenth") << 10 << "_BY_ZONE_ICONBTN";
        QTest::newRow("71") << 71 << "_UPDATE_TESK_ICONBTN";
        QTest::newRow("last") << 78 << "_DEBUG_SETTINGS_ICONBTN";
        QTest::newRow("zero") << 0 << "";
        QTest::newRow("past the end") << 79 << "";
        QTest::newRow("negative") << -3 << "";
    }

    void iconButtonTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        AUK_90002 button(window());
        // Set beforehand so that the empty rows prove something: an unknown number has to clear
        // the old text, not leave it standing.
        button.setText(QStringLiteral("old"));
        button.setTextById(id);
        QCOMPARE(button.text(), text);
    }

    void softKeyTexts_data()
    {
        // Numbers 26, 28 and 57 have no text although their neighbours do. The gaps are part of
        // the numbering; closing them would shift the number of every text that follows.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("first") << 1 << "_ACCEPT_EVENT_SK";
        QTest::newRow("25") << 25 << "_KILL_WALK_TEST_SK";
        QTest::newRow("26 none") << 26 << "";
        QTest::newRow("27") << 27 << "_LIST_VIEW_SK";
        QTest::newRow("28 none") << 28 << "";
        QTest::newRow("29") << 29 << "_LOGIN_SK";
        QTest::newRow("56") << 56 << "_UPDATE_SK";
        QTest::newRow("57 none") << 57 << "";
        QTest::newRow("58") << 58 << "_VIEW_SK";
        QTest::newRow("last") << 60 << "_ZONES_IN_FIRE_SK";
        QTest::newRow("past the end") << 61 << "";
    }

    void softKeyTexts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        AUK_90005 key(window());
        key.setText(QStringLiteral("old"));
        key.setTextById(id);
        QCOMPARE(key.text(), text);
    }

    void popupKeyTexts()
    {
        AUK_90046 key(window());
        key.setTextById(1);
        QCOMPARE(key.text(), QStringLiteral("_ABORT_POPUPSK"));
        key.setTextById(12);
        QCOMPARE(key.text(), QStringLiteral("_WRITE_POPUPSK"));
        // The same key still carries the text of number 12, so this shows that 13, one past the
        // last, clears it.
        key.setTextById(13);
        QCOMPARE(key.text(), QString());
    }

    // The check the screenshots make: a key left untranslated, or a text
    // cut off by its button, is named.
    void textCheckSeesKeysAndOverflow()
    {
        AUK_90002 button(window());
        button.show();
        button.setText(QStringLiteral("Event log"));
        // An empty string means that nothing was found, the result the other tests compare
        // against.
        QCOMPARE(WidgetShot::textProblems(&button), QString());
        button.setText(QStringLiteral("_EVENT_LOG_ICONBTN"));
        // The message names the button by its object name and then the label inside it, which
        // leads from a failed picture to the widget at fault.
        QCOMPARE(WidgetShot::textProblems(&button),
                 QStringLiteral("AUK_90002/labelText shows the key _EVENT_LOG_ICONBTN"));
        button.setText(QStringLiteral("Sensitivity of every detector"));
        // Only the fixed part of the message is matched, so its remaining wording can change
        // freely.
        QVERIFY(WidgetShot::textProblems(&button).contains(QStringLiteral("is too long for")));
        AUK_90046 key(window());
        key.show();
        key.setText(QStringLiteral("Acknowledge every alarm of every panel"));
        QVERIFY(WidgetShot::textProblems(&key).contains(QStringLiteral("is too long for")));
    }

    // Every fixed text of the icon buttons, soft keys and popup keys, in
    // English, fits its key.
    void englishTextsFitTheirKeys()
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        QStringList problems;
        // The parameter is auto because the three button classes are passed as they are; each
        // needs show(), setTextById() and text(). Findings are collected, not checked one by one,
        // so a single run lists every text that does not fit.
        const auto check = [&problems](auto &key, int lastId) {
            key.show();
            for (int id = 1; id <= lastId; ++id) {
                key.setTextById(id);
                const QString found = WidgetShot::textProblems(&key);
                // Numbers without a text, such as 26 for soft keys, are passed over.
                if (!key.text().isEmpty() && !found.isEmpty())
                    problems << QStringLiteral("%1 %2").arg(id).arg(found);
            }
        };
        AUK_90002 icon(window());
        // The last number is given by hand for each class: 78, 60 and 12, as in the text tests. A
        // text added beyond it is not checked until this is raised.
        check(icon, 78);
        AUK_90005 softKey(window());
        check(softKey, 60);
        AUK_90046 popupKey(window());
        check(popupKey, 12);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void dayNightOffersTheOtherMode()
    {
        AUK_90002 button(window());
        // The argument is the mode in force and the label is the one to change to: true gives the
        // night text, false the day text.
        button.setDayNightModeIcon(true);
        QCOMPARE(button.text(), QStringLiteral("_NIGHT_MODE_ICONBTN"));
        QVERIFY(!button.icon().isNull());
        const qint64 night = button.icon().toImage().cacheKey();
        button.setDayNightModeIcon(false);
        QCOMPARE(button.text(), QStringLiteral("_DAY_MODE_ICONBTN"));
        QVERIFY(button.icon().toImage().cacheKey() != night);
    }

    void disabledPopupKeyShowsNothing()
    {
        AUK_90046 key(window());
        key.setText(QStringLiteral("OK"));
        key.show();
        key.setEnabled(false);
        // isHidden() reads the label's own flag, so the result does not depend on whether the
        // window around it is shown.
        QVERIFY(key.label()->isHidden());
        const QImage off = WidgetShot::grab(&key);
        // The whole image must be transparent: a disabled key leaves its place empty instead of
        // turning grey. The text is kept, and it is back once the key is enabled.
        QVERIFY(WidgetShot::isTransparent(off, off.rect()));
        key.setEnabled(true);
        QVERIFY(!key.label()->isHidden());
        QCOMPARE(key.text(), QStringLiteral("OK"));
        const QImage on = WidgetShot::grab(&key);
        QVERIFY(!WidgetShot::isTransparent(on, on.rect()));
    }

    void scrollKeyTextIsNotDrawn()
    {
        AUK_90007 key(window());
        // setProperty() returns true only for a property the class declares, so this also proves
        // that "text" is not merely a dynamic one. The value is stored and can be read back, while
        // the label stays empty.
        QVERIFY(key.setProperty("text", QStringLiteral("up")));
        QCOMPARE(key.property("text").toString(), QStringLiteral("up"));
        QCOMPARE(key.label()->text(), QString());
    }

    void scrollKeyLongPressThenClick()
    {
        AUK_90007 key(window());
        key.show();
        QSignalSpy presses(&key, &BaseButton::longPress);
        QSignalSpy clicks(&key, &BaseButton::clicked);
        QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(20, 20));
        // One step short of the 500 delay nothing may fire; the single step after it reaches 500
        // and gives exactly one long press.
        m_clock.advance(499);
        QCOMPARE(presses.count(), 0);
        m_clock.advance(1);
        QCOMPARE(presses.count(), 1);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(20, 20));
        // A long press does not use up the click: releasing the key still emits clicked, so a
        // receiver of both signals gets both.
        QCOMPARE(clicks.count(), 1);
    }

    void labelButtonsPaintTheirText()
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        AUK_90005 key(window());
        key.setText(QStringLiteral("MENU"));
        key.show();
        const QImage shot = WidgetShot::grab(&key);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&key, QStringLiteral("AUK_90005_soft_key")));
        QCOMPARE(WidgetShot::textProblems(&key), QString());
        // White text on the dark face of the key.
        QVERIFY(WidgetShot::fractionNear(shot, QRect(60, 20, 100, 24), Qt::white, 60) > 0.03);
        QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(5, 5));
        const QImage down = WidgetShot::grab(&key);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&key, QStringLiteral("AUK_90005_soft_key_down")));
        // Samples columns 4 to 11, left of the label that starts at 14, so the blue of the pressed
        // face is measured without any text in it.
        QVERIFY(WidgetShot::averageColour(down, QRect(4, 30, 8, 8)).blue() > 150);
        // Ends the press before the key goes out of scope.
        QTest::mouseRelease(&key, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // A page of buttons in their states, for review by eye; every button
    // must have drawn something.
    void buttonSampleSheet()
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The sheet is a local that owns the buttons made with new below; they are deleted with
        // it.
        QWidget sheet(window());
        sheet.resize(640, 480);
        sheet.setAutoFillBackground(true);
        sheet.setPalette(PaletteRepository::instance()->greyPalette());

        auto *icon = new AUK_90002(&sheet);
        icon->setTextById(24);
        // The path is relative to the working directory, so the test has to run from a folder
        // beside resources. QPixmap reports no failure here: a file that is not found just gives a
        // null pixmap.
        icon->setIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80060_eventlog_lrg_white.png")));
        icon->move(10, 10);
        auto *pressedIcon = new AUK_90002(&sheet);
        pressedIcon->setTextById(74);
        pressedIcon->setIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80201_walk_lrg_white.png")));
        pressedIcon->move(130, 10);
        // Sets the pressed look directly, with no mouse event to be released later. The last check
        // of this test relies on it.
        pressedIcon->setDown(true);
        auto *disabledIcon = new AUK_90002(&sheet);
        disabledIcon->setTextById(15);
        disabledIcon->setIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80238_date_time_icon.png")));
        disabledIcon->move(250, 10);
        disabledIcon->setEnabled(false);
        auto *softKey = new AUK_90005(&sheet);
        softKey->setText(QStringLiteral("Main menu"));
        softKey->move(10, 130);
        auto *scrollKey = new AUK_90007(&sheet);
        scrollKey->setIcon(QPixmap(QStringLiteral("../resources/icons/AUK_80254_scroll_arrow_icon.png")));
        scrollKey->move(240, 130);
        auto *popupKey = new AUK_90046(&sheet);
        popupKey->setText(QStringLiteral("Confirm"));
        popupKey->move(360, 130);
        auto *litPopupKey = new AUK_90046(&sheet);
        litPopupKey->setText(QStringLiteral("Cancel"));
        litPopupKey->setLight(true);
        litPopupKey->move(360, 200);
        auto *filter = new AUK_90008(&sheet);
        filter->setButtonLabel(QStringLiteral("Zone"));
        filter->setButtonValue(QStringLiteral("001 Reception"));
        filter->setButtonCounter(QStringLiteral("7"), 3, QLatin1Char('0'));
        filter->move(10, 210);
        auto *emptyFilter = new AUK_90008(&sheet);
        emptyFilter->setButtonLabel(QStringLiteral("Panel"));
        emptyFilter->setButtonValue(QString());
        emptyFilter->move(10, 280);
        auto *address = new AUK_90053(&sheet);
        address->setButtonLabel(QStringLiteral("Address"));
        address->setDigits(QStringLiteral("12345"));
        address->move(10, 350);
        auto *radio = new AUK_90003(&sheet);
        radio->setText(QStringLiteral("All"));
        radio->setChecked(true);
        radio->setGeometry(360, 280, 200, 34);
        auto *check = new AUK_90003(&sheet);
        check->setCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80131_Check_on.png")));
        check->setNotCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80130_Check_off.png")));
        check->setText(QStringLiteral("Unrestored only"));
        // Auto-exclusive buttons under the same parent uncheck one another, and the radio button
        // shares this sheet.
        check->setAutoExclusive(false);
        check->setGeometry(360, 320, 200, 34);
        auto *day = new AUK_90054(&sheet);
        day->setButtonValue(QStringLiteral("24"));
        day->move(360, 370);
        auto *month = new AUK_90054(&sheet);
        month->setButtonValue(QStringLiteral("12"));
        // Has to come before setChecked(), which Qt ignores on a button that is not checkable.
        month->setCheckable(true);
        month->setChecked(true);
        month->move(420, 370);
        auto *numberKey = new KeypadButton(&sheet);
        numberKey->setText(QStringLiteral("7"));
        numberKey->move(490, 370);
        // Shown after all buttons are added, so they appear with the sheet and need no show() of
        // their own.
        sheet.show();

        const QImage shot = WidgetShot::grab(&sheet);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&sheet, QStringLiteral("buttons_sample")));
        QCOMPARE(WidgetShot::textProblems(&sheet), QString());
        const QColor grey = PaletteRepository::lightGrey();
        // The element type is written out because the pointers are of different classes and no
        // common type could be deduced. These ten are measured; the lit popup key, the empty
        // filter, the two AUK_90003 buttons and the checked month are there for the eye.
        for (QWidget *button : std::initializer_list<QWidget *>{icon, pressedIcon, disabledIcon, softKey, scrollKey,
                                                                popupKey, filter, address, day, numberKey})
            QVERIFY(WidgetShot::fractionNear(shot, button->geometry(), grey, 6) < 0.5);
        // A 4 by 4 patch starting at the centre of the pressed button; the blue level is the same
        // one the pressed soft key is held to.
        QVERIFY(WidgetShot::averageColour(shot, QRect(pressedIcon->geometry().center(), QSize(4, 4))).blue() > 150);
    }
};

QTEST_MAIN(tst_LabelButtons)
#include "tst_labelbuttons.moc"
