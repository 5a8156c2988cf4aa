/*
 * Pushes two confirmation popups onto the page stack above an ordinary page and checks their
 * texts, their layout, what their keys do and which packets leave through SyncClient. Before each
 * data row init scripts a site with one point and pushes the page; the test then adds a popup
 * through pushed() and presses its keys. The depth of the stack tells the outcome: one entry means
 * the popup has closed, two that it is still open. A delay must be stored in the
 * PanelConfiguration singleton before the popup is pushed, because the popup reads it once.
 */
#include "../pointmodels/ScriptedSite.h"
#include "NamedChild.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "screens/popups/AUK_40002.h"
#include "screens/popups/AUK_40013.h"
#include "session/PageStack.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 LocalPanel = 1;
constexpr quint8 OperatorActions = 1;
constexpr quint8 EvacuateInput = 1;
// The evacuation input pulsed: group 1, input 1 active, then inactive.
constexpr char EvacuationChange[] = "01 81 01 01";

void setInvestigateDelay(quint8 panel, quint16 seconds)
{
    // Stores a new record, so every other field of the panel's record goes back to its default.
    PanelRecord record;
    record.investigateDelay = seconds;
    PanelConfiguration::instance()->setPanelRecord(panel, record);
}

} // namespace

// The fire screens' two confirmations: the evacuation, which alone makes
// the controller evacuate, and the investigation delay with its length.
class tst_EvacuationPopups : public WidgetTest
{
    Q_OBJECT

private:
    // Held by pointer so that cleanup can destroy the page at a fixed moment and screenshots can
    // build it a second time.
    std::unique_ptr<PageUnderPopups> m_page;

    template <typename Popup> static QPointer<Popup> pushed()
    {
        // The QPointer turns null when the popup is deleted, so a test can ask whether the popup
        // still exists before it presses another key.
        QPointer<Popup> popup = new Popup;
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    void init()
    {
        // Points scripted by an earlier row must not remain, so the reset comes before the new
        // point is added.
        ScriptedSite::reset();
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(LocalPanel);
        config->setInputPointChannel(5);
        config->setRbusAddress(15);
        // The address repeats the panel number, the channel 5 and the 15 configured above; the two
        // places have to be changed together.
        ScriptedSite::addPoint(LocalPanel, ChannelAddress(5, 15, OperatorActions), ScriptedSite::record(EvacuateInput));
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup()
    {
        // The page is destroyed while the client still exists, and the client goes last.
        m_page.reset();
        SyncClient::destroyInstance();
    }

    void evacuationForm()
    {
        // No EnglishTexts object exists here, so the labels show the bare text keys and the
        // comparisons do not depend on a translation.
        QPointer<AUK_40002> popup = pushed<AUK_40002>();
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40002"));
        QCOMPARE(popup->title(), QStringLiteral("_EVACUATE_POPUPTITLEWIDE"));
        QCOMPARE(namedChild<QLabel>(popup, "label_2")->text(), QStringLiteral("_PLEASE_CONFIRM_270_25_EN54INFOSTYLE"));
        QCOMPARE(namedChild<QLabel>(popup, "label_3")->text(), QStringLiteral("_EVACUATE_270_38_EN54EVENTSTYLE"));
        QCOMPARE(namedChild<QLabel>(popup, "label_4")->text(),
                 QStringLiteral("_EVACUATE_CONSEQUENCE_270_75_EN54INFOSTYLE"));
        QVERIFY(namedChild<QLabel>(popup, "label_3")->font().bold());
        QVERIFY(!namedChild<QLabel>(popup, "label_4")->font().bold());
        QCOMPARE(namedChild<QLabel>(popup, "label_4")->geometry(), QRect(294, 202, 270, 75));
        // ReturnByValue picks the overload that returns a pixmap; a label without a picture gives
        // a null one.
        QVERIFY(!namedChild<QLabel>(popup, "lblIcon")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(popup->leftButtonText(), QStringLiteral("_CONFIRM_POPUPSK"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
    }

    void evacuationKeys_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("packets");
        QTest::newRow("confirm evacuates and closes") << true << 1;
        QTest::newRow("cancel sends nothing and closes") << false << 0;
    }

    void evacuationKeys()
    {
        QFETCH(bool, confirm);
        QFETCH(int, packets);
        // The spy starts before the popup is pushed, so a packet sent merely by opening it would
        // be counted as well.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QPointer<AUK_40002> popup = pushed<AUK_40002>();
        if (confirm)
            pressLeftKey(popup);
        else
            pressRightKey(popup);
        // One entry is left, the page itself: both keys close the popup.
        QCOMPARE(PageStack::instance()->count(), 1);
        const QByteArrayList lkSpeak = lkSpeakSent(sent);
        QCOMPARE(lkSpeak.size(), packets);
        // Just the end of the packet is compared, whatever stands before the change. The check on
        // packets also keeps first() away from the empty list of the cancel row.
        if (packets)
            QVERIFY2(lkSpeak.first().endsWith(hex(EvacuationChange)), lkSpeak.first().toHex(' ').constData());
        // A second press on a popup already gone sends nothing more.
        if (popup)
            pressLeftKey(popup);
        // The spy keeps what it has recorded, so the total stays at 1 after a confirmation and at
        // 0 after a cancel.
        QCOMPARE(lkSpeakSent(sent).size(), packets);
    }

    void delay_data()
    {
        QTest::addColumn<int>("recordPanel");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        // Minutes and seconds have at least two digits each: 90 s is 1 minute and 30 seconds,
        // hence 01:30.
        QTest::newRow("90 s") << int(LocalPanel) << 90 << "01:30";
        QTest::newRow("none") << int(LocalPanel) << 0 << "00:00";
        QTest::newRow("59 s") << int(LocalPanel) << 59 << "00:59";
        // An hour or more counts on in minutes.
        QTest::newRow("3661 s") << int(LocalPanel) << 3661 << "61:01";
        // 65535 is the largest value a quint16 holds: 1092 * 60 = 65520, which leaves 15 seconds.
        QTest::newRow("largest") << int(LocalPanel) << 65535 << "1092:15";
        // The record goes to panel 2 while the popup reads that of panel 1. The row relies on
        // panel 1 having no delay at this point, although the rows before it stored one.
        QTest::newRow("another panel's delay") << 2 << 90 << "00:00";
    }

    void delay()
    {
        QFETCH(int, recordPanel);
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        setInvestigateDelay(quint8(recordPanel), quint16(seconds));
        QPointer<AUK_40013> popup = pushed<AUK_40013>();
        QCOMPARE(namedChild<QLabel>(popup, "timeValue")->text(), shown);
        // Read once: a new configuration does not change an open popup.
        setInvestigateDelay(LocalPanel, 30);
        // A popup that followed the configuration would now show 00:30.
        QCOMPARE(namedChild<QLabel>(popup, "timeValue")->text(), shown);
    }

    void delayForm()
    {
        QPointer<AUK_40013> popup = pushed<AUK_40013>();
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40013"));
        QCOMPARE(popup->title(), QStringLiteral("_INVESTIGATE_DELAY_POPUPTITLE"));
        QCOMPARE(namedChild<QLabel>(popup, "lblAlarmDelay")->text(),
                 QStringLiteral("_INVESTIGATE_DELAY_DESCRIPTION1_POPUPTEXT1EN54"));
        QCOMPARE(namedChild<QLabel>(popup, "lblAlarmWarn")->text(),
                 QStringLiteral("_INVESTIGATE_DELAY_DESCRIPTION2_POPUPTEXT2EN54"));
        QVERIFY(namedChild<QLabel>(popup, "timeValue")->font().bold());
        QCOMPARE(namedChild<QLabel>(popup, "timeValue")->geometry(), QRect(220, 156, 200, 30));
        QCOMPARE(popup->leftButtonText(), QStringLiteral("_OK_POPUPSK"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        // Its keys belong to the screen that opened it.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Both keys are pressed on the same popup, which works because neither closes it.
        pressLeftKey(popup);
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 2);
        // Every SendPacket signal counts here, not a selection of packets as in evacuationKeys.
        QCOMPARE(sent.count(), 0);
    }

    void screenshots()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page beneath writes its date in the language it is built in.
        m_page.reset();
        // The old page was dropped first because make_unique builds the new one before the
        // assignment would release the old, which would put both on the stack.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        setInvestigateDelay(LocalPanel, 90);
        pushed<AUK_40013>();
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40013")));
        // A popup pushed over a popup takes its place.
        pushed<AUK_40002>();
        QCOMPARE(PageStack::instance()->count(), 2);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40002")));
        // The evacuation picture is drawn left of the texts.
        const QRect icon(76, 36 + 90, 160, 203);
        // If nothing were drawn, the whole area would have the colour of its corner and the
        // fraction would be 1. Below 0.99, more than 1 % of the 160 * 203 = 32480 pixels must
        // differ, about 325 of them.
        QVERIFY(WidgetShot::fractionNear(image, icon, WidgetShot::colourAt(image, icon.topLeft())) < 0.99);
    }
};

QTEST_MAIN(tst_EvacuationPopups)
#include "tst_evacuationpopups.moc"
