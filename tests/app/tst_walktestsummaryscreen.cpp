/*
 * Drives the walk-test summary page over a small scripted site, with time held by a fake clock.
 * Points and their result maps go into the configuration singletons and panel summaries into the
 * handler; the page turns them into panel cards or a list of untested and failed points, which the
 * tests read back from its models. Its keys are checked by the packets they send or the report
 * files they leave. The singletons are shared between tests, so init() scripts the site again each
 * time. Several tests count fake milliseconds exactly, and the time spent in open() is part of
 * their sums.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "WidgetShot.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "pointmodels/WalkTestSummaryModel.h"
#include "screens/commissioning/AUK_30065.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90022.h"

#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr quint8 ThisPanel = 1;
constexpr quint8 WalkTestPanel = 2;
constexpr quint8 IdlePanel = 5;
// The index of the printer's bit in the panel options that usePrinter() builds.
constexpr int PrinterOption = 3;
// The time from showing the page until its models fill. As open() spends it, a test that counts
// from an earlier moment has to subtract it.
constexpr int ConnectDelayMs = 1000;
constexpr int SettleMs = 3000;
constexpr int StopGuardMs = 25000;
// The numbers of the point maps for the three stages a device can reach; a point may be in several
// maps at once.
constexpr int UnderTest = 23;
constexpr int SeenActive = 24;
constexpr int Successful = 25;
const ChannelAddress Loop(12, 1, 0);

// Zone list 252 over zones 1, 2 and 5 for call points and inputs (mask 6).
void report(quint8 node, int status, quint16 stillActive = 0)
{
    // Bit n stands for zone n, so 241 bits cover the numbers 0 to 240.
    QBitArray zones(241);
    for (const int zone : {1, 2, 5})
        zones.setBit(zone);
    WalkTestHandler::instance()->updateSummary(node, 252, status, 6, {8, 0, 2, 2, 1, stillActive}, zones, 0);
}

// Loop 1 of the walk-test panel: points 1 and 3 tested, 2, 4 and 6 not yet,
// in zones that put 6 before 2 and 4.
void scriptPoints()
{
    struct Point
    {
        quint8 number;
        quint8 zone;
        QList<int> pages;
    };
    // The pages are the maps each point goes into. Points 1 and 3 are successful; 4 has been seen
    // active but is not successful; 2 and 6 are merely under test, and these two are what the
    // untested and failed view is expected to list.
    const QList<Point> points{{1, 1, {UnderTest, SeenActive, Successful}},
                              {2, 5, {UnderTest}},
                              {3, 2, {UnderTest, Successful}},
                              {4, 5, {UnderTest, SeenActive}},
                              {6, 1, {UnderTest}}};
    // Collected per map first, because setChannelPoints() takes the bits of a whole channel in one
    // call.
    QHash<int, QBitArray> maps;
    for (const Point &p : points) {
        ScriptedSite::addPoint(WalkTestPanel, Loop, ScriptedSite::record(p.number, p.zone, 5, 0x02));
        for (const int page : p.pages) {
            // The first use of a page creates an empty array. Resizing it again to the same size
            // later keeps the bits already set.
            maps[page].resize(256);
            maps[page].setBit(p.number);
        }
    }
    for (auto map = maps.cbegin(); map != maps.cend(); ++map)
        PointDataMapsConfiguration::instance()->setChannelPoints(map.key(), WalkTestPanel, Loop, map.value());
}

// Sets both the option bit and the printer selection, so that the two agree. The page then offers
// Print instead of Save on its right key.
void usePrinter(bool printer)
{
    QBitArray options(16);
    options.setBit(PrinterOption, printer);
    PanelConfiguration::instance()->setPanelOptions(options);
    PanelConfiguration::instance()->setPrinterSelection(1, printer ? 1 : 0);
}

// Keeps the row order, since the tests check the order of the cards as well as which panels are
// there.
QList<int> nodesOf(const QAbstractItemModel *list)
{
    QList<int> nodes;
    for (int row = 0; row < list->rowCount(); ++row)
        nodes << list->index(row, 0).data(WalkTestSummaryModel::NodeRole).toInt();
    return nodes;
}

// The point numbers the untested/failed cards show, in their order.
QList<int> shownPoints(const AUK_30065 *screen)
{
    // Read through the view's own model, so the result is what the cards present. A view without a
    // model gives an empty list.
    const QAbstractItemModel *shown = screen->pointCards()->listView()->model();
    QList<int> points;
    for (int row = 0; shown && row < shown->rowCount(); ++row)
        points << shown->index(row, 0).data(35).toInt();
    return points;
}

} // namespace

// The walk-test summary: the panels' cards, the stop guard, the untested and
// failed points, and printing or saving the results.
class tst_WalkTestSummaryScreen : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    AUK_30065 *open()
    {
        auto *screen = new AUK_30065;
        PageStack::instance()->push(screen);
        // Laid out and shown before its models fill, as on the panel.
        settle(*m_clock);
        // Lets the delayed filling of the models happen; the settling after it lays out the cards,
        // so that one can be in the middle for the keys to act on.
        m_clock->advance(ConnectDelayMs);
        settle(*m_clock);
        return screen;
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    // The order matters: the reset comes before scriptPoints(), and the handler is destroyed
    // before the selection is made, or the new script and selection would be lost. The three panel
    // records are what the list of all panels is made from.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        ScriptedSite::reset();
        WalkTestHandler::destroyInstance();
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(ThisPanel);
        config->setPacketHeaderLayout(0);
        config->setLogicalZones(false);
        usePrinter(false);
        for (const quint8 panel : {ThisPanel, WalkTestPanel, IdlePanel})
            PanelConfiguration::instance()->setPanelRecord(panel, PanelRecord());
        scriptPoints();
        WalkTestHandler::instance()->setSelectedNode(WalkTestPanel);
        showStack();
    }

    void cleanup()
    {
        // The pages go before the handler they show, and the clock goes last.
        dropStack();
        WalkTestHandler::destroyInstance();
        m_clock.reset();
    }

    // The running walk tests at first; all panels on the second radio.
    void listsActiveThenAllPanels()
    {
        report(WalkTestPanel, 2);
        AUK_30065 *screen = open();
        // Checks the model's consistency on each change it signals from here on and reports a
        // breach as a test failure.
        QAbstractItemModelTester tester(screen->summaryModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(nodesOf(screen->summaryModel()), QList<int>{WalkTestPanel});
        QTest::mouseClick(screen->findChild<AUK_90003 *>(QStringLiteral("allRadioButton")), Qt::LeftButton);
        // The panel with a walk test comes first, then the others by number: 2, then 1 and 5.
        QCOMPARE(nodesOf(screen->summaryModel()), (QList<int>{WalkTestPanel, ThisPanel, IdlePanel}));
        QTest::mouseClick(screen->findChild<AUK_90003 *>(QStringLiteral("activeRadioButton")), Qt::LeftButton);
        QCOMPARE(nodesOf(screen->summaryModel()), QList<int>{WalkTestPanel});
        // Status 3 counts as active as well, and the card must appear without a clock step.
        report(IdlePanel, 3);
        QCOMPARE(nodesOf(screen->summaryModel()), (QList<int>{WalkTestPanel, IdlePanel}));
    }

    // The stop key needs the centred panel to be the selected one and no device still active. The
    // untested and failed key is missing while the walk test is just starting.
    void keysFollowTheCentredPanel_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("stillActive");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("keys");
        QTest::newRow("starting") << 1 << 0 << true << "_STOP_WALK_TEST_SK|-|_SAVE_SK";
        QTest::newRow("running") << 2 << 0 << true << "_STOP_WALK_TEST_SK|_UNTESTED_FAILED_SK|_SAVE_SK";
        QTest::newRow("running, a device still active") << 4 << 1 << true << "-|_UNTESTED_FAILED_SK|_SAVE_SK";
        QTest::newRow("another panel selected") << 2 << 0 << false << "-|_UNTESTED_FAILED_SK|_SAVE_SK";
    }

    void keysFollowTheCentredPanel()
    {
        QFETCH(int, status);
        QFETCH(int, stillActive);
        QFETCH(bool, selected);
        QFETCH(QString, keys);
        // The one card is that of panel 2, so selecting panel 5 makes the centred and the selected
        // panel differ.
        if (!selected)
            WalkTestHandler::instance()->setSelectedNode(IdlePanel);
        report(WalkTestPanel, status, quint16(stillActive));
        AUK_30065 *screen = open();
        QCOMPARE(keyTexts(screen), keys);
    }

    // A walk test started here may not be stopped for the guard time; then
    // the stop goes to the centred panel.
    void stopWaitsForTheGuardThenStopsTheCentredPanel_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 0") << 0;
        QTest::newRow("layout 1") << 600;
    }

    void stopWaitsForTheGuardThenStopsTheCentredPanel()
    {
        QFETCH(int, layout);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        // The guard time starts here, before the page is opened.
        WalkTestHandler::instance()->holdStop(WalkTestPanel);
        report(WalkTestPanel, 2);
        AUK_30065 *screen = open();
        QVERIFY(!barOf(screen)->leftButtonVisible());
        // open() has used 1000 ms, so this step of 23,999 ends at 24,999, one short of the guard.
        // The next single millisecond must bring the key.
        m_clock->advance(StopGuardMs - ConnectDelayMs - 1);
        QVERIFY(!barOf(screen)->leftButtonVisible());
        m_clock->advance(1);
        QVERIFY(barOf(screen)->leftButtonVisible());
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "leftButton");
        // The payload is the same under both header layouts and ends in the centred panel's
        // number, 2.
        QCOMPARE(lkSpeakPayloadsHex(sent), QByteArrayList{"64 05 00 02"});
    }

    // The middle key shows the centred panel's untested and failed points in
    // zone order, and goes back to the cards.
    void untestedFailedViewAndBack()
    {
        report(WalkTestPanel, 2);
        AUK_30065 *screen = open();
        QAbstractItemModelTester tester(screen->pointsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        clickKey(screen, "middleButton");
        settle(*m_clock);
        QVERIFY(!screen->showingSummary());
        QCOMPARE(barOf(screen)->middleButtonText(), QStringLiteral("_SUMMARY_VIEW_SK"));
        // Point 6 lies in zone 1 and point 2 in zone 5, so 6 comes first despite its higher
        // number. Point 4 is left out, having been seen active.
        QCOMPARE(shownPoints(screen), (QList<int>{6, 2}));
        QVERIFY(!screen->findChild<AUK_90003 *>(QStringLiteral("allRadioButton"))->isVisible());
        clickKey(screen, "middleButton");
        QVERIFY(screen->showingSummary());
        QCOMPARE(barOf(screen)->middleButtonText(), QStringLiteral("_UNTESTED_FAILED_SK"));
        QVERIFY(screen->findChild<AUK_90003 *>(QStringLiteral("allRadioButton"))->isVisible());
    }

    // Results come in bursts as devices are tested: one rebuild after they
    // settle.
    void pointResultsRebuildOnceAfterABurst()
    {
        report(WalkTestPanel, 2);
        AUK_30065 *screen = open();
        clickKey(screen, "middleButton");
        // Watched after the view has been opened, so the resets of its first filling are not
        // counted.
        QSignalSpy rebuilt(screen->pointsModel(), &QAbstractItemModel::modelReset);
        QBitArray tested(256);
        // The array grows with each pass, 1, then 1 and 3, then 1, 3 and 6, as the whole map is
        // handed over each time. Points 1 and 3 were successful already, so just point 6 leaves
        // the list.
        for (const int point : {1, 3, 6}) {
            tested.setBit(point);
            PointDataMapsConfiguration::instance()->setChannelPoints(Successful, WalkTestPanel, Loop, tested);
            PointDataMapsConfiguration::instance()->notifyMapUpdated(Successful);
            m_clock->advance(500);
        }
        // The results came at 0, 500 and 1000 ms and the clock stands at 1500. This step of 1499
        // ends at 2999, so the wait of 3000 counts from the first result and is not restarted by
        // later ones.
        m_clock->advance(SettleMs - 1500 - 1);
        QCOMPARE(rebuilt.size(), 0);
        QCOMPARE(shownPoints(screen), (QList<int>{6, 2}));
        m_clock->advance(1);
        // One rebuild may reset the model more than once, so the number is kept for comparison
        // instead of being expected to be 1.
        const int rebuildResets = rebuilt.size();
        QVERIFY(rebuildResets > 0);
        QCOMPARE(shownPoints(screen), QList<int>{2});
        // A further full wait must add no reset, or a later result of the burst would have started
        // a rebuild of its own.
        m_clock->advance(SettleMs);
        QCOMPARE(rebuilt.size(), rebuildResets);
    }

    void printOrSave_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("allPanels");
        QTest::addColumn<bool>("fromPoints");
        QTest::newRow("printer") << true << false << false;
        QTest::newRow("save the summary, running panels") << false << false << false;
        QTest::newRow("save the summary, all panels") << false << true << false;
        QTest::newRow("save from the points") << false << false << true;
    }

    void printOrSave()
    {
        QFETCH(bool, printer);
        QFETCH(bool, allPanels);
        QFETCH(bool, fromPoints);
        // Sets up saving as CSV, whose plain text can be searched below.
        ReportSetup reports(PanelConfiguration::Csv);
        usePrinter(printer);
        report(WalkTestPanel, 2);
        AUK_30065 *screen = open();
        QCOMPARE(barOf(screen)->rightButtonText(), printer ? QStringLiteral("_PRINT_SK") : QStringLiteral("_SAVE_SK"));
        if (allPanels)
            QTest::mouseClick(screen->findChild<AUK_90003 *>(QStringLiteral("allRadioButton")), Qt::LeftButton);
        if (fromPoints)
            clickKey(screen, "middleButton");
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "rightButton");
        settle(*m_clock);
        if (printer) {
            // The packets are copied out before the reference command is sent, because the first
            // spy is still listening and would record that one too.
            const QByteArrayList printed = lkSpeakSent(sent);
            QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
            SyncClient::instance()->sendPrintReportPointsUntestedFailed(WalkTestPanel);
            QCOMPARE(printed, lkSpeakSent(expected));
            QVERIFY(ReportSetup::files().isEmpty());
            return;
        }
        // Saving is done here on the panel and must send nothing.
        QVERIFY(lkSpeakPayloadsHex(sent).isEmpty());
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(QLatin1String("WT")), qPrintable(files.first()));
        const QString text = ReportSetup::text(files.first());
        QVERIFY2(text.contains(QStringLiteral("_WALKTEST_80_CHAR")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("_SAVING_PANEL_25_CHAR 1")), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("_WALKTEST_SUMMARY_80_CHAR")), !fromPoints);
        // The mode of the walk test before the last stop: a column of the
        // summary of all panels only.
        QCOMPARE(text.contains(QStringLiteral("_PREVIOUS_MODE_SUMMARYTITLE")), allPanels && !fromPoints);
        // A successful list and an unfinished or failed list are written per panel in the summary:
        // one pair for the running panel, three pairs for panels 2, 1 and 5, and one pair when
        // saved from the points view.
        const int successfulLists = text.count(QStringLiteral("_WALKTEST_SUCCESSFUL_POINTS_80_CHAR"));
        const int failedLists = text.count(QStringLiteral("_WALKTEST_UNFINISHED_FAILED_POINTS_80_CHAR"));
        QCOMPARE(successfulLists, fromPoints ? 1 : nodesOf(screen->summaryModel()).size());
        QCOMPARE(failedLists, successfulLists);
    }

    // With no card in the middle there is no panel to act on.
    void noCentredCardStopsAndPrintsNothing_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::newRow("printer") << true;
        QTest::newRow("no printer") << false;
    }

    void noCentredCardStopsAndPrintsNothing()
    {
        QFETCH(bool, printer);
        ReportSetup reports(PanelConfiguration::Csv);
        usePrinter(printer);
        AUK_30065 *screen = open();
        // No summary was reported, so the list of active panels is empty, although panel 2 is
        // selected and has points.
        QCOMPARE(screen->summaryModel()->rowCount(), 0);
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        // Keys a summary arriving at that moment might have left shown.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Called directly, since the keys are hidden and cannot be clicked.
        screen->stopWalkTest();
        screen->printWalkTest();
        settle(*m_clock);
        // Neither a stop nor a print command may go out without a panel to name in it.
        QVERIFY(lkSpeakPayloadsHex(sent).isEmpty());
        // Saving the empty summary is still a report of no walk test.
        QCOMPARE(ReportSetup::files().size(), printer ? 0 : 1);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("allPanels");
        QTest::addColumn<bool>("points");
        QTest::newRow("AUK_30065_active") << false << false;
        QTest::newRow("AUK_30065_all") << true << false;
        QTest::newRow("AUK_30065_untested_failed") << false << true;
    }

    void screenshots()
    {
        QFETCH(bool, allPanels);
        QFETCH(bool, points);
        // Has to stay in scope until the picture is taken, so that the stack and the page made
        // below show English texts.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        showFreshStack();
        report(WalkTestPanel, 2);
        AUK_30065 *screen = open();
        if (allPanels)
            QTest::mouseClick(screen->findChild<AUK_90003 *>(QStringLiteral("allRadioButton")), Qt::LeftButton);
        if (points)
            clickKey(screen, "middleButton");
        settle(*m_clock);
        // Checked after the last settling, when the chosen view is fully laid out; on failure the
        // comparison prints the problems found.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(tst_WalkTestSummaryScreen)
#include "tst_walktestsummaryscreen.moc"
