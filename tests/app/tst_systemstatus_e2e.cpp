#include "../pointmodels/NodeRows.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "HomeScreenStack.h"
#include "NamedChild.h"
#include "SameThreadLink.h"
#include "WaitUntil.h"
#include "app/EngineLinkEffects.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/BucketMaster.h"
#include "core/DelaySignal.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/DisablementFunctionID.h"
#include "link/PointValueDetails.h"
#include "link/SC_PointsIndividual.h"
#include "link/SimplePointInfo.h"
#include "link/SyncClient.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/LoopScanSummary.h"
#include "pointmodels/LoopStatusModels.h"
#include "pointmodels/LoopStatusTexts.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/SystemStatusNWCfgEventLogModel.h"
#include "pointmodels/SystemStatusNetworkConfigModel.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30027.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90048.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The system-status models and the loop scan screen with the controller
// emulator at the other end of a real link: its fires and faults reach the
// zone models once the relay after the burst has run, its node faults the
// network's not-responding list, its loop scan and isolators the four loop
// lists, and a disable from the loop scan screen reaches it as one request.
// The emulator's demo site: panel 1 has loops of 120, 96, 64 and 30 points;
// loop 1's points 111 to 120 are in zone 4, loop 3's points 61 to 64 in
// zone 9.

namespace {

constexpr int Timeout = 30000;
constexpr quint8 Panel = 1;
constexpr quint8 ScanLoop = 4;
constexpr int ScanLoopPoints = 30;

// zone=count of each row of a zone model.
QStringList zoneCounts(const QAbstractItemModel &zones)
{
    QStringList rows;
    for (int row = 0; row < zones.rowCount(); ++row) {
        const QModelIndex index = zones.index(row, 0);
        rows << QStringLiteral("%1=%2").arg(index.data(147).toInt()).arg(index.data(98).toInt());
    }
    return rows;
}

// The device addresses of a loop list, in its order.
QList<int> addressesOf(const QAbstractItemModel &list)
{
    QList<int> addresses;
    for (int row = 0; row < list.rowCount(); ++row)
        addresses << list.index(row, 0).data(35).toInt();
    return addresses;
}

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int number = first; number <= last; ++number)
        numbers << number;
    return numbers;
}

// A tap on a row of a list that scrolls by finger: the list's flicker hands
// the click on once it is sure no drag began.
void tapRow(QListView *list, int row, FakeClock &clock)
{
    constexpr int ClickDelayMs = 100;
    QCoreApplication::processEvents();
    list->doItemsLayout();
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    clock.advance(ClickDelayMs);
    QCoreApplication::processEvents();
}

} // namespace

class tst_SystemStatusEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void zoneModelsFollowTheBurstAfterTheRelay();
    void nodeFaultsReachTheNotRespondingList_data();
    void nodeFaultsReachTheNotRespondingList();
    void loopScanFillsTheFourLoopLists();
    void leftEndRespondersAreDisabledAsOneRequest();
    void scanRequestIsAnsweredWithTheLoopsScan_data();
    void scanRequestIsAnsweredWithTheLoopsScan();
    void pointValuesCarryTheDisabledPartsAndReadings_data();
    void pointValuesCarryTheDisabledPartsAndReadings();

private:
    // Runs the emulator's commands and waits for the line of the last.
    void run(const QStringList &commands, const QString &lastLine);
    // The loop scan and isolators of the emulator's command, in the engine.
    void scanLoop(const QString &command);

    ArtworkDir m_directory;
    EngineLinkEffects m_effects;
    std::unique_ptr<SameThreadLink> m_link;
    std::unique_ptr<FakeClock> m_clock;
};

void tst_SystemStatusEndToEnd::initTestCase()
{
    QVERIFY(m_directory.isValid());
    SC_LinkEffects::install(&m_effects);
    m_link = std::make_unique<SameThreadLink>();
    showHomeScreenStack();
    // No event before the test's own; the progress popup counts the
    // controller's replies from feature level 5 on.
    QVERIFY(m_link->connect(
        {QStringLiteral("--heartbeat=1000"), QStringLiteral("--empty-log"), QStringLiteral("--feature=5")}));
    QVERIFY(m_link->heartbeatAnswered());
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, Timeout));
    int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("sync"));
    QVERIFY(m_link->waitForLine(QStringLiteral("sync done status=0"), from) >= 0);
    PageStack::instance()->showMainScreen(false);
    // A user who may disable, logged on through the controller.
    installListScreenPages();
    QVERIFY(m_link->logOnUser(7, QStringLiteral("7777"), 11));
    QCOMPARE(TeskGlobalConfig::instance()->getConnectionNodeNumber(), 5);
    m_clock = std::make_unique<FakeClock>();
}

void tst_SystemStatusEndToEnd::cleanupTestCase()
{
    PageStack::destroyInstance();
    m_clock.reset();
    m_link.reset();
    SC_LinkEffects::install(nullptr);
    EL_EventLogDBbase::destroyInstance();
}

void tst_SystemStatusEndToEnd::run(const QStringList &commands, const QString &lastLine)
{
    const int from = m_link->controller().lineCount();
    for (const QString &command : commands)
        m_link->controller().command(command);
    QVERIFY2(m_link->waitForLine(lastLine, from) >= 0, qPrintable(lastLine));
}

// Two fires in zone 4 and a fault in zone 9: the zone models, refreshed as
// the zone filter screen refreshes them, show the burst only once the relay
// after its first event has run.
void tst_SystemStatusEndToEnd::zoneModelsFollowTheBurstAfterTheRelay()
{
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const std::unique_ptr<SystemStatusFireFaultZonesModel> fires(makeFireZonesModel(Panel, nullptr));
    const std::unique_ptr<SystemStatusFireFaultZonesModel> faults(makeFaultZonesModel(Panel, nullptr));
    QAbstractItemModelTester firesTester(fires.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester faultsTester(faults.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    DelaySignal firesRelay;
    DelaySignal faultsRelay;
    QVERIFY(firesRelay.connectDelayed(log, SIGNAL(updatedFires()), fires.get(), SLOT(updateModel()),
                                      DelaySignal::DefaultDelayMs));
    QVERIFY(faultsRelay.connectDelayed(log, SIGNAL(updatedFaults()), faults.get(), SLOT(updateModel()),
                                       DelaySignal::DefaultDelayMs));
    QCOMPARE(fires->rowCount(), 0);
    QCOMPARE(faults->rowCount(), 0);

    for (const char *event : {"pointevent fire 1 1 111", "pointevent fire 1 1 115", "pointevent fault 1 3 61"})
        run({QLatin1String(event)}, QStringLiteral("eventlog raised 1 "));
    // The whole burst is in the engine's log once a model built now sees it.
    QVERIFY(waitUntil(
        [] {
            const std::unique_ptr<SystemStatusFireFaultZonesModel> now(makeFireZonesModel(Panel, nullptr));
            const std::unique_ptr<SystemStatusFireFaultZonesModel> faultsNow(makeFaultZonesModel(Panel, nullptr));
            return zoneCounts(*now) == QStringList{"4=2"} && zoneCounts(*faultsNow) == QStringList{"9=1"};
        },
        Timeout));
    m_clock->advance(DelaySignal::DefaultDelayMs - 1);
    QCOMPARE(fires->rowCount(), 0);
    QCOMPARE(faults->rowCount(), 0);
    m_clock->advance(1);
    QCOMPARE(zoneCounts(*fires), QStringList{"4=2"});
    QCOMPARE(zoneCounts(*faults), QStringList{"9=1"});
}

void tst_SystemStatusEndToEnd::nodeFaultsReachTheNotRespondingList_data()
{
    QTest::addColumn<int>("network");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("configured");
    QTest::addColumn<QStringList>("notResponding");
    // Panel 2 answers again; panel 3 does not.
    QTest::newRow("panel network") << int(SystemStatusNetworkConfigModel::PanelNetwork)
                                   << QStringList{"nodefault 1 panel 3", "nodefault 1 panel 2",
                                                  "nodefault 1 panel 2 off"}
                                   << QStringList{"1/15/1/0/1", "1/15/1/0/2", "1/15/1/0/3"}
                                   << QStringList{"1/15/1/0/3"};
    // Node 9 is not one of panel 1's Ethernet nodes.
    QTest::newRow("Ethernet") << int(SystemStatusNetworkConfigModel::Ethernet)
                              << QStringList{"ethernet 1 1,2", "nodefault 1 ethernet 2", "nodefault 1 ethernet 9"}
                              << QStringList{"1/15/1/5/1", "1/15/1/5/2"} << QStringList{"1/15/1/5/2"};
}

// The network summary's two lists, refreshed as the screen refreshes them.
void tst_SystemStatusEndToEnd::nodeFaultsReachTheNotRespondingList()
{
    QFETCH(int, network);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, configured);
    QFETCH(QStringList, notResponding);
    const bool panelNetwork = network == SystemStatusNetworkConfigModel::PanelNetwork;
    SystemStatusNetworkConfigModel nodes;
    CountModel faulted;
    SystemStatusNWCfgEventLogModel faults(&faulted);
    QAbstractItemModelTester nodesTester(&nodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester faultedTester(&faulted, QAbstractItemModelTester::FailureReportingMode::QtTest);
    faults.selectNodeProcessor(network);

    run(commands + QStringList{QStringLiteral("status")}, QStringLiteral("status count names"));
    const auto addresses = [](const QStringList &rows) {
        QStringList bytes;
        for (const QString &row : rows)
            bytes << row.section(QLatin1Char(' '), 0, 0);
        return bytes;
    };
    QVERIFY(waitUntil(
        [&] {
            nodes.updateModel(network);
            faults.refresh(panelNetwork);
            return addresses(nodeRows(nodes)) == configured && addresses(nodeRows(faulted)) == notResponding;
        },
        Timeout));
    QSignalSpy counted(&faulted, &CountModel::countResult);
    faults.refresh(panelNetwork);
    QCOMPARE(counted.value(0).value(0).toString(), QString::number(notResponding.size()));
    // A panel by its name; an Ethernet node without a region name of its own
    // by the unknown region's text.
    const QString text = nodeRows(faulted).first().section(QLatin1Char(' '), 1);
    QCOMPARE(text, panelNetwork ? QStringLiteral("Car park") : QStringLiteral("_UNKNOWN_POINT_REGION_NAME_LISTITEM"));
}

void tst_SystemStatusEndToEnd::scanLoop(const QString &command)
{
    QSignalSpy scanned(SyncClient::instance(), &SyncClient::loopScanCompleted);
    run({command}, QStringLiteral("loopscan panel=%1 loop=%2").arg(Panel).arg(ScanLoop));
    QVERIFY(!scanned.isEmpty() || scanned.wait(Timeout));
}

// Loop 4 of panel 1 answered from both ends at addresses 1 to 20, from the
// left end at 1 to 5 and 31 (no point is configured there), from the right
// end at 6 to 10; points 10 and 20 are its isolators; the loop is open.
void tst_SystemStatusEndToEnd::loopScanFillsTheFourLoopLists()
{
    scanLoop(QStringLiteral("loopscan 1 4 both=1-20 left=1-5,31 right=6-10 state=2 time=123"));
    run({QStringLiteral("isolators 1 4 10,20")}, QStringLiteral("isolators panel=1 loop=4 points=10,20"));
    QVERIFY(waitUntil([] { return countLoopIsolators(Panel, ScanLoop) == 2; }, Timeout));

    SystemStatusLoopSnapshotModel lists[4];
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (SystemStatusLoopSnapshotModel &list : lists)
        testers.push_back(
            std::make_unique<QAbstractItemModelTester>(&list, QAbstractItemModelTester::FailureReportingMode::QtTest));
    buildLoopStatusModels(Panel, ScanLoop, &lists[0], &lists[1], &lists[2], &lists[3]);
    QCOMPARE(addressesOf(lists[0]), range(1, ScanLoopPoints + 1));
    QCOMPARE(addressesOf(lists[1]), range(1, 20) << 31);
    QCOMPARE(addressesOf(lists[2]), range(21, ScanLoopPoints));
    QCOMPARE(addressesOf(lists[3]), (QList<int>{10, 20}));

    const QModelIndex unconfigured = lists[0].index(ScanLoopPoints, 0);
    QCOMPARE(unconfigured.data(36).toBool(), false);
    QCOMPARE(unconfigured.data(103).toBool(), true);
    const QModelIndex rightEnd = lists[1].index(5, 0);
    QCOMPARE(rightEnd.data(35).toInt(), 6);
    QCOMPARE(QStringList({rightEnd.data(102).toString(), rightEnd.data(103).toString(), rightEnd.data(104).toString()}),
             QStringList({"true", "false", "true"}));
    QCOMPARE(rightEnd.data(105).toString(), QStringLiteral("_OPEN_CIRCUIT_INFOTEXT"));
    QCOMPARE(loopStateText(Panel, ScanLoop), QStringLiteral("_OPEN_CIRCUIT_INFOTEXT"));
    // 123 s after the panels' epoch, the first of January 1992.
    QVERIFY2(loopScanTimeText(Panel, ScanLoop).endsWith(QLatin1String("01-Jan-92 00:02:03")),
             qPrintable(loopScanTimeText(Panel, ScanLoop)));
    QVector<quint8> counts;
    loopResponseCounts(Panel, ScanLoop, &counts);
    QCOMPARE(counts, (QVector<quint8>{20, 6, 5}));
}

// The left-end row of the loop scan screen and the left key: one disable
// request for the configured points that answered from the left end, and
// the controller disables exactly those.
void tst_SystemStatusEndToEnd::leftEndRespondersAreDisabledAsOneRequest()
{
    scanLoop(QStringLiteral("loopscan 1 4 both=1-30 left=3,7,31"));
    using List = QSharedPointer<SystemStatusLoopSnapshotModel>;
    const List lists[4] = {List::create(), List::create(), List::create(), List::create()};
    buildLoopStatusModels(Panel, ScanLoop, lists[0].data(), lists[1].data(), lists[2].data(), lists[3].data());
    LoopScanSummary summary;
    loopResponseCounts(Panel, ScanLoop, &summary.responseCounts);
    const Security *security = Security::instance();
    auto *screen = new AUK_30027(security->accessLevel(), security->userLevel(), Panel, ScanLoop, lists[0], lists[1],
                                 lists[2], lists[3], &summary, nullptr);
    PageStack::instance()->push(screen);
    QCOMPARE(screen->stackedWidget()->currentWidget(), screen->scanList());
    tapRow(screen->scanList()->listView(), 1, *m_clock);
    QCOMPARE(screen->scanList()->listView()->selectionModel()->selectedIndexes().value(0).row(), 1);

    const int from = m_link->controller().lineCount();
    QTest::mouseClick(namedChild(namedChild(screen, "lozengeBar"), "leftButton"), Qt::LeftButton);
    const int sent = m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1 "), from);
    QVERIFY(sent >= 0);
    QVERIFY2(m_link->controller().lines().at(sent).contains(QLatin1String(" entries=2 changed=2 ")),
             qPrintable(m_link->controller().lines().at(sent)));
    QCOMPARE(m_link->disabledPoints(Panel), QStringLiteral("disabled panel=1 points=2 12/4/0/3 12/4/0/7"));
    QCOMPARE(m_link->controller().count(QStringLiteral("site-disable ")), 1);
    PageStack::instance()->showMainScreen(false);
}

void tst_SystemStatusEndToEnd::scanRequestIsAnsweredWithTheLoopsScan_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("loop");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("bothCount");
    QTest::addColumn<QString>("record");
    // Loop 3 of panel 1 has 64 points.
    QTest::newRow("scripted") << "scanresult 1 3 both=1-10 left=2,4 state=2 time=77" << 3 << true << "10"
                              << "3|77|2";
    QTest::newRow("every configured point") << QString() << 2 << true << "96" << QString();
    QTest::newRow("a loop the panel lacks") << QString() << 9 << false << QString() << QString();
}

// The engine's request for a loop's counters is answered with the loop's
// page 29; its record is the completion the loop status screen waits for.
void tst_SystemStatusEndToEnd::scanRequestIsAnsweredWithTheLoopsScan()
{
    QFETCH(QString, result);
    QFETCH(int, loop);
    QFETCH(bool, completed);
    QFETCH(QString, bothCount);
    QFETCH(QString, record);
    if (!result.isEmpty())
        run({result}, QStringLiteral("scanresult panel=1 loop=%1").arg(loop));
    SyncClient *client = SyncClient::instance();
    QSignalSpy scanned(client, &SyncClient::loopScanCompleted);
    const int from = m_link->controller().lineCount();
    client->sendLoopPointCountersSnapshotRequest(Panel, quint8(loop));
    QVERIFY(m_link->waitForLine(QStringLiteral("loopscan-request panel=1 loop=%1").arg(loop), from) >= 0);
    QVERIFY(!scanned.isEmpty() || scanned.wait(Timeout));
    QCOMPARE(scanned.first().at(0).value<TC::channelAddressNumerical_t>(), quint8(loop));
    QCOMPARE(scanned.first().at(1).toBool(), completed);
    BucketMaster *store = BucketMaster::instance();
    QCOMPARE(store->getValue(LoopScanKeys::Bucket, LoopScanKeys::countKey(LoopScanKeys::Both, Panel, quint8(loop))),
             bothCount);
    const QString held = store->getValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(Panel, quint8(loop)));
    if (record.isEmpty())
        QCOMPARE(held.isEmpty(), !completed);
    else
        QCOMPARE(held, record);
}

void tst_SystemStatusEndToEnd::pointValuesCarryTheDisabledPartsAndReadings_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("status");
    // Loop 1: point 1 a detector (an input), point 2 a sounder (an
    // output), point 4 an output module; each disabled in the part it has.
    QTest::newRow("detector") << 1 << false << 0x01 << 0x00;
    QTest::newRow("detector disabled") << 1 << true << 0x01 << 0x04;
    QTest::newRow("sounder disabled") << 2 << true << 0x02 << 0x08;
    QTest::newRow("output module disabled") << 4 << true << 0x02 << 0x08;
}

// The value record's parts and disabled parts, which decide between a
// disable and an enable, and the analogue readings of a detector.
void tst_SystemStatusEndToEnd::pointValuesCarryTheDisabledPartsAndReadings()
{
    QFETCH(int, point);
    QFETCH(bool, disabled);
    QFETCH(int, parts);
    QFETCH(int, status);
    SyncClient *client = SyncClient::instance();
    SC_PointsIndividual points;
    points.setPanel(Panel);
    points.addPoint(12, 1, 0, quint8(point));
    int from = m_link->controller().lineCount();
    client->sendDisablePoints(2, disabled ? DISABLEMENT_DISABLE : DISABLEMENT_ENABLE, points, 0);
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=%1").arg(disabled ? 1 : 0), from) >= 0);
    if (point == 1)
        run({QStringLiteral("reading 1 12 1 0 1 3 10 45 1")}, QStringLiteral("reading 1 12/1/0/1 channel=3"));

    QSignalSpy values(client, &SyncClient::PointInformationValues);
    client->sendPointInformationRequestExt(Panel, 12, 1, 0, quint8(point));
    QVERIFY(!values.isEmpty() || values.wait(Timeout));
    const auto details = values.first().at(1).value<PointValueDetails>();
    QCOMPARE(int(details.capabilityBits), parts);
    QCOMPARE(int(details.statusBits), status);
    if (point == 1) {
        // Smoke in %/m and the temperature of the demo detector, then the
        // channel the command set, in mA.
        QCOMPARE(QList<int>({details.byte(8), details.byte(9), details.byte(10)}), QList<int>({5, 1, 10}));
        QCOMPARE(QList<int>({int(details.extension[0].decimals), int(details.extension[0].reading),
                             int(details.extension[1].decimals), int(details.extension[1].reading),
                             int(details.extension[2].decimals), int(details.extension[2].reading)}),
                 QList<int>({2, 11, 1, 206, 1, 45}));
        QCOMPARE(int(details.byte(11)), 1);
        QCOMPARE(int(details.byte(12)), 71);
        QCOMPARE(int(details.byte(13)), 45);
    }
    from = m_link->controller().lineCount();
    client->sendDisablePoints(2, DISABLEMENT_ENABLE, points, 0);
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=0"), from) >= 0);
}

QTEST_MAIN(tst_SystemStatusEndToEnd)
#include "tst_systemstatus_e2e.moc"
