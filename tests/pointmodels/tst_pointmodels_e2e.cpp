/*
 * Each test gets a fresh link from init() and gives up the engine's singletons in cleanup(). A
 * test notes the length of the emulator's log, acts through the client, a model or an emulator
 * command, and waits for log lines from that position on, so that earlier traffic cannot satisfy
 * the wait. Only then does it compare what the models show with fixed values, point maps or
 * counters. Tests that need the site configuration call receiveTheSite() first and return if it
 * failed.
 */
#include "SameThreadLink.h"
#include "core/BucketMaster.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/SC_PageHandlerTable.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "pointmodels/WalkTestSummaryModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

// The engine's protocol client and the point models in this process, the
// controller emulator at the other end of a loopback link: the requests the
// models make reach the emulator, and its answers fill the models. The
// emulator's demo site: panel 1 has loops 1 to 4.

namespace {

// Milliseconds, as the QTRY macros take them. It is an upper bound: they go on as soon as their
// condition holds.
constexpr int Timeout = 30000;
constexpr quint8 Panel = 1;

int countBits(const QBitArray &bits)
{
    return bits.count(true);
}

// The points of panel 1's loops set in one point map.
int pointsInMap(int page)
{
    // Only channels of kind 12 and number 0 are summed, the same form as the tests' own
    // addPoint(12, 2, 0, ...). Points on other channels would not be counted.
    int count = 0;
    for (quint8 loop = 1; loop <= 4; ++loop) {
        count += countBits(PointDataMapsConfiguration::instance()->channelPoints(page, Panel, 12, 0, loop));
    }
    return count;
}

// Each row as loop/point.
QStringList pointsOf(const QAbstractItemModel &list)
{
    // Role 38 gives the loop and role 35 the point, so point 3 of loop 2 becomes "2/3". The rows
    // keep their order, so comparing two lists compares the order as well. A role without a number
    // would show as 0.
    QStringList points;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row, 0);
        points << QStringLiteral("%1/%2").arg(index.data(38).toInt()).arg(index.data(35).toInt());
    }
    return points;
}

} // namespace

class tst_PointModelsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, then init() and cleanup() around each test slot, in the
    // order in which the slots are declared.
    void initTestCase();
    void init();
    void cleanup();

    void disabledPointValuesAreAskedOnceAndShown();
    void disabledPointsAreListed();
    void networkRefreshAsksAllNodesThenThisOne();
    void walkTestFillsTheSummary();

private:
    // The emulator's site configuration, held in full by the engine, which
    // stands on the site's network as panel 1.
    void receiveTheSite();
    // Counts the log lines from index "from" on that begin with "start". Unlike waitForLine() it
    // does not wait, so call it when the expected traffic has already come in.
    int countLines(const QString &start, int from) const;

    QTemporaryDir m_directory;
    // Made anew by init() for each test, so line indexes taken in one test mean nothing in the
    // next.
    std::unique_ptr<SameThreadLink> m_link;
};

void tst_PointModelsEndToEnd::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_PointModelsEndToEnd::init()
{
    m_link = std::make_unique<SameThreadLink>();
    SyncClient *client = SyncClient::instance();
    // No point disabled before the test disables its own.
    QVERIFY(m_link->connect({QStringLiteral("--empty-log")}));
    m_link->controller().command(QStringLiteral("layout 1"));
    // The connection's engine configuration named the older layout; the
    // engine here speaks the newer one with the emulator from now on.
    QVERIFY(m_link->waitForLine(QStringLiteral("ack engine-configuration status=0"), 0) >= 0);
    TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
    // An answered heartbeat shows that both ends understand each other in the new layout before a
    // test sends anything.
    QVERIFY(m_link->heartbeatAnswered());
    QTRY_VERIFY_WITH_TIMEOUT(client->isLinkUp(), Timeout);
}

void tst_PointModelsEndToEnd::cleanup()
{
    // The link goes first, while the client at its end still exists. Destroying the singletons
    // makes the next instance() call start without the finished test's state. The settings in
    // TeskGlobalConfig are not reset here.
    m_link.reset();
    LkNetworkStats::destroyInstance();
    SyncClient::destroyInstance();
    BucketMaster::destroyInstance();
    PanelCounters::instance()->clear();
}

int tst_PointModelsEndToEnd::countLines(const QString &start, int from) const
{
    const QStringList lines = m_link->controller().lines();
    int count = 0;
    for (int i = from; i < lines.size(); ++i)
        count += lines.at(i).startsWith(start);
    return count;
}

void tst_PointModelsEndToEnd::receiveTheSite()
{
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    QVERIFY(m_link->receiveSite(Panel));
}

void tst_PointModelsEndToEnd::disabledPointsAreListed()
{
    receiveTheSite();
    // A failed QVERIFY inside receiveTheSite() returns from that function only. Without this check
    // the test would run on without a site.
    if (QTest::currentTestFailed())
        return;
    DisablementsModel list;
    // Attached before the first fill, the tester checks the model's signals against its contents
    // at each change and reports a mismatch as a failure of this test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // 255 in place of a zone lists the points whatever their zone. A real zone is passed further
    // down.
    list.fillDisabledPoints(Panel, 255);
    QCOMPARE(list.rowCount(), 0);

    // Two inputs and an output of loop 2.
    SC_PointsIndividual points;
    points.setPanel(Panel);
    for (quint8 point = 1; point <= 3; ++point)
        points.addPoint(12, 2, 0, point);
    const int from = m_link->controller().lineCount();
    SyncClient::instance()->sendDisablePoints(2, DISABLEMENT_DISABLE, points, 0);
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1 kind=2 entries=3 changed=3"), from)
            >= 0);
    // Both pages are searched from the same index, so they may be acknowledged in either order.
    // The space after "panel=1" keeps a panel such as 12 from matching. The list is filled only
    // after both, when the engine has received the new state.
    QVERIFY(m_link->waitForLine(QStringLiteral("ack page=14 panel=1 "), from) >= 0);
    QVERIFY(m_link->waitForLine(QStringLiteral("ack page=15 panel=1 "), from) >= 0);

    // Created after the first, empty fill, so the one signal expected below belongs to the second
    // fill alone.
    QSignalSpy counts(&list, &CountModel::countResult);
    list.fillDisabledPoints(Panel, 255);
    const QStringList disabled{"2/1", "2/2", "2/3"};
    QCOMPARE(pointsOf(list), disabled);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toString(), QStringLiteral("3"));
    // The points' own zone lists them as well; no other panel has any.
    const quint8 zone = quint8(list.index(0, 0).data(34).toInt());
    list.fillDisabledPoints(Panel, zone);
    QCOMPARE(pointsOf(list), disabled);
    list.fillDisabledPoints(quint8(Panel + 1), 255);
    QCOMPARE(list.rowCount(), 0);
}

void tst_PointModelsEndToEnd::disabledPointValuesAreAskedOnceAndShown()
{
    // This test does without receiveTheSite(), because it adds the rows to the model itself.
    SC_PointsIndividual points;
    points.setPanel(Panel);
    for (quint8 point = 1; point <= 3; ++point)
        points.addPoint(12, 2, 0, point);
    int from = m_link->controller().lineCount();
    SyncClient::instance()->sendDisablePoints(2, DISABLEMENT_DISABLE, points, 0);
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1 kind=2 entries=3"), from) >= 0);

    DisablementsAndStatusModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ChannelAddress loop2(12, 2, 0);
    // Rows 0 to 2 hold points 1 to 3, so row 1, used below, is point 2, the one named in the
    // expected request.
    for (quint8 point = 1; point <= 3; ++point) {
        const PointAddressKey record(point, 5, 5, 0x03, 0x01, 251);
        list.addPoint(Panel, &loop2, &record);
    }
    QSignalSpy updated(&list, &DisablementsAndStatusModel::updatedPointValueModel);
    // Taken again so that the lines of the disabling above stay out of the count of requests.
    from = m_link->controller().lineCount();
    // Two looks at the same row with no wait between them. The second must not lead to a request
    // of its own while the first is unanswered.
    list.uiItemChangedUpdate(list.index(1, 0));
    list.uiItemChangedUpdate(list.index(1, 0));
    const QString request = QStringLiteral("point-information panel=1 kind=12 address=2 number=0 point=2");
    QVERIFY(m_link->waitForLine(request, from) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, Timeout);
    // Counted after the answer has come in, so that an unwanted second request has had time to
    // reach the log.
    QCOMPARE(countLines(QStringLiteral("point-information"), from), 1);
    const QModelIndex row = list.index(1, 0);
    QCOMPARE(row.data(81).toString(), QStringLiteral("_NORMAL_POINTVALUE"));
    QCOMPARE(row.data(82).toString(), QString());
    QCOMPARE(row.data(83).toString(), QStringLiteral("_DISABLED_POINTVALUE"));
    // A detector: no output to be in a state or disabled.
    QCOMPARE(row.data(79).toString(), QString());
    QCOMPARE(row.data(77).toString(), QStringLiteral("_NOT_OUTPUT_POINTVALUE"));
    QCOMPARE(row.data(78).toString(), QString());
    // Nobody looked at row 0, so it still shows the placeholder although row 1 has its values.
    QCOMPARE(list.index(0, 0).data(81).toString(), QStringLiteral("-"));

    // The next look asks again.
    list.uiItemChangedUpdate(list.index(1, 0));
    // Both the spy and "from" date from before the first look, so the totals are now 2: one from
    // the double look and one from this look.
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, Timeout);
    QCOMPARE(countLines(QStringLiteral("point-information"), from), 2);
}

void tst_PointModelsEndToEnd::networkRefreshAsksAllNodesThenThisOne()
{
    TeskGlobalConfig::instance()->setNetworkNodeNumber(Panel);
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    LkNetworkStats *stats = LkNetworkStats::instance();
    // Supplies the client's link state as the answer to whether Ethernet is connected, before the
    // refresh is switched on.
    stats->setEthernetConnectedQuery([] { return SyncClient::instance()->isLinkUp(); });
    QSignalSpy updated(stats, &LkNetworkStats::nodeUpdated);
    const int from = m_link->controller().lineCount();
    stats->toggleRefresh();
    const int all = m_link->waitForLine(QStringLiteral("network-fault node=255 kind=5"), from);
    QVERIFY(all >= 0);
    // Searching from the line after the first match also fixes the order: node 255, meaning all
    // nodes, comes before node 0, meaning this one.
    QVERIFY(m_link->waitForLine(QStringLiteral("network-fault node=0 kind=5"), all + 1) >= 0);
    // The value reads "-" until statistics have arrived. The log shows only that the request was
    // received, so the answer has to be polled for.
    QTRY_VERIFY_WITH_TIMEOUT(stats->statValue(Panel, 0) != QVariant(QStringLiteral("-")), Timeout);
    QVERIFY(stats->statValue(Panel, 0).toULongLong() > 0);
    QCOMPARE(stats->statValue(Panel, 18), QVariant(0));
    QCOMPARE(stats->nodeFlag(Panel, 0x7F), 0);
    // The call is a toggle, so this second one switches the refresh off again.
    stats->toggleRefresh();
}

void tst_PointModelsEndToEnd::walkTestFillsTheSummary()
{
    receiveTheSite();
    if (QTest::currentTestFailed())
        return;
    int from = m_link->controller().lineCount();
    // The numbers are panel, status and zone: "1 2 5" is logged as panel=1 status=2 zone=5.
    m_link->controller().command(QStringLiteral("walktest 1 2 5"));
    QVERIFY(m_link->waitForLine(QStringLiteral("walk-test panel=1 status=2 zone=5"), from) >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(WalkTestHandler::instance()->summary(Panel).isActive(), Timeout);
    QVERIFY(m_link->waitForLine(QStringLiteral("ack page=25 panel=1 "), from) >= 0);

    const WalkTestSummary &summary = WalkTestHandler::instance()->summary(Panel);
    // Rules out that the comparisons below succeed as 0 against 0. Map 23 holds the points under
    // test, and map 25 those tested successfully.
    QVERIFY(summary.counter1() > 0);
    QCOMPARE(pointsInMap(23), int(summary.counter1()));
    QCOMPARE(pointsInMap(25), int(summary.counter5()));
    QCOMPARE(pointsInMap(24), int(summary.counter3()));

    WalkTestSummaryModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.addSummaryRow(Panel, false);
    QCOMPARE(list.rowCount(), 1);
    const QModelIndex row = list.index(0, 0);
    QCOMPARE(row.data(WalkTestSummaryModel::ModeRole).toString(), QStringLiteral("_ZONE_ALARM_INPUTS_INFOTEXT"));
    QCOMPARE(row.data(WalkTestSummaryModel::LocationRole).toString(), QStringLiteral("_ZONE_SUMMARYINFO 5"));
    // Five decimal digits filled with zeros: a count of 12 would read "00012".
    QCOMPARE(row.data(WalkTestSummaryModel::DevicesInTestRole).toString(),
             QStringLiteral("%1").arg(summary.counter1(), 5, 10, QLatin1Char('0')));
    QCOMPARE(row.data(WalkTestSummaryModel::ZonesInTestRole).toString(), QStringLiteral("00001"));

    // The points under test split by their result.
    WalkTestPointsModel successful(WalkTestPointsModel::SuccessfulPoints);
    WalkTestPointsModel unfinished(WalkTestPointsModel::UnfinishedOrFailedPoints);
    QAbstractItemModelTester successfulTester(&successful, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester unfinishedTester(&unfinished, QAbstractItemModelTester::FailureReportingMode::QtTest);
    successful.updateForWalkTest(Panel);
    unfinished.updateForWalkTest(Panel);
    // Both lists need rows, or the split below would be proved for one side only.
    QVERIFY(successful.rowCount() > 0);
    QVERIFY(unfinished.rowCount() > 0);
    QCOMPARE(successful.rowCount(), int(summary.counter5()));
    QCOMPARE(successful.rowCount() + unfinished.rowCount(), int(summary.counter1()));
    // Role 33 is the panel and role 34 the zone, here the 5 given to the walktest command.
    for (const WalkTestPointsModel *points : {&successful, &unfinished}) {
        for (int r = 0; r < points->rowCount(); ++r) {
            QCOMPARE(points->index(r, 0).data(33).toInt(), int(Panel));
            QCOMPARE(points->index(r, 0).data(34).toInt(), 5);
        }
    }
    const QStringList successfulPoints = pointsOf(successful);
    // The sum above would still be right if one point stood in both lists and another in neither.
    // This check excludes that.
    for (const QString &point : pointsOf(unfinished))
        QVERIFY2(!successfulPoints.contains(point), qPrintable(point));

    // The walk test stops.
    from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("walktest 1 0 5"));
    QVERIFY(m_link->waitForLine(QStringLiteral("ack page=25 panel=1 "), from) >= 0);
    QVERIFY(!WalkTestHandler::instance()->summary(Panel).isActive());
    QCOMPARE(pointsInMap(23), 0);
    // This row is added below the first one, hence index 1. It shows the mode of the walk test
    // that has just ended.
    list.addSummaryRow(Panel, true);
    QCOMPARE(list.index(1, 0).data(WalkTestSummaryModel::PreviousModeRole).toString(),
             QStringLiteral("_ZONE_ALARM_INPUTS_INFOTEXT"));
    successful.updateForWalkTest(Panel);
    unfinished.updateForWalkTest(Panel);
    QCOMPARE(successful.rowCount(), 0);
    QCOMPARE(unfinished.rowCount(), 0);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_PointModelsEndToEnd)
#include "tst_pointmodels_e2e.moc"
