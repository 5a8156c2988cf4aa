/*
 * Works the scan screen, the progress popup and the results page against controller replies made
 * from fixture packets. init() builds one panel with three loops and starts a spy on the packets
 * sent. A test presses keys, plays replies through receive(), lets the fake clock run with
 * settle(), and compares the popup's state, the top page and the payloads from sent(). scanLoop(),
 * playScan() and openResults() build on each other and have to be called in that order. cleanup()
 * drops the pages before the objects they use.
 */
#include "../listscreens/ListScreenSite.h"
#include "../listscreens/SelectorScreen.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "AutoConfigPackets.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/AutoConfigActionSelector.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30045.h"
#include "screens/commissioning/AUK_30090.h"
#include "screens/commissioning/AUK_40016.h"
#include "screens/popups/AUK_40030.h"
#include "session/PageStack.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QBitArray>
#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The auto-configuration road on screen: the scan screen's choices, the
// progress popup in each of its states, the results and the apply, with
// the controller's side played by fixture packets from node 7.

namespace {

using namespace StatusScreenRig;
using namespace AutoConfigPackets;

constexpr quint8 Panel = 1;
// Loop 3 stands alone; loops 1 and 2 are driven as a pair.
constexpr quint8 Loop = 3;
constexpr quint8 PairedLoop = 2;
constexpr quint8 Zone = 4;
// Despite the names these are the values a row holds in ActionRole, not row positions; tapRowOf()
// searches for them.
enum ActionRow { OverwriteRow = AutoConfigActionSelector::Overwrite, MergeRow = AutoConfigActionSelector::Merge };
// The roles in which the selectors' rows keep the values that tapRowOf() compares.
constexpr int PanelRole = 33;
constexpr int ZoneRole = FilteredRoles::ZoneRole;
constexpr int LoopRole = 38;
constexpr int ActionRole = 49;

// Hands the payload to SyncClient as a packet that has just arrived, with no link involved. Tests
// call settle() before they look at the screen.
void receive(const QByteArray &payload)
{
    SyncClient::instance()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)});
}

// A tap on the row of a selector's list holding the value in the role.
void tapRowOf(FilterSelector *selector, int role, int value, FakeClock &clock)
{
    const QAbstractItemModel *rows = listOf(selector)->model();
    int row = 0;
    // Ends on the first match or at rowCount(), which the check below reports as a failure. A row
    // without data in the role reads as 0, so a search for 0 would stop there.
    while (row < rows->rowCount() && rows->index(row, 0).data(role).toInt() != value)
        ++row;
    QVERIFY2(row < rows->rowCount(), "no such row");
    tapRow(selector, row);
    settle(clock);
}

// Expects the label to exist; there is no null check.
QString labelText(const QWidget *popup, const char *name)
{
    return namedChild<QLabel>(popup, name)->text();
}

// Title, message (or the three counts), left and right keys ("-" hidden).
QString popupState(BasePopup *popup)
{
    // The counters and the message share the popup's body. isVisibleTo() tells whether the
    // counters would show with the popup, whether or not its window is on screen. Counts of 5, 140
    // and 12 read "005 140 012".
    const QWidget *counters = namedChild(popup, "counters");
    const QString body = counters->isVisibleTo(popup)
                             ? labelText(popup, "knownIssues") + " " + labelText(popup, "configured") + " "
                                   + labelText(popup, "unconfigured")
                             : labelText(popup, "message");
    const auto key = [](bool shown, const QString &text) { return shown ? text : QStringLiteral("-"); };
    return popup->title() + "|" + body + "|" + key(popup->leftButtonVisible(), popup->leftButtonText()) + "|"
           + key(popup->rightButtonVisible(), popup->rightButtonText());
}

} // namespace

class tst_AutoConfigScreens final : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;
    // Made anew in init(), because cleanup() destroys the SyncClient it listens to.
    std::unique_ptr<QSignalSpy> m_sent;

    AUK_30045 *openScanScreen()
    {
        auto *screen = new AUK_30045;
        PageStack::instance()->push(screen);
        // The first selector takes the keys a moment after the screen is up.
        m_clock.advance(1);
        settle(m_clock);
        return screen;
    }

    // Panel 1, zone 4, the loop and the action chosen.
    AUK_30045 *openOnLoop(quint8 loop, int action)
    {
        // Chosen in the order of the screen, from the panel down to the loop, with the action
        // last.
        AUK_30045 *screen = openScanScreen();
        tapRowOf(screen->findChild<PanelSelector *>(), PanelRole, Panel, m_clock);
        tapRowOf(screen->findChild<ZoneSelector *>(), ZoneRole, Zone, m_clock);
        tapRowOf(screen->findChild<LoopFilterSelector *>(), LoopRole, loop, m_clock);
        tapRowOf(screen->findChild<AutoConfigActionSelector *>(), ActionRole, action, m_clock);
        return screen;
    }

    // Loop 3 is driven alone, so the scan key sends the start at once and puts the progress popup
    // on top. Loop 2 would bring the confirmation first.
    AUK_30045 *scanLoop(int action = MergeRow)
    {
        AUK_30045 *screen = openOnLoop(Loop, action);
        clickKey(screen, "leftButton");
        settle(m_clock);
        return screen;
    }

    // One known issue, two unconfigured and no configured devices found;
    // an empty list is ended by its end-of-list record alone.
    void playScan(int unconfigured = 2)
    {
        // The controller's order: started, scan ended, then the lists 0, 1 and 2, each one
        // finished before the next. Leaving a list out would keep the counts from appearing.
        receive(started());
        receive(scanEnded());
        receive(record(0, 0, 0, 0, 9, 2));
        // With no unconfigured device the loop below would send nothing and list 1 would never
        // end, so its end is sent explicitly.
        if (unconfigured == 0) {
            receive(emptyList(1));
        } else {
            // The third argument counts from 0 and the fourth repeats the last number: two devices
            // go out as 0 of 1 and 1 of 1. The value 20 + number fits a quint8 up to number 235.
            for (int number = 0; number < unconfigured; ++number)
                receive(record(0, 1, quint16(number), quint16(unconfigured - 1), quint8(20 + number), 0, 0x2a, Zone));
        }
        receive(emptyList(2));
        settle(m_clock);
    }

    // Needs the counts popup on top, where the right key leads to the results.
    AUK_30090 *openResults()
    {
        pressRightKey(topPopup());
        settle(m_clock);
        auto *results = PageStack::instance()->findChild<AUK_30090 *>();
        // QVERIFY contains a plain return, which a function returning a pointer cannot hold, so it
        // sits in a lambda. After a failure the caller still gets the pointer, possibly null.
        [&] { QVERIFY(results && PageStack::instance()->isTop(results)); }();
        return results;
    }

    // The payloads as hex text, gathered since init() or since the test last cleared m_sent.
    QByteArrayList sent() const { return lkSpeakPayloadsHex(*m_sent); }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    // Runs before each test, as cleanup() destroys SyncClient and the loop drivers. The
    // configuration values are set again because tests change them.
    void init()
    {
        ListScreenSite::build({Panel});
        ListScreenSite::setSilent({});
        ListScreenSite::addZonePoints(Panel, {Zone, 7});
        ListScreenSite::addLogicalZone(Panel, Zone, 1004);
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(0);
        config->setCurrentLang(1);
        config->setLogicalZones(false);
        // Bits are indexed by the loop number itself, so bit 0 stays clear and loops 1, 2 and 3
        // are present.
        QBitArray loops(255);
        for (const int loop : {1, 2, 3})
            loops.setBit(loop);
        LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
        drivers->setPanelLoopBits(Panel, loops);
        // Loops 1 and 2 get matching halves of a pair, "next" and "previous", and loop 3 has no
        // pairing flag. So pairedLoopAsksFirst() meets a confirmation and scanLoop() does not.
        drivers->addLoopDriver(Panel, LoopDriverRecord{1, LoopDriverRecord::PairedWithNext, 3, 1});
        drivers->addLoopDriver(Panel, LoopDriverRecord{1, LoopDriverRecord::PairedWithPrevious, 3, 2});
        drivers->addLoopDriver(Panel, LoopDriverRecord{2, 0, 3, 3});
        m_sent = std::make_unique<QSignalSpy>(SyncClient::instance(), &SyncClient::SendPacket);
        showStack();
    }

    void cleanup()
    {
        // The pages go first, while SyncClient still exists, because leaving a page in the middle
        // of a run sends an abort. The spy is released before its sender is destroyed.
        dropStack();
        m_sent.reset();
        SyncClient::destroyInstance();
        LoopDriverConfiguration::destroyInstance();
        TeskGlobalConfig::instance()->setLogicalZones(false);
        ListScreenSite::build({});
    }

    // With logical zones the first selector already offers the move key; with panel and zone no
    // key shows until a choice is made.
    void zoneSelectorsAtStart_data()
    {
        QTest::addColumn<bool>("logicalZones");
        QTest::addColumn<QString>("keys");
        QTest::newRow("logical zones") << true << "-|_MOVE_TO_ZONE_SK|-";
        QTest::newRow("panel and zone") << false << "-|-|-";
    }

    void zoneSelectorsAtStart()
    {
        QFETCH(bool, logicalZones);
        QFETCH(QString, keys);
        // Set before the screen is made, since it decides there which selectors to build.
        TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
        AUK_30045 *screen = openScanScreen();
        QCOMPARE(screen->title(), QStringLiteral("_CONFIGURE_AUTO_CONFIGURE_HDR"));
        auto *logical = screen->findChild<LogicalZoneSelector *>();
        QCOMPARE(bool(logical), logicalZones);
        QCOMPARE(bool(screen->findChild<PanelSelector *>()), !logicalZones);
        QCOMPARE(bool(screen->findChild<ZoneSelector *>()), !logicalZones);
        if (logical)
            QVERIFY(logical->isCurrent());
        QCOMPARE(keyTexts(screen), keys);
        // Nothing chosen yet: a scan would overwrite.
        QVERIFY(!screen->findChild<AutoConfigActionSelector *>()->isMergeSelected());
        // With logical zones there are zone, loop and action; otherwise panel, zone, loop and
        // action. Loop stands last but one in both.
        QCOMPARE(screen->selectors().size(), logicalZones ? 3 : 4);
        QVERIFY(qobject_cast<LoopFilterSelector *>(screen->selectors().at(screen->selectors().size() - 2)));
    }

    // Changes the choice from overwrite to merge. The spy is set up after the first choice, so the
    // single signal it counts belongs to the change.
    void scanKeyFollowsTheAction()
    {
        AUK_30045 *screen = openOnLoop(Loop, OverwriteRow);
        QCOMPARE(keyTexts(screen), QStringLiteral("_SCAN_SK|-|-"));
        auto *action = screen->findChild<AutoConfigActionSelector *>();
        QCOMPARE(action->filterEditor()->objectName(), QStringLiteral("AutoConfigActionSelector::m_filterEditor"));
        QVERIFY(!action->isMergeSelected());
        QSignalSpy chosen(action, &FilterSelector::valueChanged);
        tapRowOf(action, ActionRole, MergeRow, m_clock);
        QVERIFY(action->isMergeSelected());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toInt(), 1);
        QCOMPARE(qobject_cast<AUK_90008 *>(action->button())->buttonValue(),
                 QStringLiteral("_MERGE_CONFIGURATION_LISTITEM"));
    }

    // The payload ends with loop 03, zone 04 and the overwrite byte, which is 01 for overwrite and
    // 00 for merge.
    void actionSetsTheOverwriteByte_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("overwrite") << int(OverwriteRow) << QByteArray("07 00 03 04 01");
        QTest::newRow("merge") << int(MergeRow) << QByteArray("07 00 03 04 00");
    }

    void actionSetsTheOverwriteByte()
    {
        QFETCH(int, action);
        QFETCH(QByteArray, start);
        AUK_30045 *screen = scanLoop(action);
        QCOMPARE(sent(), QByteArrayList{start});
        // The payload does not name the panel: its number stands in the packet in front of it, at
        // byte 4.
        QCOMPARE(quint8(lkSpeakSent(*m_sent).first().at(4)), Panel);
        auto *popup = qobject_cast<AUK_40016 *>(topPopup());
        QVERIFY(popup);
        QCOMPARE(popupState(popup),
                 QStringLiteral("_PLEASE_WAIT_POPUPTITLE|_LOOKING_FOR_NEW_DEVICES_POPUPTALL3BODY|-|_CANCEL_POPUPSK"));
        // No reply has been played yet, so the run must still be waiting for the answer to its
        // start.
        QCOMPARE(screen->autoConfig().state(), int(AutoConfig::StartSent));
    }

    void pairedLoopAsksFirst_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    // Loop 2 shares its driver with loop 1, so nothing may be sent until the user has answered.
    // Confirming sends the start for loop 02 as chosen; cancelling leads back to the scan screen
    // with nothing sent.
    void pairedLoopAsksFirst()
    {
        QFETCH(bool, confirmed);
        AUK_30045 *screen = openOnLoop(PairedLoop, OverwriteRow);
        clickKey(screen, "leftButton");
        settle(m_clock);
        auto *confirmation = qobject_cast<AUK_40030 *>(topPopup());
        QVERIFY(confirmation);
        QCOMPARE(confirmation->kind(), 6);
        QVERIFY(sent().isEmpty());
        if (confirmed)
            pressLeftKey(confirmation);
        else
            pressRightKey(confirmation);
        settle(m_clock);
        QCOMPARE(sent(), confirmed ? QByteArrayList{"07 00 02 04 01"} : QByteArrayList());
        QCOMPARE(PageStack::instance()->pageNames().last(),
                 confirmed ? QStringLiteral("AUK_40016") : QStringLiteral("AUK_30045"));
        // The confirmation has to be gone after either answer, not merely covered by the progress
        // popup.
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40030")));
    }

    void popupStates_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("state");
        QTest::newRow("counts") << 0 << "_AUTOCONFIGURE_POPUPTITLE|005 140 012|-|_CLOSE_POPUPSK";
        QTest::newRow("applying") << 1
                                  << "_PLEASE_WAIT_POPUPTITLE|_APPLYING_CHANGES_POPUPTALL3BODY|-|_CANCEL_POPUPSK";
        QTest::newRow("error") << 2 << "_AUTOCONFIGURE_POPUPTITLE|_ERROR_OCCURED_POPUPTALL3BODY|-|_CLOSE_POPUPSK";
        QTest::newRow("applied") << 3
                                 << "_AUTOCONFIGURE_POPUPTITLE|_CONFIGURATION_APPLIED_POPUPTALL3BODY|-|_CLOSE_POPUPSK";
        QTest::newRow("applied, restart")
            << 4
            << "_AUTOCONFIGURE_POPUPTITLE|_CONFIGURATION_APPLIED_POPUPTALL3BODY\n_RESTART_POPUPTALL3BODY|"
               "_RESTART_POPUPSK|_CLOSE_POPUPSK";
    }

    // Known issues, unconfigured, configured in, known issues, configured,
    // unconfigured on show.
    void popupStates()
    {
        QFETCH(int, step);
        QFETCH(QString, state);
        // A bare engine with no scan behind it: each state is brought about by calling the popup
        // or by emitting the engine's signal directly.
        AutoConfig engine;
        auto *popup = new AUK_40016(&engine);
        PageStack::instance()->push(popup);
        settle(m_clock);
        switch (step) {
        case 0:
            popup->setCounters(5, 12, 140);
            break;
        case 1:
            popup->showApplyingChanges();
            break;
        case 2:
            emit engine.error();
            break;
        default:
            // Steps 3 and 4 share this branch. Step 3 sends false and leaves Close as the one key;
            // step 4 sends true, which adds the restart line and key.
            emit engine.commitResult(step == 4);
        }
        QCOMPARE(popupState(popup), state);
    }

    void resultCounts_data()
    {
        QTest::addColumn<int>("unconfigured");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<QString>("keys");
        // The counts stand in the order known issues, configured, unconfigured. 7 shows the
        // padding, 123 fills all three digits, and 0 takes the configure key away.
        QTest::newRow("7 unconfigured") << 7 << QStringList{"001", "000", "007"} << "-|-|_CONFIGURE_SK";
        QTest::newRow("123 unconfigured") << 123 << QStringList{"001", "000", "123"} << "-|-|_CONFIGURE_SK";
        QTest::newRow("none unconfigured: no configure key") << 0 << QStringList{"001", "000", "000"} << "-|-|-";
    }

    // Plays a scan with the given number of devices and checks that the results page agrees: one
    // known issue, no configured device, and one card for each unconfigured device. The known
    // issues are on show first.
    void resultCounts()
    {
        QFETCH(int, unconfigured);
        QFETCH(QStringList, counts);
        QFETCH(QString, keys);
        AUK_30045 *screen = scanLoop();
        playScan(unconfigured);
        QVERIFY(screen->autoConfig().hasResults());
        AUK_30090 *results = openResults();
        QStringList shown;
        for (int list : {AutoConfig::KnownIssues, AutoConfig::Configured, AutoConfig::Unconfigured})
            shown << results->viewer(list).button()->buttonValue();
        QCOMPARE(shown, counts);
        QCOMPARE(keyTexts(results), keys);
        QCOMPARE(results->title(), QStringLiteral("_SERVICE_SETTINGS_AUTO_CONFIGURE_HDR"));
        QCOMPARE(results->shownViewer(), &results->viewer(AutoConfig::KnownIssues));
        QCOMPARE(results->viewer(AutoConfig::Unconfigured).cardView()->itemCount(), unconfigured);
    }

    // A scan that found nothing brings the zero counts at once, with no lists to play. The close
    // key then leads back to the scan screen, not to an empty results page, and ends the run with
    // command(3).
    void nothingFoundClosesTheRun()
    {
        AUK_30045 *screen = scanLoop();
        receive(started());
        receive(scanEnded(true));
        settle(m_clock);
        QCOMPARE(popupState(topPopup()), QStringLiteral("_AUTOCONFIGURE_POPUPTITLE|000 000 000|-|_CLOSE_POPUPSK"));
        // Drops what the run has sent so far, so the comparison below sees just what the key
        // causes.
        m_sent->clear();
        pressRightKey(topPopup());
        settle(m_clock);
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30045"));
        QCOMPARE(sent(), QByteArrayList{command(3)});
        QVERIFY(screen->autoConfig().isIdle());
    }

    // The error itself sends command(3), before any key is pressed. Closing the popup afterwards
    // therefore sends nothing more, unlike the close after a scan that found nothing.
    void errorShownAndClosed()
    {
        AUK_30045 *screen = scanLoop();
        receive(started());
        receive(statusReply(1, 0, 0));
        settle(m_clock);
        QCOMPARE(popupState(topPopup()),
                 QStringLiteral("_AUTOCONFIGURE_POPUPTITLE|_ERROR_OCCURED_POPUPTALL3BODY|-|_CLOSE_POPUPSK"));
        QCOMPARE(sent().last(), command(3));
        m_sent->clear();
        pressRightKey(topPopup());
        settle(m_clock);
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30045"));
        QVERIFY(sent().isEmpty());
        QVERIFY(screen->autoConfig().isIdle());
    }

    // The configure key sends command(4). The reply with 2 as its last value makes the run send
    // command(5) by itself and brings up the restart key.
    void applyAskingForARestart()
    {
        scanLoop();
        playScan();
        AUK_30090 *results = openResults();
        m_sent->clear();
        clickKey(results, "rightButton");
        settle(m_clock);
        QCOMPARE(sent(), QByteArrayList{command(4)});
        QCOMPARE(popupState(topPopup()),
                 QStringLiteral("_PLEASE_WAIT_POPUPTITLE|_APPLYING_CHANGES_POPUPTALL3BODY|-|_CANCEL_POPUPSK"));
        receive(statusReply(0, 0, 2));
        settle(m_clock);
        QCOMPARE(sent(), (QByteArrayList{command(4), command(5)}));
        QCOMPARE(topPopup()->leftButtonText(), QStringLiteral("_RESTART_POPUPSK"));

        // A sample restart packet, recorded by a second spy, so the expected bytes need not be
        // spelt out. m_sent records the sample too and is cleared after it.
        QSignalSpy reference(SyncClient::instance(), &SyncClient::SendPacket);
        SyncClient::instance()->sendRestartPanelRequest(Panel);
        m_sent->clear();
        pressLeftKey(topPopup());
        settle(m_clock);
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30045"));
        // The run ends before the restart goes to the scanned panel.
        QCOMPARE(lkSpeakSent(*m_sent).size(), 2);
        QCOMPARE(lkSpeakPayload(lkSpeakSent(*m_sent).at(0)).toHex(' '), command(3));
        // The second spy is still listening and also records what the key sends, so the sample is
        // its first entry.
        QCOMPARE(lkSpeakSent(*m_sent).at(1), lkSpeakSent(reference).first());
    }

    // The same road with 0 as the reply's last value: no restart key is offered, and closing the
    // popup ends the run with command(3).
    void applyWithoutRestart()
    {
        scanLoop();
        playScan();
        AUK_30090 *results = openResults();
        clickKey(results, "rightButton");
        settle(m_clock);
        receive(statusReply(0, 0, 0));
        settle(m_clock);
        QVERIFY(!topPopup()->leftButtonVisible());
        m_sent->clear();
        pressRightKey(topPopup());
        settle(m_clock);
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30045"));
        QCOMPARE(sent(), QByteArrayList{command(3)});
    }

    // Covers both ends of a scan: the controller still at work, and the results already read back
    // but not applied.
    void leavingDuringARunAborts_data()
    {
        QTest::addColumn<bool>("fromResults");
        QTest::newRow("scan screen left while scanning") << false;
        QTest::newRow("results left without configuring") << true;
    }

    void leavingDuringARunAborts()
    {
        QFETCH(bool, fromResults);
        scanLoop();
        if (fromResults) {
            playScan();
            openResults();
        } else {
            receive(started());
        }
        m_sent->clear();
        // Takes the run's pages away without any of their own keys. However many pages go, one
        // command(3) is expected.
        PageStack::instance()->popNonMatching(QStringLiteral("AUK_90001A"));
        settle(m_clock);
        QCOMPARE(sent(), QByteArrayList{command(3)});
    }

    void popupLeftByBackEndsTheRun_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("while the controller scans") << 0;
        QTest::newRow("with the counts shown") << 1;
        QTest::newRow("while the changes are applied") << 2;
    }

    // The panel's back key pops the popup (as it pops any page but the task
    // progress); the run it followed ends with an abort, once, and nothing
    // the controller sends later is asked for.
    void popupLeftByBackEndsTheRun()
    {
        QFETCH(int, step);
        AUK_30045 *screen = scanLoop();
        // Step 0 stops while the controller scans. Steps 1 and 2 play the whole scan, and step 2
        // goes on through the results to the popup that follows the apply.
        if (step == 0)
            receive(started());
        else
            playScan();
        if (step == 2)
            clickKey(openResults(), "rightButton");
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40016")));
        m_sent->clear();
        QVERIFY(PageStack::instance()->pop(1));
        settle(m_clock);
        QCOMPARE(sent(), QByteArrayList{command(3)});
        QVERIFY(screen->autoConfig().isIdle());
        // A tick passes and a late packet arrives after the run has ended. The spy is not cleared
        // in between, so the list must still hold the one abort from the pop.
        m_clock.advance(AutoConfig::TickIntervalMs);
        receive(scanEnded());
        settle(m_clock);
        QCOMPARE(sent(), QByteArrayList{command(3)});
    }

    // The row name becomes the picture's name; the view column tells screenshots() how far to go.
    void screenshots_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("AUK_30045_panel") << "panel";
        QTest::newRow("AUK_30045_zone") << "zone";
        QTest::newRow("AUK_30045_loop") << "loop";
        QTest::newRow("AUK_30045_action") << "action";
        QTest::newRow("AUK_30045_logical_zone") << "logical";
        QTest::newRow("AUK_40016_looking") << "looking";
        QTest::newRow("AUK_40016_counts") << "counts";
        QTest::newRow("AUK_40016_applying") << "applying";
        QTest::newRow("AUK_40016_error") << "error";
        QTest::newRow("AUK_40016_applied_restart") << "restart";
        QTest::newRow("AUK_30090_known_issues") << "known";
        QTest::newRow("AUK_30090_configured") << "configured";
        QTest::newRow("AUK_30090_unconfigured") << "unconfigured";
    }

    void screenshots()
    {
        QFETCH(QString, view);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        PrintableAddress::instance()->clearZoneTextCache();
        // The stack shown in init() was made before the English texts were there, so a new one
        // takes its place. The zone texts are cleared from their cache for the same reason.
        showFreshStack();
        TeskGlobalConfig::instance()->setLogicalZones(view == QLatin1String("logical"));
        if (view == QLatin1String("panel") || view == QLatin1String("logical")) {
            openScanScreen();
        } else if (view == QLatin1String("zone")) {
            AUK_30045 *screen = openScanScreen();
            tapRowOf(screen->findChild<PanelSelector *>(), PanelRole, Panel, m_clock);
        } else if (view == QLatin1String("loop")) {
            AUK_30045 *screen = openScanScreen();
            tapRowOf(screen->findChild<PanelSelector *>(), PanelRole, Panel, m_clock);
            tapRowOf(screen->findChild<ZoneSelector *>(), ZoneRole, Zone, m_clock);
        } else if (view == QLatin1String("action")) {
            openOnLoop(Loop, MergeRow);
        } else {
            // These views lie on one road and each stops at its own stage: "looking" right after
            // the start, "error" after a failed reply, "counts" after the scan, and the others on
            // or beyond the results page.
            scanLoop();
            if (view == QLatin1String("error")) {
                receive(started());
                receive(statusReply(1, 0, 0));
            } else if (view != QLatin1String("looking")) {
                playScan();
            }
            settle(m_clock);
            if (view == QLatin1String("applying") || view == QLatin1String("restart") || view == QLatin1String("known")
                || view == QLatin1String("configured") || view == QLatin1String("unconfigured")) {
                AUK_30090 *results = openResults();
                // The known issues are open when the page appears, so that view needs no click;
                // the other two lists are opened by their buttons.
                if (view == QLatin1String("configured"))
                    QTest::mouseClick(results->viewer(AutoConfig::Configured).button(), Qt::LeftButton);
                if (view == QLatin1String("unconfigured"))
                    QTest::mouseClick(results->viewer(AutoConfig::Unconfigured).button(), Qt::LeftButton);
                if (view == QLatin1String("applying") || view == QLatin1String("restart"))
                    clickKey(results, "rightButton");
                // The restart view is the applying view with the controller's answer added.
                if (view == QLatin1String("restart"))
                    receive(statusReply(0, 0, 2));
            }
        }
        // Needed once more, because the clicks and the reply above come after the last settle().
        settle(m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_AutoConfigScreens)
#include "tst_autoconfigscreens.moc"
