/*
 * Exercises the walk-test models against scripted panel data. Most tests report a walk test to the
 * WalkTestHandler singleton, build a summary or point list on it and read the rows back by role;
 * the report has to come first, because the handler's state decides which rows a list gets. The
 * point lists also need the points from ScriptedSite and the walk-test pages in the point data
 * maps. The last test sorts a plain item model through the zone-and-point proxy.
 */
#include "ScriptedSite.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/WTZonePointSortProxyModel.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "pointmodels/WalkTestSummaryModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

using Counters = WalkTestSummary::Counters;

// Takes status before zoneSelector, while updateSummary() wants them the other way round; both are
// plain numbers, so a swap would compile unnoticed. The zone bits are left empty, so a test that
// needs them calls the handler itself.
void report(quint8 node, int status, quint8 zoneSelector, quint8 groupMask, const Counters &counters = {},
            int extraValue = 0)
{
    WalkTestHandler::instance()->updateSummary(node, zoneSelector, status, groupMask, counters, QBitArray(),
                                               extraValue);
}

QVariant role(const QAbstractItemModel &list, int row, int role)
{
    return list.index(row, 0).data(role);
}

QList<int> nodesOf(const QAbstractItemModel &list)
{
    QList<int> nodes;
    for (int row = 0; row < list.rowCount(); ++row)
        nodes << role(list, row, WalkTestSummaryModel::NodeRole).toInt();
    return nodes;
}

// Relies on the enum values from LocationRole to CurrentlyActiveRole being consecutive. They give
// eight texts: the location followed by seven counts.
QStringList progressOf(const QAbstractItemModel &list, int row)
{
    QStringList values;
    for (int r = WalkTestSummaryModel::LocationRole; r <= WalkTestSummaryModel::CurrentlyActiveRole; ++r)
        values << role(list, row, r).toString();
    return values;
}

// Node 2's loop 1: inputs and outputs in and out of a walk test. In the
// point maps, 23 marks the points under test, 24 those seen active and 25
// those tested successfully.
struct WalkTestPoint
{
    quint8 point;
    quint8 zone;
    quint8 attributes;
    QList<int> pages;
};

// Differs from the panel number 3 that the tests using it configure, so the walk test runs on
// another panel.
constexpr quint8 Node = 2;
const ChannelAddress WalkTestLoop(12, 1, 0);

void scriptWalkTest()
{
    // Points are added in this order, which is also the order the result lists are expected in.
    const QList<WalkTestPoint> points{
        {1, 1, 0x02, {23, 24, 25}}, // successful
        {2, 1, 0x02, {23}}, // not yet active
        {3, 2, 0x02, {23, 25}}, // successful
        {4, 5, 0x02, {23}}, // not yet active
        {5, 1, 0x04, {23, 25}}, // a successful output
        {6, 1, 0x04, {23}}, // an output not yet active
        {7, 1, 0x02, {}}, // not under test
        {8, 1, 0x02, {23, 24}}, // active, not yet restored
        {9, 250, 0x02, {23}}, // in a zone a list cannot name
    };
    // setChannelPoints() takes a page's bits for a whole channel, so they are gathered per page
    // first and each page is written once.
    QHash<int, QBitArray> maps;
    for (const WalkTestPoint &p : points) {
        ScriptedSite::addPoint(Node, WalkTestLoop, ScriptedSite::record(p.point, p.zone, 5, p.attributes));
        for (int page : p.pages) {
            // Creates the array at the page's first point. Later calls find the size already right
            // and keep the bits set so far.
            maps[page].resize(256);
            maps[page].setBit(p.point);
        }
    }
    for (auto map = maps.cbegin(); map != maps.cend(); ++map)
        PointDataMapsConfiguration::instance()->setChannelPoints(map.key(), Node, WalkTestLoop, map.value());
}

QList<int> pointsOf(const QAbstractItemModel &list)
{
    QList<int> points;
    for (int row = 0; row < list.rowCount(); ++row)
        points << role(list, row, 35).toInt();
    return points;
}

// One dash for each value progressOf() returns. Where only the location is known, a copy gets its
// first entry replaced.
const QStringList NoProgress{"-", "-", "-", "-", "-", "-", "-", "-"};

} // namespace

// The walk-test summary of the panels, the result lists of one panel's
// walk test and their zone-and-point order.
class tst_WalkTestModels final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void modeText_data();
    void modeText();
    void previousModeOfAStoppedWalkTest();
    void allOutputsShowNoCounts_data();
    void allOutputsShowNoCounts();
    void countsHaveFiveDigits();
    void noWalkTestShowsNothing();
    void panelTitle();
    void locationText_data();
    void locationText();
    void fillPanels();
    void summaryRoleNames();

    void pointRows();
    void updateForWalkTest_data();
    void updateForWalkTest();
    void updateForWalkTestOfAnotherNode();
    void resultTitle_data();
    void resultTitle();
    void proxyOrdersByZoneThenPoint();
};

void tst_WalkTestModels::init()
{
    // The handler and the configuration are singletons: a node selected by fillPanels() or logical
    // zones switched on by locationText() would otherwise reach into the next test.
    ScriptedSite::reset();
    WalkTestHandler::instance()->reset();
    WalkTestHandler::instance()->setSelectedNode(WalkTestHandler::NoNode);
    TeskGlobalConfig::instance()->setLogicalZones(false);
}

void tst_WalkTestModels::modeText_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("zoneSelector");
    QTest::addColumn<int>("groupMask");
    QTest::addColumn<QString>("mode");
    // Selectors 3, 7 and 240 name one zone and give the _ZONE_ texts; 252 (a zone list) and 255
    // (all zones) give the plain ones, and 254 gives a dash.
    QTest::newRow("zone 7, call points") << 2 << 7 << 8 << "_ZONE_ALARM_CALLPOINT_INFOTEXT";
    QTest::newRow("zone list, call points") << 2 << 252 << 8 << "_ALARM_CALLPOINT_INFOTEXT";
    // The mask adds up the input groups: 2 non-alarm inputs, 4 alarm contacts, 8 call points, 16
    // detectors. So 6 = 2 + 4 reads as inputs and 12 = 4 + 8 as alarm inputs.
    QTest::newRow("zone 7, mask 6") << 2 << 7 << 6 << "_ZONE_INPUTS_INFOTEXT";
    QTest::newRow("zone list, mask 6") << 2 << 252 << 6 << "_INPUTS_INFOTEXT";
    QTest::newRow("zone 7, mask 12") << 2 << 7 << 12 << "_ZONE_ALARM_INPUTS_INFOTEXT";
    QTest::newRow("zone list, mask 12") << 2 << 252 << 12 << "_ALARM_INPUTS_INFOTEXT";
    QTest::newRow("no zones") << 2 << 254 << 8 << "-";
    QTest::newRow("all zones, call points") << 2 << 255 << 8 << "_ALARM_CALLPOINT_INFOTEXT";
    QTest::newRow("all zones, mask 6") << 2 << 255 << 6 << "_INPUTS_INFOTEXT";
    QTest::newRow("zone 0, mask 1") << 4 << 0 << 1 << "-";
    QTest::newRow("zone 240, non-alarm inputs") << 2 << 240 << 2 << "_ZONE_NON_ALARM_INPUT_INFOTEXT";
    QTest::newRow("zone list, alarm contacts") << 5 << 252 << 4 << "_ALARM_CONTACT_INFOTEXT";
    QTest::newRow("zone 3, detectors") << 2 << 3 << 16 << "_ZONE_ALARM_DETECTOR_INFOTEXT";
    QTest::newRow("zone 241") << 2 << 241 << 8 << "";
    // An empty mask outweighs the status: status 1 with mask 8 reads as all outputs, with mask 0
    // as no active walk test.
    QTest::newRow("no group") << 2 << 7 << 0 << "_NO_ACTIVE_WALKTEST_INFOTEXT";
    QTest::newRow("all outputs") << 1 << 7 << 8 << "_ALL_OUTPUTS_INFOTEXT";
    QTest::newRow("all outputs, no group") << 1 << 7 << 0 << "_NO_ACTIVE_WALKTEST_INFOTEXT";
    QTest::newRow("one device model") << 3 << 7 << 8 << "_DEVICE_MODEL_WALKTEST_INFOTEXT";
}

void tst_WalkTestModels::modeText()
{
    QFETCH(int, status);
    QFETCH(int, zoneSelector);
    QFETCH(int, groupMask);
    QFETCH(QString, mode);
    report(6, status, quint8(zoneSelector), quint8(groupMask));
    WalkTestSummaryModel list;
    QCOMPARE(list.modeText(6, false), mode);
    list.addSummaryRow(6, false);
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::ModeRole).toString(), mode);
    // Active follows the status and not the text: the row with status 2 and mask 0 reads as no
    // active walk test and is still active.
    QCOMPARE(role(list, 0, WalkTestSummaryModel::ActiveRole).toBool(), true);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::PreviousModeRole).toString(), QStringLiteral("-"));
}

void tst_WalkTestModels::previousModeOfAStoppedWalkTest()
{
    // The first report starts a walk test of zone 7 for call points, the second stops it with
    // status 0. The mode of the first must be remembered, since the second carries zone 9 and an
    // empty mask.
    report(6, 2, 7, 8, {3, 0, 2, 2, 1, 0});
    report(6, 0, 9, 0, {3, 0, 2, 2, 1, 0});
    WalkTestSummaryModel list;
    list.addSummaryRow(6, false);
    // With false, a node whose walk test has stopped gets no row; true admits it.
    QCOMPARE(list.rowCount(), 0);
    list.addSummaryRow(6, true);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::ModeRole).toString(), QStringLiteral("_NO_ACTIVE_WALKTEST_INFOTEXT"));
    QCOMPARE(role(list, 0, WalkTestSummaryModel::PreviousModeRole).toString(),
             QStringLiteral("_ZONE_ALARM_CALLPOINT_INFOTEXT"));
    QCOMPARE(role(list, 0, WalkTestSummaryModel::ActiveRole).toBool(), false);
    // The counts of the walk test that stopped, at the current zone selector.
    QCOMPARE(progressOf(list, 0),
             (QStringList{"_ZONE_SUMMARYINFO 9", "00003", "00000", "00000", "00002", "00002", "00001", "00000"}));
}

void tst_WalkTestModels::allOutputsShowNoCounts_data()
{
    QTest::addColumn<int>("extraValue");
    QTest::addColumn<QString>("location");
    QTest::newRow("location not yet known") << 1 << "-";
    QTest::newRow("location known") << 2 << "_ZONE_SUMMARYINFO 7";
}

void tst_WalkTestModels::allOutputsShowNoCounts()
{
    QFETCH(int, extraValue);
    QFETCH(QString, location);
    // Six different counts, none of them zero, so a count that slipped through would show instead
    // of its dash.
    report(4, 1, 7, 8, {1, 2, 3, 4, 5, 6}, extraValue);
    WalkTestSummaryModel list;
    list.addSummaryRow(4, false);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::ModeRole).toString(), QStringLiteral("_ALL_OUTPUTS_INFOTEXT"));
    QStringList expected = NoProgress;
    expected[0] = location;
    QCOMPARE(progressOf(list, 0), expected);
}

void tst_WalkTestModels::countsHaveFiveDigits()
{
    // 12345 and 65535 fill the five digits themselves, while 7 is padded to 00007. The 00001
    // expected below is not among these counters: it is the number of zones in test, which reads
    // 00000 once a walk test has stopped.
    report(4, 2, 7, 8, {0, 0, 7, 0, 12345, 65535});
    // Without counts given, a running walk test shows zeros and not dashes.
    report(5, 2, 8, 8);
    WalkTestSummaryModel list;
    list.addSummaryRow(4, false);
    list.addSummaryRow(5, false);
    QCOMPARE(progressOf(list, 0),
             (QStringList{"_ZONE_SUMMARYINFO 7", "00000", "00001", "00000", "00007", "00000", "12345", "65535"}));
    QCOMPARE(progressOf(list, 1),
             (QStringList{"_ZONE_SUMMARYINFO 8", "00000", "00001", "00000", "00000", "00000", "00000", "00000"}));
}

void tst_WalkTestModels::noWalkTestShowsNothing()
{
    WalkTestSummaryModel list;
    // Node 8 was not reported, yet true still adds a row for it, filled with dashes.
    list.addSummaryRow(8, true);
    QCOMPARE(progressOf(list, 0), NoProgress);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::PreviousModeRole).toString(), QStringLiteral("-"));
    QCOMPARE(role(list, 0, WalkTestSummaryModel::ModeRole).toString(), QStringLiteral("_NO_ACTIVE_WALKTEST_INFOTEXT"));
}

void tst_WalkTestModels::panelTitle()
{
    report(0, 2, 7, 8);
    report(12, 2, 7, 8);
    WalkTestSummaryModel list;
    list.addSummaryRow(0, false);
    list.addSummaryRow(12, false);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::PanelRole).toString(), QStringLiteral("-"));
    QCOMPARE(role(list, 1, WalkTestSummaryModel::PanelRole).toString(), QStringLiteral("_PANEL_SYSSTATUSTITLE 12"));
    QCOMPARE(role(list, 1, WalkTestSummaryModel::StartTimeRole).toDateTime(),
             WalkTestHandler::instance()->startTime(12));
    QVERIFY(role(list, 1, WalkTestSummaryModel::LastUpdatedRole).toDateTime().isValid());
}

void tst_WalkTestModels::locationText_data()
{
    QTest::addColumn<int>("zoneSelector");
    QTest::addColumn<QList<int>>("zoneList");
    QTest::addColumn<bool>("logicalZones");
    QTest::addColumn<QString>("location");
    const QList<int> none;
    QTest::newRow("zone 7") << 7 << none << false << "_ZONE_SUMMARYINFO 7";
    QTest::newRow("zone 0") << 0 << none << false << "_ZONE_SUMMARYINFO 0";
    QTest::newRow("zone list") << 252 << QList<int>{3, 9} << false << "_MULTI_ZONE_INFOTEXT";
    // A list with a single zone reads like that zone chosen directly. Zone 0 counts as a zone, but
    // 250 lies past the last one, so a list of it alone falls back to the text for several zones.
    QTest::newRow("zone list of one zone") << 252 << QList<int>{9} << false << "_ZONE_SUMMARYINFO 9";
    QTest::newRow("zone list of zone 0") << 252 << QList<int>{0} << false << "_ZONE_SUMMARYINFO 0";
    QTest::newRow("zone list without zones") << 252 << none << false << "_MULTI_ZONE_INFOTEXT";
    QTest::newRow("zone list of one number past the zones")
        << 252 << QList<int>{250} << false << "_MULTI_ZONE_INFOTEXT";
    QTest::newRow("all zones") << 255 << none << false << "_ALL_ZONES_INFOTEXT";
    QTest::newRow("all zones, logical zones on") << 255 << none << true << "_ALL_ZONES_INFOTEXT";
    QTest::newRow("no zones") << 254 << none << false << "-";
    QTest::newRow("zone 241") << 241 << none << false << "-";
}

// Where the node's walk test runs, as its summary row shows it beside the
// number of zones in test.
void tst_WalkTestModels::locationText()
{
    QFETCH(int, zoneSelector);
    QFETCH(QList<int>, zoneList);
    QFETCH(bool, logicalZones);
    QFETCH(QString, location);
    TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
    // 256 bits leave room for 250, which is past the zones but must still reach the model. With no
    // zones the array stays empty, as in report().
    QBitArray zones(zoneList.isEmpty() ? 0 : 256);
    for (int zone : zoneList)
        zones.setBit(zone);
    WalkTestHandler::instance()->updateSummary(3, quint8(zoneSelector), 2, 8, {}, zones, 0);
    WalkTestSummaryModel list;
    QCOMPARE(list.locationText(3, quint8(zoneSelector)), location);
    list.addSummaryRow(3, false);
    QCOMPARE(role(list, 0, WalkTestSummaryModel::LocationRole).toString(), location);
}

void tst_WalkTestModels::fillPanels()
{
    PanelConfiguration *panels = PanelConfiguration::instance();
    for (const quint8 panel : {0, 2, 5, 7, 9})
        panels->setPanelRecord(panel, PanelRecord());
    // Panel 9 does not answer: it is left out.
    QBitArray silent(10);
    // The bit number is a panel number here, not a point: page 134 on this channel of panel 0
    // lists the panels that do not answer.
    silent.setBit(9);
    PointDataMapsConfiguration::instance()->setChannelPoints(134, 0, ChannelAddress(15, 0, 1), silent);
    report(5, 2, 7, 8);
    report(7, 2, 7, 8);
    report(9, 2, 7, 8);
    WalkTestSummaryModel list;
    // Watches the signals of each refill and reports an inconsistent model as a test failure.
    // Declared after the list, so it is destroyed first.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // False keeps the panels with a running walk test, true adds the idle ones. Panel 9 is missing
    // from both although its walk test was reported.
    list.fillPanels(false);
    QCOMPARE(nodesOf(list), (QList<int>{5, 7}));
    list.fillPanels(true);
    QCOMPARE(nodesOf(list), (QList<int>{0, 2, 5, 7}));

    // The selected panel moves to the top and the rest keep their order: 0, 2, 5, 7 becomes 7, 0,
    // 2, 5.
    WalkTestHandler::instance()->setSelectedNode(7);
    list.fillPanels(true);
    QCOMPARE(nodesOf(list), (QList<int>{7, 0, 2, 5}));
    list.fillPanels(false);
    QCOMPARE(nodesOf(list), (QList<int>{7, 5}));

    // A selected panel without an active walk test is no selection.
    WalkTestHandler::instance()->setSelectedNode(2);
    list.fillPanels(true);
    QCOMPARE(nodesOf(list), (QList<int>{0, 2, 5, 7}));
}

void tst_WalkTestModels::summaryRoleNames()
{
    const WalkTestSummaryModel list;
    // roleNames() returns a hash whose keys come in no fixed order, so both sides are compared as
    // sets.
    const QList<int> roles = list.roleNames().keys();
    QSet<int> expected;
    for (int r = 122; r <= 131; ++r)
        expected << r;
    QCOMPARE(QSet<int>(roles.begin(), roles.end()), expected);
    QCOMPARE(QString::fromLatin1(list.metaObject()->className()), QStringLiteral("WalkTestSummaryModel"));
}

void tst_WalkTestModels::pointRows()
{
    WalkTestPointsModel list(WalkTestPointsModel::SuccessfulPoints);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ChannelAddress channel(0x0C, 2);
    const PointAddressKey record = ScriptedSite::record(17, 4);
    const PointAddressKey noZone = ScriptedSite::record(18, PointAddressKey::NoZone);
    list.addPoint(3, &channel, &record);
    list.addPoint(3, &channel, &noZone);
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(role(list, 0, 33).toInt(), 3);
    QCOMPARE(role(list, 0, 34).toInt(), 4);
    QCOMPARE(role(list, 0, 35).toInt(), 17);
    QCOMPARE(role(list, 0, 38).toInt(), 2);
    QVERIFY(role(list, 0, 58).toString().startsWith(QStringLiteral("004 ")));
    QCOMPARE(role(list, 1, 58).toString(), QStringLiteral("-"));
    QCOMPARE(role(list, 0, 60).toString(), QStringLiteral("-"));
    QVERIFY(!role(list, 0, 62).toString().isEmpty());
    QCOMPARE(role(list, 0, 43), QVariant());
    const QList<int> roles = list.roleNames().keys();
    // Roles 33, 34, 35 and 38 answer above but have no name, so they are reachable by number and
    // not by name from QML.
    QCOMPARE(QSet<int>(roles.begin(), roles.end()), (QSet<int>{58, 59, 60, 62}));
    QCOMPARE(QString::fromLatin1(list.metaObject()->className()), QStringLiteral("WalkTestPointsModel"));
}

void tst_WalkTestModels::updateForWalkTest_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("zoneSelector");
    QTest::addColumn<QList<int>>("zoneList");
    QTest::addColumn<int>("resultKind");
    QTest::addColumn<QList<int>>("points");
    const QList<int> none;
    // Zone 1 holds points 1, 2, 5, 6, 7 and 8. Successful needs pages 23 and 25, which leaves 1
    // and 5; point 5 is an output, and status 2 lists inputs. Hence {1}.
    QTest::newRow("zone 1, successful") << 2 << 1 << none << 0 << QList<int>{1};
    QTest::newRow("zone 1, unfinished") << 2 << 1 << none << 1 << QList<int>{2};
    QTest::newRow("all zones, successful") << 4 << 255 << none << 0 << QList<int>{1, 3};
    // Unfinished means in 23 but in neither 24 nor 25. Point 8, active but not yet restored, is
    // therefore in neither list. All zones includes point 9 in zone 250.
    QTest::newRow("all zones, unfinished") << 4 << 255 << none << 1 << QList<int>{2, 4, 9};
    // Setting bit 250 does not bring in point 9. Zone 5 gives point 4, and zone 2 has nothing
    // unfinished, as its point 3 was successful.
    QTest::newRow("listed zones, unfinished") << 2 << 252 << QList<int>{2, 5, 250} << 1 << QList<int>{4};
    QTest::newRow("listed zones, successful") << 2 << 252 << QList<int>{2, 5} << 0 << QList<int>{3};
    QTest::newRow("all outputs, successful") << 1 << 255 << none << 0 << QList<int>{5};
    QTest::newRow("all outputs, unfinished") << 1 << 255 << none << 1 << QList<int>{6};
    // For these statuses the list is empty for both kinds, although the maps still hold the
    // points.
    for (int kind : {0, 1}) {
        QTest::addRow("status 3, kind %d", kind) << 3 << 255 << none << kind << none;
        QTest::addRow("status 5, kind %d", kind) << 5 << 255 << none << kind << none;
        QTest::addRow("status 6, kind %d", kind) << 6 << 255 << none << kind << none;
        QTest::addRow("stopped, kind %d", kind) << 0 << 255 << none << kind << none;
    }
    QTest::newRow("no such result") << 2 << 255 << none << 2 << none;
}

// The points of the walk test's maps that its status and zones cover,
// by result, in the configuration's order.
void tst_WalkTestModels::updateForWalkTest()
{
    QFETCH(int, status);
    QFETCH(int, zoneSelector);
    QFETCH(QList<int>, zoneList);
    QFETCH(int, resultKind);
    QFETCH(QList<int>, points);
    TeskGlobalConfig::instance()->setPanelNumber(3);
    scriptWalkTest();
    QBitArray zones(256);
    for (int zone : zoneList)
        zones.setBit(zone);
    // A walk test of all zones first: the list is refilled, not added to.
    WalkTestHandler::instance()->updateSummary(Node, 255, 2, 8, {}, QBitArray(), 0);
    WalkTestPointsModel list(resultKind);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.updateForWalkTest(Node);
    WalkTestHandler::instance()->reset();
    WalkTestHandler::instance()->updateSummary(Node, quint8(zoneSelector), status, 8, {}, zones, 0);
    // Created after the first fill, so it records only the refill, which must not emit
    // countResult.
    QSignalSpy counts(&list, &CountModel::countResult);
    list.updateForWalkTest(Node);
    QCOMPARE(pointsOf(list), points);
    QCOMPARE(counts.count(), 0);
    for (int row = 0; row < list.rowCount(); ++row)
        QCOMPARE(role(list, row, 33).toInt(), int(Node));
}

void tst_WalkTestModels::updateForWalkTestOfAnotherNode()
{
    TeskGlobalConfig::instance()->setPanelNumber(3);
    scriptWalkTest();
    WalkTestHandler::instance()->updateSummary(Node, 255, 2, 8, {}, QBitArray(), 0);
    WalkTestPointsModel list(WalkTestPointsModel::SuccessfulPoints);
    // Panel 3 has no walk test, so nothing is listed even though node 2's is running and has
    // points in the maps.
    list.updateForWalkTest(Node + 1);
    QCOMPARE(list.rowCount(), 0);
    list.updateForWalkTest(Node);
    QCOMPARE(pointsOf(list), (QList<int>{1, 3}));
}

void tst_WalkTestModels::resultTitle_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("successful") << 0 << "_WALKTEST_SUCCESSFUL_POINTS_80_CHAR";
    QTest::newRow("unfinished or failed") << 1 << "_WALKTEST_UNFINISHED_FAILED_POINTS_80_CHAR";
    QTest::newRow("other") << 2 << "";
}

void tst_WalkTestModels::resultTitle()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    const WalkTestPointsModel list(kind);
    QCOMPARE(list.resultTitle(), title);
}

void tst_WalkTestModels::proxyOrdersByZoneThenPoint()
{
    QStandardItemModel source;
    // The points of zone 3 arrive as 40, 1, 12 and must come out as 1, 12, 40. Zone 259 is 3 in 8
    // bits (259 - 256), so its point 5 lands between 1 and 12, where comparing whole numbers would
    // put it last.
    const QList<QPair<int, int>> rows{{3, 40}, {3, 1}, {3, 12}, {2, 99}, {259, 5}, {1, 300}};
    for (const auto &row : rows) {
        auto *item = new QStandardItem;
        item->setData(row.first, 34);
        item->setData(row.second, 35);
        source.appendRow(item);
    }
    WTZonePointSortProxyModel proxy;
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setSourceModel(&source);
    // A sort proxy keeps the source order until sort() is called.
    proxy.sort(0);
    QList<QPair<int, int>> sorted;
    for (int row = 0; row < proxy.rowCount(); ++row)
        sorted << qMakePair(role(proxy, row, 34).toInt(), role(proxy, row, 35).toInt());
    // Zone 259 reads as zone 3 and point 300 as point 44: both count in 8 bits.
    QCOMPARE(sorted, (QList<QPair<int, int>>{{1, 300}, {2, 99}, {3, 1}, {259, 5}, {3, 12}, {3, 40}}));
}

QTEST_GUILESS_MAIN(tst_WalkTestModels)
#include "tst_walktestmodels.moc"
