/*
 * Checks the functions that fill a CountModel with point addresses and those that count a loop's
 * points, isolators and scan responses. Tests script point records and set bits in map pages, run
 * a function, and compare the addresses listed or the number returned. Records, map pages and the
 * local panel number live in shared objects, so init resets the site and registers the pages
 * before each data row. The local panel number matters as well, because it decides which panels
 * are walked.
 */
#include "PointListModel.h"
#include "ScriptedSite.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/PointDataMapWalker.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/TaskMapPages.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

constexpr int LoopScanBucket = 29;
constexpr int IsolatorsPage = 33;
constexpr int ActiveFirePage = 32;
constexpr quint8 ConfiguredInput = 0x03;
// Function bits can be combined: a point with both counts as a fire point and also has another
// function.
constexpr quint32 FireFunction = 0x4;
constexpr quint32 OtherFunction = 0x1;

using Factory = void (*)(CountModel *);

// Flags to be combined with |, where 0 stands for a configured point that is in neither map.
enum Maps : int { DisabledMap = 1, ForcedMap = 2 };

// A configured input on loop 1 of the panel, set in the disabled map (page
// 14), the forced map (140) or both.
void addPoint(quint8 panel, quint8 point, quint32 functions, int maps)
{
    ScriptedSite::addPoint(panel, ScriptedSite::loop(1), ScriptedSite::record(point, 1, 5, ConfiguredInput, functions));
    PointDataMapsConfiguration *pages = PointDataMapsConfiguration::instance();
    const ChannelAddress loop1 = ScriptedSite::loop(1);
    for (const int page : {DataMapPages::Disabled, DataMapPages::InputsForcedOn}) {
        const bool set = (page == DataMapPages::Disabled ? maps & DisabledMap : maps & ForcedMap) != 0;
        // The stored bits are read, changed at one position and written back, so points added
        // earlier on the same loop keep theirs.
        QBitArray bits = pages->channelPoints(page, panel, loop1.kind(), loop1.number(), loop1.address());
        bits.setBit(point, set);
        pages->setChannelPoints(page, panel, loop1, bits);
    }
}

// Returns the addresses in row order. The first part is the panel, the fourth the loop and the
// last the point, so 0/12/0/2/200 is point 200 on loop 2 of panel 0.
QStringList listed(Factory factory)
{
    PointListModel points;
    QAbstractItemModelTester tester(&points, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Rows left from before are cleared first.
    points.appendRow(new QStandardItem(QStringLiteral("stale")));
    factory(&points);
    return points.addresses();
}

} // namespace

Q_DECLARE_METATYPE(Factory)

class TestSystemStatusFactories final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pointLists_data();
    void pointLists();
    void disablements_walkThePanelsOfTheNetwork_data();
    void disablements_walkThePanelsOfTheNetwork();
    void pointDataMap_everySetPointInOrder();
    void walker_panelRange_data();
    void walker_panelRange();
    void countLoopPoints_realPhysicalPointsOfTheLoop();
    void countLoopIsolators_oneByte_data();
    void countLoopIsolators_oneByte();
    void loopResponseCounts_perScan_data();
    void loopResponseCounts_perScan();
};

void TestSystemStatusFactories::init()
{
    ScriptedSite::reset();
    // Pages are registered before a test writes to them. Page 99 is not among them, which the
    // check of an unregistered page relies on.
    for (const int page : {int(DataMapPages::Disabled), int(DataMapPages::InputsForcedOn),
                           int(DataMapPages::DisabledForced), ActiveFirePage, IsolatorsPage})
        PointDataMapsConfiguration::instance()->addMapPage(page);
}

// Points 1 to 6 of panel 0: fire disabled and forced, fire forced, other
// disabled and forced, other forced, fire-and-other forced, fire-and-other
// disabled and forced.
void TestSystemStatusFactories::pointLists_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QStringList>("points");

    // A disabled list wants both bits: points 1 and 6 are disabled and forced, while point 7,
    // disabled alone, is left out.
    QTest::newRow("fire, disabled") << Factory(fillFireDisableMapModel) << QStringList{"0/12/0/1/1", "0/12/0/1/6"};
    // A forced list takes points that are forced but not disabled, so 2 and 5 appear and 1 and 6
    // do not.
    QTest::newRow("fire, forced") << Factory(fillFireForceMapModel) << QStringList{"0/12/0/1/2", "0/12/0/1/5"};
    // Point 6 is in both maps and has another function, but its fire bit keeps it off this list.
    QTest::newRow("non-fire, disabled: never a fire point")
        << Factory(fillNonFireDisableMapModel) << QStringList{"0/12/0/1/3"};
    // Forced points are sorted less strictly: point 5 has both functions and appears on the fire
    // list and on this one.
    QTest::newRow("non-fire, forced: a fire point with another function too")
        << Factory(fillNonFireForceMapModel) << QStringList{"0/12/0/1/4", "0/12/0/1/5"};
}

void TestSystemStatusFactories::pointLists()
{
    QFETCH(Factory, factory);
    QFETCH(QStringList, points);

    addPoint(0, 1, FireFunction, DisabledMap | ForcedMap);
    addPoint(0, 2, FireFunction, ForcedMap);
    addPoint(0, 3, OtherFunction, DisabledMap | ForcedMap);
    addPoint(0, 4, OtherFunction, ForcedMap);
    addPoint(0, 5, FireFunction | OtherFunction, ForcedMap);
    addPoint(0, 6, FireFunction | OtherFunction, DisabledMap | ForcedMap);
    // Disabled alone: on no disable-map or force-map list.
    addPoint(0, 7, FireFunction | OtherFunction, DisabledMap);
    QCOMPARE(listed(factory), points);
}

void TestSystemStatusFactories::disablements_walkThePanelsOfTheNetwork_data()
{
    QTest::addColumn<quint8>("localPanel");
    QTest::addColumn<QStringList>("points");

    QTest::newRow("on no network: panel 0 only") << quint8(0) << QStringList{"0/12/0/1/1"};
    // Panel 0 has a disabled point as well, but it is not listed once the local panel number is
    // above 0.
    QTest::newRow("on a network: panels 1 to 99") << quint8(3) << QStringList{"1/12/0/1/1", "7/12/0/1/2"};
}

void TestSystemStatusFactories::disablements_walkThePanelsOfTheNetwork()
{
    QFETCH(quint8, localPanel);
    QFETCH(QStringList, points);

    // Panel 7 has point 2 disabled and the others point 1, so a walk that reused one panel's bits
    // for another would give wrong addresses.
    for (const quint8 panel : {0, 1, 7}) {
        addPoint(panel, 1, OtherFunction, panel == 7 ? 0 : DisabledMap);
        addPoint(panel, 2, OtherFunction, panel == 7 ? DisabledMap : 0);
    }
    TeskGlobalConfig::instance()->setPanelNumber(localPanel);
    PointListModel model;
    QSignalSpy reported(&model, &CountModel::countResult);
    // Fills a model of its own inside listed, so the spy on this model sees just the one report of
    // the call that follows.
    QCOMPARE(listed(fillDisablementsModel), points);
    fillDisablementsModel(&model);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.first().first().toString(), QString::number(points.size()));
}

void TestSystemStatusFactories::pointDataMap_everySetPointInOrder()
{
    // Loops and points are given out of order and must come back ascending, loop first and then
    // point. Points 0 and 255 are the two ends of a 256-point map.
    ScriptedSite::setLoopMap(ActiveFirePage, 0, 2, {200, 3});
    ScriptedSite::setLoopMap(ActiveFirePage, 0, 1, {255, 0});
    PointListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reported(&model, &CountModel::countResult);
    fillPointDataMapModel(&model, ActiveFirePage);
    QCOMPARE(model.addresses(), QStringList({"0/12/0/1/0", "0/12/0/1/255", "0/12/0/2/3", "0/12/0/2/200"}));
    QCOMPARE(reported.last().first().toString(), QStringLiteral("4"));

    // A page nobody registered: empty, and the count says so.
    fillPointDataMapModel(&model, 99);
    // The second fill also has to remove the four rows left by the first.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reported.last().first().toString(), QStringLiteral("0"));
}

void TestSystemStatusFactories::walker_panelRange_data()
{
    QTest::addColumn<quint8>("localPanel");
    QTest::addColumn<quint8>("argument");
    QTest::addColumn<quint8>("first");
    QTest::addColumn<quint8>("last");

    QTest::newRow("on no network") << quint8(0) << quint8(255) << quint8(0) << quint8(0);
    QTest::newRow("one panel") << quint8(3) << quint8(42) << quint8(42) << quint8(42);
    QTest::newRow("all panels") << quint8(3) << quint8(255) << quint8(1) << quint8(99);
    // 120 lies above the last panel, 99, and gives the range 0 to 0, the same as on no network.
    QTest::newRow("no such panel") << quint8(3) << quint8(120) << quint8(0) << quint8(0);
}

void TestSystemStatusFactories::walker_panelRange()
{
    QFETCH(quint8, localPanel);
    QFETCH(quint8, argument);
    QFETCH(quint8, first);
    QFETCH(quint8, last);

    // Set before the walker is built, because the range is read straight after construction.
    TeskGlobalConfig::instance()->setPanelNumber(localPanel);
    PointListModel model;
    const PointDataMapWalker walker(&model, ActiveFirePage, argument);
    QCOMPARE(walker.targetModel, &model);
    QCOMPARE(walker.firstPanel, first);
    QCOMPARE(walker.lastPanel, last);
}

void TestSystemStatusFactories::countLoopPoints_realPhysicalPointsOfTheLoop()
{
    for (const quint8 point : {1, 2, 3})
        ScriptedSite::addPoint(0, ScriptedSite::loop(4), ScriptedSite::record(point));
    // Not a physical device.
    ScriptedSite::addPoint(0, ScriptedSite::loop(4), ScriptedSite::record(4, 1, 5, 0x08 | 0x02));
    // A point on a neighbouring loop, which must not be added to the count of loop 4.
    ScriptedSite::addPoint(0, ScriptedSite::loop(5), ScriptedSite::record(1));
    QCOMPARE(countLoopPoints(0, 4), 3);
    QCOMPARE(countLoopPoints(0, 6), 0);
}

void TestSystemStatusFactories::countLoopIsolators_oneByte_data()
{
    QTest::addColumn<int>("isolators");
    QTest::addColumn<int>("counted");

    QTest::newRow("none") << 0 << 0;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("255") << 255 << 255;
    // The count is kept in one byte, so it is taken modulo 256: 255 stays 255 and 256 becomes 0.
    QTest::newRow("256 wrap to 0") << 256 << 0;
}

void TestSystemStatusFactories::countLoopIsolators_oneByte()
{
    QFETCH(int, isolators);
    QFETCH(int, counted);

    QList<int> points;
    for (int point = 0; point < isolators; ++point)
        points << point;
    ScriptedSite::setLoopMap(IsolatorsPage, 2, 3, points);
    // Isolators on another loop of the same panel must not be counted for loop 3.
    ScriptedSite::setLoopMap(IsolatorsPage, 2, 4, {1, 2});
    QCOMPARE(int(countLoopIsolators(2, 3)), counted);
}

void TestSystemStatusFactories::loopResponseCounts_perScan_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QVector<quint8>>("counts");

    QTest::newRow("none stored") << QStringList{QString(), QString(), QString()} << QVector<quint8>{0, 0, 0};
    QTest::newRow("each scan") << QStringList{"12", "7", "5"} << QVector<quint8>{12, 7, 5};
    // Only the low byte is kept: 300 - 256 = 44 and 256 - 256 = 0.
    QTest::newRow("300 kept in one byte") << QStringList{"300", QString(), "256"} << QVector<quint8>{44, 0, 0};
    // Text that is no number counts as 0, and so does a negative one; -3 does not wrap to 253.
    QTest::newRow("not a number") << QStringList{"x1", "-3", "7"} << QVector<quint8>{0, 0, 7};
}

void TestSystemStatusFactories::loopResponseCounts_perScan()
{
    QFETCH(QStringList, values);
    QFETCH(QVector<quint8>, counts);

    // The order fixes the place in the result: both at 0, left at 1, right at 2.
    const QStringList scans{"both", "left", "right"};
    for (int scan = 0; scan < 3; ++scan) {
        // A null string means the key is not stored at all, and the count is then expected to be
        // 0.
        if (!values.at(scan).isNull())
            ScriptedSite::setValue(LoopScanBucket, QStringLiteral("%1responses|2|13").arg(scans.at(scan)),
                                   values.at(scan));
    }
    // This key is the beginning of bothresponses|2|13, so a lookup by prefix could pick up 99 for
    // loop 13.
    ScriptedSite::setValue(LoopScanBucket, QStringLiteral("bothresponses|2|1"), QStringLiteral("99"));
    // Starts with five old entries to show that the vector is replaced: exactly three counts must
    // be left.
    QVector<quint8> out{9, 9, 9, 9, 9};
    loopResponseCounts(2, 13, &out);
    QCOMPARE(out, counts);
}

// Runs with a QCoreApplication only, so a test added here cannot use widgets.
QTEST_GUILESS_MAIN(TestSystemStatusFactories)
#include "tst_systemstatusfactories.moc"
