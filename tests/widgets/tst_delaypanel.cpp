/*
 * Builds an AUK_90050 directly on the test window, without a page stack, and checks it through its
 * getters, its Qt properties and its named children. Each test makes its own panel on the stack of
 * the function, so no panel state passes from one row to the next. Texts are compared as raw
 * translation keys except in screenshot(), which loads English before it builds the panel.
 */
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90046.h"
#include "widgets/AUK_90050.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// The alarm-delay side panel of the fire screen.
class tst_DelayPanel : public WidgetTest
{
    Q_OBJECT

private slots:
    void freshPanel()
    {
        AUK_90050 panel(window());
        QCOMPARE(panel.size(), QSize(210, 338));
        // No time is five blanks, as many characters as a time such as 02:05.
        QCOMPARE(panel.timeLeft(), QStringLiteral("     "));
        QCOMPARE(panel.title(), QStringLiteral("_ALARM_DELAY_INFOTITLE"));
        QCOMPARE(panel.property("title").toString(), QStringLiteral("_ALARM_DELAY_INFOTITLE"));
        QCOMPARE(panel.findChild<AUK_90046 *>(QStringLiteral("delayBtn"))->text(),
                 QStringLiteral("_INVESTIGATE_DELAY_POPUPSK"));
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("sounderInfoText"))->text(),
                 QStringLiteral("_SOUNDERS_SILENCED_INFOTEXT"));
        QVERIFY(panel.delayButtonEnabled());
    }

    void timeLeft_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2:00") << 2 << 0 << "02:00";
        // Seconds above 59 carry into the minutes: 125 is 2 * 60 + 5.
        QTest::newRow("125 s") << 0 << 125 << "02:05";
        QTest::newRow("9 s") << 0 << 9 << "00:09";
        QTest::newRow("nothing left") << 0 << 0 << "     ";
    }

    void timeLeft()
    {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        AUK_90050 panel(window());
        // A fresh panel already holds blanks, so a time is set first. The row with nothing left
        // then proves that zero wipes 05:05.
        panel.setTimeLeft(5, 5);
        panel.setTimeLeft(minutes, seconds);
        QCOMPARE(panel.timeLeft(), shown);
        QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("timeFrame"))->isHidden());
    }

    void keyClicks_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("expected");
        QTest::newRow("enabled") << true << 1;
        QTest::newRow("disabled") << false << 0;
    }

    void keyClicks()
    {
        QFETCH(bool, enabled);
        QFETCH(int, expected);
        AUK_90050 panel(window());
        // label()->isVisible() below would be false for any key while the panel itself is not
        // shown.
        panel.show();
        // Goes through the property name. If no such property were declared, Qt would only attach
        // a dynamic one and the getter checked next would not follow.
        panel.setProperty("delayButtonEnabled", enabled);
        QCOMPARE(panel.delayButtonEnabled(), enabled);
        auto *key = panel.findChild<AUK_90046 *>(QStringLiteral("delayBtn"));
        QCOMPARE(key->label()->isVisible(), enabled);
        QSignalSpy clicked(&panel, &AUK_90050::on_delayBtn_clicked);
        // The point is in the key's own coordinates; the spy listens on the panel, so the click
        // must be passed on by it.
        QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(80, 30));
        QCOMPARE(clicked.count(), expected);
    }

    void partsShowAndHide()
    {
        AUK_90050 panel(window());
        panel.setCountdownVisible(false);
        // The panel is never shown here, so isVisible() would be false anyway. isHidden() tells
        // whether the part itself was hidden.
        for (const char *name : {"title", "timeFrame", "timeLeft"})
            QVERIFY2(panel.findChild<QLabel *>(QLatin1String(name))->isHidden(), name);
        panel.setSounderInfoVisible(false);
        QVERIFY(panel.findChild<QLabel *>(QStringLiteral("sounderInfoText"))->isHidden());
        panel.setSounderInfoText(QStringLiteral("quiet"));
        QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("sounderInfoText"))->text(), QStringLiteral("quiet"));
        panel.setProperty("text", QStringLiteral("Check zone 3"));
        QCOMPARE(panel.text(), QStringLiteral("Check zone 3"));
    }

    void timeIsDrawnOverItsFrame()
    {
        AUK_90050 panel(window());
        panel.setTimeLeft(0, 0);
        const QImage blank = WidgetShot::grab(&panel);
        panel.setTimeLeft(8, 8);
        const QImage counting = WidgetShot::grab(&panel);
        // Both pictures are cut to the same area, x 67 to 141 and y 53 to 73. Were the frame
        // painted over the time, 08:08 and the blanks would look alike there.
        const QRect digits(67, 53, 75, 21);
        QVERIFY(blank.copy(digits) != counting.copy(digits));
    }

    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        AUK_90050 panel(window());
        // Another carry: 1 minute and 65 seconds make 2:05.
        panel.setTimeLeft(1, 65);
        panel.setText(QStringLiteral("Zone 3: Kitchen"));
        panel.show();
        // The raw key would mean that the translation was not picked up when the panel was built.
        QVERIFY(panel.title() != QStringLiteral("_ALARM_DELAY_INFOTITLE"));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&panel, QStringLiteral("AUK_90050")));
        QCOMPARE(WidgetShot::textProblems(&panel), QString());
    }
};

QTEST_MAIN(tst_DelayPanel)
#include "tst_delaypanel.moc"
