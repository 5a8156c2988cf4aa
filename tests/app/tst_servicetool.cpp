/*
 * Drives the service tool page and its message popup against scripted controller values and a fake
 * clock, then checks the texts shown, the keys offered and the packets sent. Tests write the link
 * and tool status with toolState(), open the page on the shared PageStack, click its buttons and
 * decode what SyncClient emitted with commandsSent(). The status has to be written before the
 * click that depends on it. A page picks up a status change on its own only after SyncClient
 * announces an update. init() and cleanup() rebuild the clock, scripted values and stack around
 * every data row, so rows do not depend on each other.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40007.h"
#include "screens/service/AUK_30053.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90046.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr int ServiceToolBucket = 37;
// Object names for namedChild(). commands_data() repeats them beside their command numbers, so a
// renamed button has to be changed in both places.
const char *const CommandButtons[] = {"initServiceToolButton", "statusReportButton", "selftestButton",
                                      "rsmReportButton"};

// A null string leaves that value unset, which after the reset in init() stands for a status that
// was never received. An empty but non-null string would still be written.
void toolState(const QString &link, const QString &tool)
{
    if (!link.isNull())
        ScriptedSite::setValue(ServiceToolBucket, QStringLiteral("srvLnkSts"), link);
    if (!tool.isNull())
        ScriptedSite::setValue(ServiceToolBucket, QStringLiteral("srvTlSts"), tool);
}

// The service-tool commands sent, as (action, command).
QList<QPair<int, int>> commandsSent(const QSignalSpy &spy)
{
    QList<QPair<int, int>> commands;
    for (const QByteArray &packet : lkSpeakSent(spy)) {
        const QByteArray payload = lkSpeakPayload(packet);
        // Byte 1 must be 7, byte 2 is the action and byte 3 the optional command. A payload of x,
        // 7, 2, 1 gives (2, 1), while x, 7, 0 has no fourth byte and gives (0, -1). The quint8
        // casts keep bytes above 127 from turning negative.
        if (payload.size() >= 3 && quint8(payload.at(1)) == 7)
            commands << qMakePair(int(quint8(payload.at(2))), payload.size() > 3 ? int(quint8(payload.at(3))) : -1);
    }
    return commands;
}

QString toolRow(const QWidget *screen)
{
    const auto *table =
        namedChild<QTableWidget>(namedChild<AUK_90004>(screen, "serviceToolStatus"), "countersTableWidget");
    // A cell without an item reads as an empty string, so the comparison fails with a message
    // rather than a crash.
    return table->item(0, 1) ? table->item(0, 1)->text() : QString();
}

} // namespace

// The service functions' message popup by kind, and the service tool page.
class tst_ServiceTool : public QObject
{
    Q_OBJECT

private:
    // Renewed for each data row; open() and press() settle against it, so they work only between
    // init() and cleanup().
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    AUK_30053 *open()
    {
        auto *screen = new AUK_30053;
        PageStack::instance()->push(screen);
        settle(*m_clock);
        return screen;
    }

    // Clicks near the top left corner of the button, not its centre, then settles so that popups
    // and state changes are in place before the caller checks them.
    void press(const QWidget *screen, const char *name)
    {
        QTest::mouseClick(namedChild(screen, name), Qt::LeftButton, {}, QPoint(20, 20));
        settle(*m_clock);
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        // A failure here makes Qt Test skip all the test functions.
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        showStack();
    }

    // Runs after failed rows too. The stack goes before the clock, the reverse of init().
    void cleanup()
    {
        dropStack();
        m_clock.reset();
    }

    // The keys column reads left|right, with a dash for a hidden key: "-|_CLOSE_POPUPSK" is a
    // popup with only the right key.
    void popupKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("keys");
        const QString okCancel = QStringLiteral("_OK_POPUPSK|_CANCEL_POPUPSK");
        const QString close = QStringLiteral("-|_CLOSE_POPUPSK");
        QTest::newRow("0") << 0 << "_INITIALISE_TOOL_POPUPTITLE" << QStringList{"_INITIALISE_TOOL_POPUPTEXT3INFO"}
                           << okCancel;
        QTest::newRow("1") << 1 << "_STATUS_REPORT_POPUPTITLE" << QStringList{"_STATUS_REPORT_POPUPTEXT3INFO"}
                           << okCancel;
        QTest::newRow("2") << 2 << "_SELF_TEST_POPUPTITLE" << QStringList{"_SELF_TEST_POPUPTEXT3INFO"} << okCancel;
        QTest::newRow("3") << 3 << "_RSM_REPORT_POPUPTITLE" << QStringList{"_RSM_REPORT_POPUPTEXT3INFO"} << okCancel;
        QTest::newRow("4") << 4 << "_SERVICE_TOOL_NOT_READY_POPUPTITLE"
                           << QStringList{"_SERVICE_TOOL_NOT_READY_POPUPTEXT3INFO"} << close;
        QTest::newRow("5") << 5 << "_SERVICE_TOOL_BUSY_POPUPTITLE" << QStringList{"_SERVICE_TOOL_BUSY_POPUPTEXT3INFO"}
                           << close;
        QTest::newRow("6") << 6 << "_SERVICE_TOOL_UNPLUGGED_POPUPTITLE"
                           << QStringList{"_SERVICE_TOOL_UNPLUGGED_POPUPTEXT3INFO"} << close;
        // Kinds 7 and 8 share a title, so only the text line tells acceptance from error.
        QTest::newRow("7") << 7 << "_LOG_EVENT_ACCEPT_POPUPTITLE" << QStringList{"_LOG_EVENT_ACCEPTED_POPUPTEXT3INFO"}
                           << close;
        QTest::newRow("8") << 8 << "_LOG_EVENT_ACCEPT_POPUPTITLE"
                           << QStringList{"_LOG_EVENT_ACCEPT_ERROR_POPUPTEXT3INFO"} << close;
        // The one kind with only a left key, which makes it the one row to take the left key
        // branch in popupKinds().
        QTest::newRow("9") << 9 << "_AUTO_TEST_REQ_SENT_POPUPTITLE" << QStringList{"_AUTO_TEST_REQ_SENT_POPUPTEXT3INFO"}
                           << "_OK_POPUPSK|-";
        QTest::newRow("10") << 10 << "_RESET_NETWORK_COUNTERS_POPUPTITLE"
                            << QStringList{"_RESET_NETWORK_COUNTERS_POPUPTEXT3INFO"} << okCancel;
        QTest::newRow("11") << 11 << "_BUZZER_OVERRIDE_POPUPTITLE"
                            << QStringList{"_BUZZER_OVERRIDE_POPUPTEXT1BODY", "_BUZZER_OVERRIDE_POPUPTEXT3INFO"}
                            << okCancel;
        QTest::newRow("12") << 12 << "_PLEASE_WAIT_POPUPTITLE" << QStringList{"_PREPARING_TO_SAVE_POPUPTEXT3INFO"}
                            << close;
        // One past the last kind with a text: no title and no lines, but both keys still show.
        QTest::newRow("13 is empty") << 13 << "" << QStringList{} << okCancel;
    }

    // Each kind's title, lines and keys; with the close-on-key flag a key
    // closes the popup.
    void popupKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        QFETCH(QString, keys);
        auto *popup = new AUK_40007(kind, nullptr, true);
        PageStack::instance()->push(popup);
        settle(*m_clock);
        QCOMPARE(popup->title(), title);
        QStringList shown = shownTexts(popup);
        // shownTexts() also returns the title and key texts; taking them out leaves the body
        // lines, compared in order.
        for (const QString &other : {title, popup->leftButtonText(), popup->rightButtonText()})
            shown.removeAll(other);
        QCOMPARE(shown, lines);
        const auto key = [](bool visible, const QString &text) { return visible ? text : QStringLiteral("-"); };
        QCOMPARE(key(popup->leftButtonVisible(), popup->leftButtonText()) + QLatin1Char('|')
                     + key(popup->rightButtonVisible(), popup->rightButtonText()),
                 keys);
        // The right key is preferred, so a popup with both keys is closed by its cancel key.
        if (popup->rightButtonVisible())
            pressRightKey(popup);
        else
            pressLeftKey(popup);
        settle(*m_clock);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40007")));
    }

    // Opening and closing the page tell the controller; a new page starts
    // disabled, its command buttons dark.
    void openAndClose()
    {
        // The spy has to exist before open(), because the opening packet is sent during it.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_30053 *screen = open();
        QCOMPARE(commandsSent(sent), (QList<QPair<int, int>>{{0, -1}}));
        QCOMPARE(namedChild<AUK_90046>(screen, "enableButton")->text(), QStringLiteral("_ENABLE_TOOL_POPUPSK"));
        QCOMPARE(toolRow(screen), QStringLiteral("_OFF_INFOSTATUS"));
        for (const char *name : CommandButtons)
            QVERIFY2(!namedChild<AUK_90002>(screen, name)->isEnabled(), name);
        QCOMPARE(screen->title(), QStringLiteral("_SERVICE_SETTINGS_SERVICE_REPORTS_HDR"));
        PageStack::instance()->remove(screen);
        // Deferred deletions wait for an event loop, so they are delivered by hand; the page is
        // then really gone before the packets are compared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The spy keeps what it caught earlier, so the list holds the opening (0, -1) followed by
        // the closing (1, -1).
        QCOMPARE(commandsSent(sent), (QList<QPair<int, int>>{{0, -1}, {1, -1}}));
    }

    // Only link "3" with tool "0" enables the page. Each other row changes or leaves out one of
    // the two values.
    void enableNeedsAReadyTool_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ready") << "3"
                               << "0" << true;
        QTest::newRow("no link status") << QString() << "0" << false;
        QTest::newRow("no tool status") << "3" << QString() << false;
        QTest::newRow("tool busy") << "3"
                                   << "1" << false;
        QTest::newRow("link down") << "2"
                                   << "0" << false;
    }

    void enableNeedsAReadyTool()
    {
        QFETCH(QString, link);
        QFETCH(QString, tool);
        QFETCH(bool, enabled);
        toolState(link, tool);
        AUK_30053 *screen = open();
        press(screen, "enableButton");
        QCOMPARE(screen->isToolEnabled(), enabled);
        for (const char *name : CommandButtons)
            QCOMPARE(namedChild<AUK_90002>(screen, name)->isEnabled(), enabled);
        // A refused press must leave a popup on top; the remaining checks need an enabled tool, so
        // the row ends here.
        if (!enabled) {
            QVERIFY(topPopup());
            QCOMPARE(topPopup()->title(), QStringLiteral("_SERVICE_TOOL_NOT_READY_POPUPTITLE"));
            return;
        }
        QCOMPARE(namedChild<AUK_90046>(screen, "enableButton")->text(), QStringLiteral("_DISABLE_TOOL_POPUPSK"));
        QCOMPARE(toolRow(screen), QStringLiteral("_ON_INFOSTATUS"));
        // The same button switches the tool off again, without a change in the scripted status.
        press(screen, "enableButton");
        QVERIFY(!screen->isToolEnabled());
        QCOMPARE(toolRow(screen), QStringLiteral("_OFF_INFOSTATUS"));
    }

    // Each command number equals the kind of its popup: self test is command 2, and its title is
    // that of kind 2 in popupKinds_data().
    void commands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("initialise") << "initServiceToolButton" << 0 << "_INITIALISE_TOOL_POPUPTITLE";
        QTest::newRow("status report") << "statusReportButton" << 1 << "_STATUS_REPORT_POPUPTITLE";
        QTest::newRow("self test") << "selftestButton" << 2 << "_SELF_TEST_POPUPTITLE";
        QTest::newRow("RSM report") << "rsmReportButton" << 3 << "_RSM_REPORT_POPUPTITLE";
    }

    // A ready tool gets the request with its popup; a tool gone busy since
    // it was enabled gets nothing, and the busy popup says so.
    void commands()
    {
        QFETCH(QString, button);
        QFETCH(int, command);
        QFETCH(QString, title);
        toolState(QStringLiteral("3"), QStringLiteral("0"));
        AUK_30053 *screen = open();
        press(screen, "enableButton");
        // Created after the page is open and enabled, so the opening packet is not counted.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        press(screen, button.toLatin1().constData());
        // The request is already out while its popup is still open, so the key pressed next only
        // clears the popup.
        QCOMPARE(commandsSent(sent), (QList<QPair<int, int>>{{2, command}}));
        QCOMPARE(topPopup()->title(), title);
        pressRightKey(topPopup());
        settle(*m_clock);

        // No update is announced, so the busy tool is noticed at the press itself.
        toolState(QStringLiteral("3"), QStringLiteral("1"));
        press(screen, button.toLatin1().constData());
        // The first request is still in the spy, so a size of 1 means the second press added
        // nothing.
        QCOMPARE(commandsSent(sent).size(), 1);
        QCOMPARE(topPopup()->title(), QStringLiteral("_SERVICE_TOOL_BUSY_POPUPTITLE"));
    }

    // A link that goes away disables an enabled tool once; a link still up
    // changes nothing, whatever the tool says.
    void statusUpdates()
    {
        toolState(QStringLiteral("3"), QStringLiteral("0"));
        AUK_30053 *screen = open();
        press(screen, "enableButton");
        toolState(QStringLiteral("3"), QStringLiteral("2"));
        // toolState() only stores values; this signal makes the page look at them. The checks
        // follow without settling, so the page must react during the call.
        SyncClient::instance()->emitServiceToolStatusUpdateReceived();
        QVERIFY(screen->isToolEnabled());
        QVERIFY(PageStack::instance()->isTop(screen));
        toolState(QStringLiteral("1"), QStringLiteral("0"));
        SyncClient::instance()->emitServiceToolStatusUpdateReceived();
        QVERIFY(!screen->isToolEnabled());
        QCOMPARE(topPopup()->title(), QStringLiteral("_SERVICE_TOOL_UNPLUGGED_POPUPTITLE"));
        pressRightKey(topPopup());
        settle(*m_clock);
        // The link is still down but the tool is already disabled, so a second update must not
        // raise another popup over the page.
        SyncClient::instance()->emitServiceToolStatusUpdateReceived();
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    // Kind -1 means the page without a popup. The row name also names the saved image, padded to
    // two digits, as in AUK_40007_kind07.
    void screenshots_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("AUK_30053_disabled") << -1 << false;
        QTest::newRow("AUK_30053_enabled") << -1 << true;
        for (int kind = 0; kind <= 12; ++kind)
            QTest::addRow("AUK_40007_kind%02d", kind) << kind << false;
    }

    void screenshots()
    {
        QFETCH(int, kind);
        QFETCH(bool, enabled);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // init() showed its stack before the English texts were loaded, so a new one is shown for
        // the picture.
        showFreshStack();
        toolState(QStringLiteral("3"), QStringLiteral("0"));
        AUK_30053 *screen = open();
        if (enabled)
            press(screen, "enableButton");
        if (kind >= 0) {
            PageStack::instance()->push(new AUK_40007(kind, nullptr, true));
            settle(*m_clock);
        }
        // An empty result means no text problems were found; otherwise the comparison prints them.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(tst_ServiceTool)
#include "tst_servicetool.moc"
