/*
 * Tests the list of configured network nodes, the list of nodes logged as faulty, and the two
 * processors that decide whether the node in a five-byte record is configured. init() scripts
 * panel states, one string per Ethernet node and a region name, which both lists draw on. The
 * faulty list also needs an event log, so writeLog() must run before its source refreshes. Lists
 * are compared as row texts from nodeRows(), and their reported sizes through lastCount().
 * Configuration, scripted site and log are process-wide, so each test sets them up anew.
 */
#include "../eventlog/EventFixtures.h"
#include "NodeRows.h"
#include "ScriptedSite.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "pointmodels/ConfiguredNodeProcessorEthernet.h"
#include "pointmodels/ConfiguredNodeProcessorLKSpeak.h"
#include "pointmodels/SystemStatusNWCfgEventLogModel.h"
#include "pointmodels/SystemStatusNetworkConfigModel.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

using EventLog::EventData;

namespace {

constexpr int CommunicationNodesBucket = 31;
constexpr int RegionNamesBucket = 28;
constexpr int PanelTypeRole = 175;

// A live node fault: reported by the node, about the node numbered point,
// on the panel network (address 0) or Ethernet (address 5).
EventData nodeFault(EventLog::SeqNum_t seqNo, quint8 node, quint8 address, quint8 point, quint8 statusBits = 0x04)
{
    EventData event = EventFixtures::makeEvent(seqNo, EventLog::CategoryFault, node, 1, point);
    // Channel, category, address and point form the address a row shows after the node:
    // nodeFault(10, 2, 0, 3) is listed as 2/15/1/0/3.
    event.channel = 15;
    event.pointCat = 1;
    event.channelAddr = address;
    event.statusBits = statusBits;
    return event;
}

void writeLog(const QVector<EventData> &events)
{
    // The data rows reuse sequence numbers such as 10, so each log has to start without the events
    // of the row before.
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // A failing QVERIFY returns from this helper only: the test is marked failed, but its caller
    // runs on.
    for (const EventData &event : events)
        QVERIFY(log->insertData(&event, true));
}

// Gives "none" when no count was reported, so that a missing signal is not taken for a reported
// "0".
QString lastCount(const QSignalSpy &reported)
{
    return reported.isEmpty() ? QStringLiteral("none") : reported.last().first().toString();
}

} // namespace

class TestSystemStatusNetwork final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void configuredNodes_data();
    void configuredNodes();
    void configuredNodes_unknownTypeOnlyClears();

    void ethernetProcessor_data();
    void ethernetProcessor();
    void panelNetworkProcessor_asksAboutTheFaultedNode();

    void notResponding_data();
    void notResponding();
    void notResponding_beforeANetworkIsChosenListsNothing();
    void notResponding_failingStatementKeepsTheList();

private:
    QTemporaryDir m_dataDir;
};

void TestSystemStatusNetwork::initTestCase()
{
    // Checked first, because path() is of no use when the directory could not be made.
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
}

void TestSystemStatusNetwork::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setCurrentLang(1);
    TeskGlobalConfig::instance()->setPanelNumber(2);
    // Panels 1, 2 and 3 configured; 4 known with state 0.
    PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 2, 6, 0});
    // Each character stands for a node number counted from 0, so "0110" sets nodes 1 and 2.
    ScriptedSite::setValue(CommunicationNodesBucket, "7|5", "0110");
    // Nodes 8 and 9 have strings too, but under addresses 6 and 55; the Ethernet list, which
    // expects address 5, must leave them out.
    ScriptedSite::setValue(CommunicationNodesBucket, "8|6", "111");
    ScriptedSite::setValue(CommunicationNodesBucket, "9|55", "111");
    // Only Ethernet node 2 of node 7 gets a name; node 1 therefore shows the placeholder for an
    // unknown one.
    ScriptedSite::setValue(RegionNamesBucket, "7|5|2|1", "Boiler house");
}

void TestSystemStatusNetwork::configuredNodes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("rows");

    // A row reads reporting node, channel, category, address and point, then the name. This panel
    // is 2, so the rows start with 2, and its own number is listed as well.
    QTest::newRow("panel network: configured panels, from this panel")
        << 0
        << QStringList{"2/15/1/0/1 _PANEL_NODE_STATUSINFO 1", "2/15/1/0/2 _PANEL_NODE_STATUSINFO 2",
                       "2/15/1/0/3 _PANEL_NODE_STATUSINFO 3"};
    QTest::newRow("Ethernet: the nodes set in each node's string")
        << 1 << QStringList{"7/15/1/5/1 _UNKNOWN_POINT_REGION_NAME_LISTITEM", "7/15/1/5/2 Boiler house"};
    // An empty list still has to report "0", unlike the unknown type 3 tested below.
    QTest::newRow("N-bus: none") << 2 << QStringList();
}

void TestSystemStatusNetwork::configuredNodes()
{
    QFETCH(int, type);
    QFETCH(QStringList, rows);

    SystemStatusNetworkConfigModel nodes;
    // Checks the model's signals and indexes while it changes, and fails the test on a breach.
    QAbstractItemModelTester tester(&nodes, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reported(&nodes, &CountModel::countResult);
    nodes.updateModel(type);
    QCOMPARE(nodeRows(nodes), rows);
    QCOMPARE(lastCount(reported), QString::number(rows.size()));
}

void TestSystemStatusNetwork::configuredNodes_unknownTypeOnlyClears()
{
    SystemStatusNetworkConfigModel nodes;
    QSignalSpy reported(&nodes, &CountModel::countResult);
    nodes.updateModel(0);
    QCOMPARE(nodes.rowCount(), 3);
    // The three rows go, but the count of reports stays at the one made for type 0.
    nodes.updateModel(3);
    QCOMPARE(nodes.rowCount(), 0);
    QCOMPARE(reported.count(), 1);
}

void TestSystemStatusNetwork::ethernetProcessor_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("configured");

    QTest::newRow("node 7, Ethernet node 1") << QByteArray("\x07\x0f\x01\x05\x01", 5) << true;
    // The explicit length matters here: without it the QByteArray would end before the zero byte
    // and hold four bytes.
    QTest::newRow("node 7, Ethernet node 0") << QByteArray("\x07\x0f\x01\x05\x00", 5) << false;
    // The string "0110" covers nodes 0 to 3, so node 4 lies past its end and counts as not
    // configured.
    QTest::newRow("node 7, past its string") << QByteArray("\x07\x0f\x01\x05\x04", 5) << false;
    QTest::newRow("a node without a string") << QByteArray("\x03\x0f\x01\x05\x01", 5) << false;
}

void TestSystemStatusNetwork::ethernetProcessor()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, configured);

    ConfiguredNodeProcessorEthernet processor;
    // The processor receives a bare pointer without a length, so the record must hold all five
    // bytes.
    QCOMPARE(processor.isNodeConfigured(reinterpret_cast<const quint8 *>(record.constData())), configured);
    // Asked again, from what it keeps: the same.
    QCOMPARE(processor.isNodeConfigured(reinterpret_cast<const quint8 *>(record.constData())), configured);
}

void TestSystemStatusNetwork::panelNetworkProcessor_asksAboutTheFaultedNode()
{
    ConfiguredNodeProcessorLKSpeak processor;
    const quint8 fromLocalAboutThree[] = {2, 15, 1, 0, 3};
    const quint8 fromLocalAboutFour[] = {2, 15, 1, 0, 4};
    // Node 9 has no state in the scripted list, yet the answer is yes: the last byte, panel 1,
    // decides and not the reporting node in the first.
    const quint8 fromUnknownAboutOne[] = {9, 15, 1, 0, 1};
    QVERIFY(processor.isNodeConfigured(fromLocalAboutThree));
    QVERIFY(!processor.isNodeConfigured(fromLocalAboutFour));
    QVERIFY(processor.isNodeConfigured(fromUnknownAboutOne));
}

void TestSystemStatusNetwork::notResponding_data()
{
    QTest::addColumn<bool>("panelNetwork");
    QTest::addColumn<QVector<EventData>>("log");
    QTest::addColumn<QStringList>("rows");

    // Faults of panels 3 and 4 reported by this panel (2), newest first;
    // panel 4 is not configured.
    QTest::newRow("panel network") << true
                                   << QVector<EventData>{nodeFault(10, 2, 0, 3), nodeFault(11, 2, 0, 4),
                                                         nodeFault(12, 2, 0, 1)}
                                   << QStringList{"2/15/1/0/1 _PANEL_NODE_STATUSINFO 1",
                                                  "2/15/1/0/3 _PANEL_NODE_STATUSINFO 3"};
    // Status 0x05 has the restored bit set, which drops the first fault; the second has address 5
    // and so belongs to the Ethernet list.
    QTest::newRow("panel network: restored and Ethernet faults left out")
        << true << QVector<EventData>{nodeFault(10, 2, 0, 3, 0x05), nodeFault(11, 7, 5, 1)} << QStringList();
    // Of "0110", node 2 is set, node 6 is past the end and node 0 is cleared, which leaves one row
    // of three faults.
    QTest::newRow("Ethernet: past the node's string not listed")
        << false << QVector<EventData>{nodeFault(10, 7, 5, 2), nodeFault(11, 7, 5, 6), nodeFault(12, 7, 5, 0)}
        << QStringList{"7/15/1/5/2 Boiler house"};
    QTest::newRow("wrapped window, bracketed")
        << false
        << QVector<EventData>{EventFixtures::fireReset(65530, 2), nodeFault(65534, 7, 5, 1), nodeFault(1, 7, 5, 2)}
        << QStringList{"7/15/1/5/1 _UNKNOWN_POINT_REGION_NAME_LISTITEM", "7/15/1/5/2 Boiler house"};
}

void TestSystemStatusNetwork::notResponding()
{
    QFETCH(bool, panelNetwork);
    QFETCH(QVector<EventData>, log);
    QFETCH(QStringList, rows);

    writeLog(log);
    CountModel faults;
    QAbstractItemModelTester tester(&faults, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reported(&faults, &CountModel::countResult);
    SystemStatusNWCfgEventLogModel source(&faults);
    // Type 0 selects the panel network and 1 Ethernet; the choice has to match the flag given to
    // refresh() below.
    source.selectNodeProcessor(panelNetwork ? 0 : 1);
    // Any other type keeps the choice.
    source.selectNodeProcessor(2);
    source.refresh(panelNetwork);
    QCOMPARE(nodeRows(faults), rows);
    QCOMPARE(lastCount(reported), QString::number(rows.size()));
    // The panel type shown must be the name for the node the fault is about, read from role 35,
    // not for the one that reported it.
    for (int row = 0; row < faults.rowCount(); ++row)
        QCOMPARE(faults.index(row, 0).data(PanelTypeRole).toString(),
                 PanelConfiguration::instance()->panelTypeName(quint8(faults.index(row, 0).data(35).toInt()), 1));
}

void TestSystemStatusNetwork::notResponding_beforeANetworkIsChosenListsNothing()
{
    writeLog({nodeFault(10, 2, 0, 3)});
    CountModel faults;
    // A row left from before shows that refresh() empties the list rather than leaving it alone.
    faults.appendRow(new QStandardItem(QStringLiteral("stale")));
    QSignalSpy reported(&faults, &CountModel::countResult);
    SystemStatusNWCfgEventLogModel source(&faults);
    source.refresh(true);
    QCOMPARE(faults.rowCount(), 0);
    QCOMPARE(lastCount(reported), QStringLiteral("0"));
}

void TestSystemStatusNetwork::notResponding_failingStatementKeepsTheList()
{
    writeLog({nodeFault(10, 2, 0, 3)});
    CountModel faults;
    SystemStatusNWCfgEventLogModel source(&faults);
    source.selectNodeProcessor(0);
    source.refresh(true);
    QCOMPARE(faults.rowCount(), 1);
    // Made after the first refresh, so it would count only a report from the failing one.
    QSignalSpy reported(&faults, &CountModel::countResult);
    // Without its table the next query fails; the old row must then stay and no count be sent,
    // since an empty list would read as no faults.
    EL_EventLogDBbase::instance()->execStatement(QStringLiteral("DROP TABLE EventLog"));
    source.refresh(true);
    QCOMPARE(faults.rowCount(), 1);
    QCOMPARE(reported.count(), 0);
}

// Runs on a QCoreApplication, so no display is needed. The .moc include that follows is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSystemStatusNetwork)
#include "tst_systemstatusnetwork.moc"
