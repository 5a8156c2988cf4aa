/*
 * Drives the loop status screen AUK_30026 from the choice of panel and loop through the scan
 * request to the summary of counts. init() builds a site with one panel and three loops and
 * connects SyncClient's bucket commands to the store. The tests open the screen with openOnLoop(),
 * press its scan key with scanFrom() and play the panel's part themselves: scriptScan() writes the
 * results and emitLoopScanCompleted() reports them. That order counts, because the request empties
 * the loop scan bucket.
 */
#include "../listscreens/ListScreenSite.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/BucketMaster.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/LoopScanKeys.h"
#include "screens/popups/AUK_40030.h"
#include "screens/status/AUK_30026.h"
#include "screens/status/AUK_30027.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90033.h"

#include <QBitArray>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
// Loop 3 stands alone; loops 1 and 2 are driven as a pair.
constexpr quint8 Loop = 3;
constexpr quint8 PairedLoop = 2;
constexpr int IsolatorsPage = 33;
constexpr int LoopMapPage = 32;

// The character at index n is 1 if address n answered, so {2, 5, 7, 12} gives 0010010100001
// followed by zeros. Address 39 is the highest that fits the 40 characters.
QString scanText(const QList<int> &addresses)
{
    QString text(40, QLatin1Char('0'));
    for (const int address : addresses)
        text[address] = QLatin1Char('1');
    return text;
}
// What a panel's scan leaves in the store: loop 3 answered at 2, 5, 7 and
// 12 (no point there) from both ends; point 7 is an isolator; the loop is
// open.
void scriptScan()
{
    // Only the both-ends scan gets answers and a count. The other scans stay unset, which is why
    // the response counts read 4, 0, 0 later.
    ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(LoopScanKeys::Both, Panel, Loop),
                           scanText({2, 5, 7, 12}));
    ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::countKey(LoopScanKeys::Both, Panel, Loop), "4");
    // The second field is the scan time in seconds since the start of 1992: 86400 is one day,
    // shown as 02-Jan-92 00:00:00. The third field, 2, is shown as an open circuit.
    ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(Panel, Loop), "3|86400|2");
    ScriptedSite::setLoopMap(IsolatorsPage, Panel, Loop, {7});
    // The notice comes last, when every value is in place, so that whoever reads the bucket on it
    // finds the whole scan.
    ScriptedSite::notifyBucket(LoopScanKeys::Bucket);
}

} // namespace

// The loop status screen: the panel and the loop chosen, the scan asked
// for (after the pair's confirmation for a paired loop), the wait popup
// until the panel reports the scan of that loop, and the loop's counts.
class tst_LoopStatusScreen : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    AUK_30026 *openScreen()
    {
        auto *screen = new AUK_30026(3, 11, nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    AUK_30026 *openOnLoop(quint8 loop)
    {
        AUK_30026 *screen = openScreen();
        // QVERIFY leaves its function with a plain return, which does not compile in a function
        // that returns a pointer, hence the lambda. A failure is recorded but leaves only the
        // lambda, and the loop is still chosen afterwards.
        [&] { QVERIFY(screen->panelSelector()->selectPanel(Panel)); }();
        settle(m_clock);
        screen->loopSelector()->selectLoop(loop);
        settle(m_clock);
        return screen;
    }

    void scanFrom(AUK_30026 *screen)
    {
        clickKey(screen, "leftButton");
        settle(m_clock);
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    // This runs before each test and each data row, while the signal's sender and receiver are
    // shared instances. Qt::UniqueConnection keeps the repeated connect from adding a second
    // connection, which would pass one bucket command to the store several times.
    void init()
    {
        ListScreenSite::build({Panel});
        ListScreenSite::setSilent({});
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(0);
        config->setCurrentLang(1);
        ScriptedSite::setValue(41, "loopDspFmt", "1");
        PointDataMapsConfiguration::instance()->addMapPage(IsolatorsPage);
        PointDataMapsConfiguration::instance()->addMapPage(LoopMapPage);
        // The bit number is the loop number itself, so bit 0 stays clear and loops 1 to 3 take
        // bits 1 to 3.
        QBitArray loops(255);
        for (const int loop : {1, 2, 3})
            loops.setBit(loop);
        LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
        drivers->setPanelLoopBits(Panel, loops);
        // The first two records carry the same first number, and their flags point at each other,
        // which makes loops 1 and 2 a pair. The third has no flag, so loop 3 is scanned without a
        // confirmation.
        drivers->addLoopDriver(Panel, LoopDriverRecord{1, LoopDriverRecord::PairedWithNext, 3, 1});
        drivers->addLoopDriver(Panel, LoopDriverRecord{1, LoopDriverRecord::PairedWithPrevious, 3, 2});
        drivers->addLoopDriver(Panel, LoopDriverRecord{2, 0, 3, 3});
        for (const quint8 address : {2, 5, 7, 9})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(address, 4));
        // The store follows the client's commands, as the engine wires it.
        connect(SyncClient::instance(), &SyncClient::BucketCommand, BucketMaster::instance(),
                &BucketMaster::receiveSyncCommand, Qt::UniqueConnection);
        showStack();
    }

    void cleanup()
    {
        dropStack();
        // Destroyed so that the next init() adds its three records to an empty configuration and
        // not to those of this test.
        LoopDriverConfiguration::destroyInstance();
        ListScreenSite::build({});
    }

    void opensOnThePanelChoice()
    {
        AUK_30026 *screen = openScreen();
        QCOMPARE(screen->objectName(), QStringLiteral("AUK_30026"));
        QVERIFY(screen->stackedWidget()->isVisible());
        QVERIFY(!screen->summaryStatus()->isVisible());
        QVERIFY(screen->filterLink()->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        QCOMPARE(screen->summaryStatus()->title(), QStringLiteral("_LOOP_SUMMARY_INFOTITLE"));
        QVERIFY(screen->panelSelector()->selectPanel(Panel));
        settle(m_clock);
        // A panel alone is not enough: the whole key bar stays hidden until a loop is chosen too,
        // and only then does the scan key show.
        QVERIFY(!barOf(screen)->isVisible());
        screen->loopSelector()->selectLoop(Loop);
        settle(m_clock);
        QVERIFY(barOf(screen)->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("_SCAN_SK|-|-"));
    }

    void scan_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("request");
        // The support packet of the GUI commands, command 6: panel, loop.
        QTest::newRow("layout 0") << 0 << QByteArray("64 06 01 03");
        // The payload is the same in both layouts: after the first byte come command 06, panel 01
        // and loop 03. The layout may change only what surrounds it, which the comparison of whole
        // packets below covers.
        QTest::newRow("layout 1") << 600 << QByteArray("64 06 01 03");
    }

    // A loop without a partner: the loop scan bucket emptied, the request
    // sent, the wait popup with Cancel only.
    void scan()
    {
        QFETCH(int, layout);
        QFETCH(QByteArray, request);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        // An earlier scan is put into the store first, so that the check for an emptied bucket
        // below has something to lose.
        scriptScan();
        AUK_30026 *screen = openOnLoop(Loop);
        // Both spies start after the loop is chosen, so they hold only what the scan key itself
        // sets off.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy store(SyncClient::instance(), &SyncClient::BucketCommand);
        scanFrom(screen);
        const QByteArrayList packets = lkSpeakSent(sent);
        QCOMPARE(packets.size(), 1);
        QCOMPARE(lkSpeakPayload(packets.first()).toHex(' '), request);
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        // The expected packet is sent only after the screen's packets were read out, since the
        // first spy is still listening and would record this one as well.
        SyncClient::instance()->sendLoopPointCountersSnapshotRequest(Panel, Loop);
        QCOMPARE(packets, lkSpeakSent(expected));
        QCOMPARE(store.count(), 1);
        // The command is the first argument of the first recorded signal.
        const auto command = store.first().first().value<BucketCmd>();
        QCOMPARE(command.command, int(BucketCmd::ClearBucket));
        QCOMPARE(command.pageId, LoopScanKeys::Bucket);
        // Emptying the bucket in the store needs the connection made in init(). It keeps the
        // results of the earlier scan from being taken for those of the new one.
        QVERIFY(BucketMaster::instance()
                    ->getValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(Panel, Loop))
                    .isEmpty());
        auto *wait = qobject_cast<AUK_40030 *>(topPopup());
        QVERIFY(wait);
        QCOMPARE(wait->kind(), 3);
        // isVisibleTo() asks whether the key would show if the popup did, so the answer depends on
        // the key being hidden and not on the popup's own state.
        QVERIFY(!namedChild(wait, "leftButton")->isVisibleTo(wait));
        QCOMPARE(screen->scanState(), int(AUK_30026::ScanRequested));
    }

    void pairedLoop_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    // A paired loop: the pair's confirmation first, naming the partner; its
    // Cancel sends nothing.
    void pairedLoop()
    {
        QFETCH(bool, confirmed);
        AUK_30026 *screen = openOnLoop(PairedLoop);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        scanFrom(screen);
        auto *confirmation = qobject_cast<AUK_40030 *>(topPopup());
        QVERIFY(confirmation);
        QCOMPARE(confirmation->kind(), 6);
        // Nothing may go out while the confirmation is still open; the packet is counted again
        // after one of its keys is pressed.
        QVERIFY(lkSpeakSent(sent).isEmpty());
        if (confirmed)
            pressLeftKey(confirmation);
        else
            pressRightKey(confirmation);
        settle(m_clock);
        QCOMPARE(lkSpeakSent(sent).size(), confirmed ? 1 : 0);
        if (confirmed) {
            // The last byte is the loop: 02 here where loop 3 has 03. Only the chosen loop is
            // named in the request, not its partner.
            QCOMPARE(lkSpeakPayload(lkSpeakSent(sent).first()).toHex(' '), QByteArray("64 06 01 02"));
            QCOMPARE(qobject_cast<AUK_40030 *>(topPopup())->kind(), 3);
            // The report of the scan closes both popups.
            SyncClient::instance()->emitLoopScanCompleted(PairedLoop, true);
            settle(m_clock);
            QVERIFY(PageStack::instance()->isTop(screen));
        } else {
            QVERIFY(PageStack::instance()->isTop(screen));
        }
    }

    // Nothing is counted before the first scan request, whatever changes.
    void updatesBeforeTheFirstScanChangeNothing()
    {
        AUK_30026 *screen = openOnLoop(Loop);
        const QString before = paneCounter(screen->summaryStatus(), AUK_30026::ConfiguredRow);
        // The store, the points, the map and a completed scan are all reported here without a
        // request before them. The row keeps its text and the snapshot stays empty, as the screen
        // is not waiting for a scan.
        scriptScan();
        emit PointCoreConfiguration::instance()->pointCoreUpdated(Panel);
        PointDataMapsConfiguration::instance()->notifyMapUpdated(LoopMapPage);
        SyncClient::instance()->emitLoopScanCompleted(Loop, true);
        settle(m_clock);
        QCOMPARE(paneCounter(screen->summaryStatus(), AUK_30026::ConfiguredRow), before);
        QVERIFY(screen->loopSnapshot().responseCounts.isEmpty());
        QVERIFY(!screen->summaryStatus()->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("_SCAN_SK|-|-"));
    }

    void completionOfAnotherLoopLeavesTheWait()
    {
        AUK_30026 *screen = openOnLoop(Loop);
        scanFrom(screen);
        AUK_40030 *wait = screen->scanWaitPopup();
        QVERIFY(wait);
        // Loop 3 was asked for and loop 1 is reported, so the loop number has to match before the
        // wait ends, even for a successful scan.
        SyncClient::instance()->emitLoopScanCompleted(1, true);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(wait));
        QVERIFY(!screen->summaryStatus()->isVisible());
    }

    // The loop's scan reported: the five rows, the scan time, View.
    void completionShowsTheLoopSummary()
    {
        AUK_30026 *screen = openOnLoop(Loop);
        scanFrom(screen);
        // The results are written after the request and before the report. Written earlier, they
        // would be erased when the request empties the bucket; written later, the screen would
        // count an empty scan.
        scriptScan();
        SyncClient::instance()->emitLoopScanCompleted(Loop, true);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(screen->scanState(), int(AUK_30026::ScanCompleted));
        QVERIFY(screen->summaryStatus()->isVisible());
        QVERIFY(!screen->stackedWidget()->isVisible());
        QVERIFY(!screen->filterLink()->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("_SCAN_SK|_VIEW_SK|-"));
        QStringList rows;
        for (int row = AUK_30026::ConfiguredRow; row <= AUK_30026::LoopStateRow; ++row)
            rows << paneCounter(screen->summaryStatus(), row);
        // Points 2, 5, 7 and 9; address 12 answered without a point; 9 did
        // not answer; 7 is the isolator.
        QCOMPARE(rows, QStringList({"0004", "0001", "0001", "0001", "_OPEN_CIRCUIT_INFOTEXT"}));
        // A day after the panels' epoch, the first of January 1992.
        QVERIFY2(screen->summaryStatus()->text().endsWith(QLatin1String("02-Jan-92 00:00:00")),
                 qPrintable(screen->summaryStatus()->text()));
        QCOMPARE(int(screen->loopSnapshot().configuredPoints), 4);
        // One count for each scan: 4 from both ends, and 0 for the two that scriptScan() leaves
        // unset.
        QCOMPARE(screen->loopSnapshot().responseCounts, (QVector<quint8>{4, 0, 0}));
        QCOMPARE(int(screen->loopSnapshot().isolators), 1);

        clickKey(screen, "middleButton");
        settle(m_clock);
        auto *detail = qobject_cast<AUK_30027 *>(PageStack::instance()->findChild<AUK_30027 *>());
        QVERIFY(detail);
        QVERIFY(PageStack::instance()->isTop(detail));
        // The detail screen's first list holds the four configured points and address 12, which
        // answered without a point, so 5 where the summary's first row says 4.
        QCOMPARE(detail->viewer(0)->button()->buttonValue(), QStringLiteral("5"));

        // A new loop choice goes back to choosing.
        PageStack::instance()->pop();
        settle(m_clock);
        // Choosing a loop, even without scanning it, drops the finished scan: the view key goes
        // and the state returns to Idle.
        screen->loopSelector()->selectLoop(1);
        settle(m_clock);
        QCOMPARE(keyTexts(screen), QStringLiteral("_SCAN_SK|-|-"));
        QCOMPARE(screen->scanState(), int(AUK_30026::Idle));
    }

    // A scan the panel could not run shows no counts: the wait closes and
    // the page stays on the choice.
    void failedScanStaysOnTheChoice()
    {
        AUK_30026 *screen = openOnLoop(Loop);
        scanFrom(screen);
        // The loop matches but the second argument is false. The wait ends as it does after a good
        // scan, yet the summary and the view key stay hidden.
        SyncClient::instance()->emitLoopScanCompleted(Loop, false);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));
        QVERIFY(!screen->summaryStatus()->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("_SCAN_SK|-|-"));
    }

    // What came over the page during the wait (a fire screen) stays when
    // the scan is reported.
    void completionClosesOnlyTheScanPopups()
    {
        AUK_30026 *screen = openOnLoop(Loop);
        scanFrom(screen);
        auto *above = new AUK_90001A;
        // A plain page is given the name of another screen and pushed over the wait popup, so the
        // popup is no longer on top when the report arrives.
        above->setObjectName(QStringLiteral("AUK_30085"));
        PageStack::instance()->push(above);
        SyncClient::instance()->emitLoopScanCompleted(Loop, true);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(above));
        QVERIFY(!screen->scanWaitPopup());
        // The popup has to be gone from below the page that covers it. Simply popping the top page
        // would remove the wrong one and leave the wait standing.
        QVERIFY(!PageStack::instance()->pageNames().contains(QStringLiteral("AUK_40030")));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("AUK_30026_selecting") << 0;
        QTest::newRow("AUK_30026_summary") << 1;
        QTest::newRow("AUK_30026_scan_wait") << 2;
    }

    void screenshots()
    {
        QFETCH(int, view);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        PrintableAddress::instance()->clearZoneTextCache();
        showFreshStack();
        AUK_30026 *screen = openOnLoop(Loop);
        // Views 1 and 2 both press the scan key. View 2 stops there with the wait popup up, while
        // view 1 goes on to the results and the report, and view 0 stays on the choice.
        if (view > 0)
            scanFrom(screen);
        if (view == 1) {
            scriptScan();
            SyncClient::instance()->emitLoopScanCompleted(Loop, true);
        }
        settle(m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_LoopStatusScreen)
#include "tst_loopstatusscreen.moc"
