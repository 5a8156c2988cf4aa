/*
 * Tests two kinds of zone list: zones with fires or faults, counted from the event log, and zones
 * with disabled inputs, counted from the configured points. writeLog() builds a log from short
 * script lines and zoneRows() turns a model into texts, so a data row reads as a log and the list
 * expected from it. A fire or fault model takes its panel from its node field, which has to be set
 * before updateModel(); the factories return models already filled. The count model is fed point
 * by point, adds a row when it meets a new zone and raises the count of a zone it already has.
 */
#include "../eventlog/EventFixtures.h"
#include "ScriptedSite.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/SystemStatusZoneCountModel.h"
#include "pointmodels/SystemStatusZonesModelItem.h"
#include "pointmodels/TaskMapPages.h"
#include "pointmodels/ZoneCountRoles.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

using namespace ZoneCountRoles;
using EventLog::EventData;

namespace {

constexpr int ZoneNamesBucket = 6;
constexpr int LogicalZonesBucket = 9;
constexpr int NoReset = -1;
constexpr quint8 Panel = 1;
// Configured, input.
constexpr quint8 ConfiguredInput = 0x03;

// One event of the log, as "<kind> <seqNo> <node> <zone>": F a fire, T an
// active fault, R a fire reset (live); H an active fault, X a fault already
// restored, I a fault no longer active (fetched).
EventData scriptedEvent(const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    // A missing word reads as 0, so a reset line can leave out the zone.
    const auto number = [&](int at) { return words.value(at).toUInt(); };
    const QChar kind = words.value(0).at(0);
    if (kind == QLatin1Char('R'))
        return EventFixtures::fireReset(EventLog::SeqNum_t(number(1)), quint8(number(2)));
    const quint8 category = kind == QLatin1Char('F') ? EventLog::CategoryFire : EventLog::CategoryFault;
    // The remainder keeps the point number within a byte whatever the sequence number: event 65533
    // gets point 133.
    EventData event = EventFixtures::makeEvent(EventLog::SeqNum_t(number(1)), category, quint8(number(2)),
                                               quint8(number(3)), quint8(number(1) % 200));
    // Of the status values set next, 0x04 is active and not restored, 0x05 is active with the
    // restored bit added, and 0x00 is neither.
    event.channel = 12;
    // Bits 1-2 hold the active status, bit 0 the restored one.
    event.statusBits = kind == QLatin1Char('I') ? 0x00 : kind == QLatin1Char('X') ? 0x05 : 0x04;
    return event;
}

void writeLog(const QStringList &lines)
{
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (const QString &line : lines) {
        const EventData event = scriptedEvent(line);
        // A stored status is fetched history: a live event would act on
        // the log.
        const bool live = !QStringLiteral("HXI").contains(line.at(0));
        // The script line is printed on failure, as the log may hold several similar events.
        QVERIFY2(log->insertData(&event, live), qPrintable(line));
    }
}

// "label|text|total points|count" per row; the count under its three
// report roles must agree with role 98.
QStringList zoneRows(const QAbstractItemModel &zones)
{
    // On a mismatch between the count roles the result is a single message in place of the rows,
    // so the caller's comparison fails and prints which role differs.
    QStringList rows;
    for (int row = 0; row < zones.rowCount(); ++row) {
        const QModelIndex index = zones.index(row, 0);
        const QString count = index.data(CountRole).toString();
        for (const int role : {FireCountRole, FaultCountRole, DisablementCountRole})
            if (index.data(role).toString() != count)
                return {QStringLiteral("row %1: role %2 differs from the count").arg(row).arg(role)};
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(index.data(ZoneLabelRole).toString(), index.data(Qt::DisplayRole).toString(),
                         index.data(TotalPointsRole).toString(), count);
    }
    return rows;
}

// The zone given here is what the lists group by, and each input added raises that zone's total,
// whether it is disabled or not.
void addInput(quint8 loop, quint8 point, quint8 zone)
{
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(loop), ScriptedSite::record(point, zone, 5, ConfiguredInput));
}

} // namespace

class TestSystemStatusZones final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fireFaultZones_data();
    void fireFaultZones();
    void marks_keptPerRowUntilTheNextUpdate();
    void marks_refusedOnAnEmptyModelAndForOtherRoles();
    void factories_makeTheKindForThePanel();

    void zoneCounts_rowsInFirstMetOrder();
    void zoneCounts_aRefillShowsTheNewCounts();
    void zoneCounts_ownRolesStoredAndShown();

private:
    QTemporaryDir m_dataDir;
};

void TestSystemStatusZones::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
}

void TestSystemStatusZones::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setCurrentLang(1);
    // The setting is global and some tests switch it on, so it has to be put back before each one.
    config->setLogicalZones(false);
    // This panel is 1, and its fire reset the code of fireReset().
    config->setPanelNumber(Panel);
    config->setResetEventCode1(0x0301);
    ScriptedSite::setValue(ZoneNamesBucket, "1|1|1", "Hall");
    ScriptedSite::setValue(ZoneNamesBucket, "1|3|1", "Stairs");
    // Zone 3 of this panel belongs to logical zone 12; this shows, as "00012", only while logical
    // zones are switched on.
    ScriptedSite::setValue(LogicalZonesBucket, "1|3|12", "1");
    // Zone 1 holds two points, zone 3 one.
    addInput(1, 1, 1);
    addInput(1, 2, 1);
    addInput(1, 3, 3);
}

void TestSystemStatusZones::fireFaultZones_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("logicalZones");
    QTest::addColumn<QStringList>("rows");

    const int fires = SystemStatusFireFaultZonesModel::Fires;
    const int faults = SystemStatusFireFaultZonesModel::Faults;
    // The log is not empty, but a reset and a fault must not make a fire row.
    QTest::newRow("no fire: empty") << fires << QStringList{"R 100 1", "T 101 1 1"} << false << QStringList();
    QTest::newRow("no fault: empty") << faults << QStringList{"R 100 1", "F 101 1 1"} << false << QStringList();
    QTest::newRow("an unknown kind: empty") << 2 << QStringList{"F 101 1 1", "T 102 1 1"} << false << QStringList();
    // Fire 90 came before the reset and fire 105 is from panel 2, which leaves 101 and 103 in zone
    // 3 and 102 in zone 1. The count is of events and not of points, so zone 3 shows 2 fires with
    // only 1 point.
    QTest::newRow("fires of this panel since the reset, by zone")
        << fires << QStringList{"F 90 1 3", "R 100 1", "F 101 1 3", "F 102 1 1", "F 103 1 3", "T 104 1 1", "F 105 2 1"}
        << false << QStringList{"1|Hall|2|1", "3|Stairs|1|2"};
    // Unbracketed, the two bounds joined by OR would also count the fault at
    // 0 and the other panel's fire at 1.
    QTest::newRow("wrapped window, bracketed")
        << fires << QStringList{"R 65530 1", "F 65533 1 1", "T 0 1 3", "F 1 2 3", "F 2 1 3"} << false
        << QStringList{"1|Hall|2|1", "3|Stairs|1|1"};
    // Without a reset in the log the window starts at the first live event, which must itself be
    // counted.
    QTest::newRow("the first live event a fire")
        << fires << QStringList{"F 7 1 3"} << false << QStringList{"3|Stairs|1|1"};
    // The window opens at 65535 and goes on at 0, so both fires fall in it and zone 1 counts 2.
    QTest::newRow("the first live event a fire, wrapped")
        << fires << QStringList{"F 65535 1 1", "F 0 1 1"} << false << QStringList{"1|Hall|2|2"};
    // Fault 50 counts although its number lies before the reset, because faults are not bound to
    // the window. With fault 101 it gives zone 3 a count of 2; 102 is restored, 103 inactive and
    // 104 from panel 2.
    QTest::newRow("faults of any age, active and unrestored")
        << faults << QStringList{"R 100 1", "H 50 1 3", "T 101 1 3", "X 102 1 1", "I 103 1 1", "T 104 2 1"} << false
        << QStringList{"3|Stairs|1|2"};
    // Zone 254 stands for no zone: the row has placeholders for label and name and a total of 0,
    // but the fault is still counted.
    QTest::newRow("a fault without a zone") << faults << QStringList{"T 101 1 254"} << false
                                            << QStringList{"_UNCONFIGURED_25_CHAR|_EMPTY_ZONE_NAME_LOCAL_INFOTEXT|0|1"};
    // Only the label changes to the logical zone; name and total remain those of zone 3, and the
    // row without a zone keeps its placeholders.
    QTest::newRow("logical zones: zone 3 is logical zone 12")
        << faults << QStringList{"T 101 1 3", "T 102 1 254"} << true
        << QStringList{"00012|Stairs|1|1", "_UNCONFIGURED_25_CHAR|_EMPTY_ZONE_NAME_LOCAL_INFOTEXT|0|1"};
}

void TestSystemStatusZones::fireFaultZones()
{
    QFETCH(int, kind);
    QFETCH(QStringList, log);
    QFETCH(bool, logicalZones);
    QFETCH(QStringList, rows);

    writeLog(log);
    TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
    SystemStatusFireFaultZonesModel zones(kind, nullptr);
    // Attached before the first update, so that the filling itself is checked too.
    QAbstractItemModelTester tester(&zones, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Must come before updateModel(), which counts only the events of this node.
    zones.node = Panel;
    zones.updateModel();
    QCOMPARE(zoneRows(zones), rows);
    // A mark that was not set has to read as false and not as an invalid value.
    for (int row = 0; row < zones.rowCount(); ++row)
        QCOMPARE(zones.index(row, 0).data(MarkedRole), QVariant(false));
    // The model offers no role names, so its readers have to use the role numbers.
    QVERIFY(zones.roleNames().isEmpty());
    // Nothing changed: the same rows again.
    zones.updateModel();
    QCOMPARE(zoneRows(zones), rows);
}

void TestSystemStatusZones::marks_keptPerRowUntilTheNextUpdate()
{
    writeLog({"R 100 1", "F 101 1 1", "F 102 1 3"});
    SystemStatusFireFaultZonesModel zones(SystemStatusFireFaultZonesModel::Fires, nullptr);
    zones.node = Panel;
    zones.updateModel();
    QSignalSpy changed(&zones, &QAbstractItemModel::dataChanged);
    // The fires are in zones 1 and 3, so row 1 is zone 3; row 0 must stay unmarked.
    QVERIFY(zones.setData(zones.index(1, 0), true, MarkedRole));
    QCOMPARE(zones.index(0, 0).data(MarkedRole), QVariant(false));
    QCOMPARE(zones.index(1, 0).data(MarkedRole), QVariant(true));
    // Setting a mark succeeds without a dataChanged, so a view is not told of it and has to redraw
    // the row itself.
    QCOMPARE(changed.count(), 0);
    // An update builds the rows anew and so drops the marks, even when the log is the same.
    zones.updateModel();
    QCOMPARE(zones.index(1, 0).data(MarkedRole), QVariant(false));
}

void TestSystemStatusZones::marks_refusedOnAnEmptyModelAndForOtherRoles()
{
    writeLog({"R 100 1", "F 101 1 1"});
    // The log holds only a fire, so the fault list is empty and index(0, 0) below is invalid.
    SystemStatusFireFaultZonesModel zones(SystemStatusFireFaultZonesModel::Faults, nullptr);
    zones.node = Panel;
    zones.updateModel();
    QCOMPARE(zones.rowCount(), 0);
    QVERIFY(!zones.setData(zones.index(0, 0), true, MarkedRole));

    SystemStatusFireFaultZonesModel fires(SystemStatusFireFaultZonesModel::Fires, nullptr);
    fires.node = Panel;
    fires.updateModel();
    QCOMPARE(fires.rowCount(), 1);
    // The row exists this time, so the refusal is due to the role: the name is not editable
    // through the model.
    QVERIFY(!fires.setData(fires.index(0, 0), QStringLiteral("Renamed"), Qt::DisplayRole));
    QCOMPARE(fires.index(0, 0).data().toString(), QStringLiteral("Hall"));
}

void TestSystemStatusZones::factories_makeTheKindForThePanel()
{
    writeLog({"R 100 1", "F 101 1 1", "T 102 1 3", "T 103 2 1"});
    QObject owner;
    SystemStatusFireFaultZonesModel *fires = makeFireZonesModel(Panel, &owner);
    // Panel 2 differs from the local panel 1, so only fault 103 may be listed; fault 102 would
    // give zone 3.
    SystemStatusFireFaultZonesModel *faults = makeFaultZonesModel(2, &owner);
    QCOMPARE(fires->parent(), &owner);
    QCOMPARE(fires->kind(), int(SystemStatusFireFaultZonesModel::Fires));
    QCOMPARE(faults->kind(), int(SystemStatusFireFaultZonesModel::Faults));
    // There is no updateModel() call here: the factory has already set the node and filled the
    // model.
    QCOMPARE(zoneRows(*fires), QStringList{"1|Hall|2|1"});
    QCOMPARE(faults->rowCount(), 1);
    QCOMPARE(faults->index(0, 0).data(ZoneRole), QVariant(1));
}

// The walk meets the zone-9 point first: its row comes first.
void TestSystemStatusZones::zoneCounts_rowsInFirstMetOrder()
{
    addInput(2, 10, 9);
    for (const quint8 point : {11, 12, 13, 14})
        addInput(2, point, 4);
    // Point 13 is left out, so zone 4 has a total of 4 points but a count of 3, shown as
    // "4|Kitchen|4|3".
    ScriptedSite::setLoopMap(TaskMapPages::DisabledInputs, Panel, 2, {10, 11, 12, 14});
    ScriptedSite::setValue(ZoneNamesBucket, "1|4|1", "Kitchen");

    QObject owner;
    SystemStatusZoneCountModel counts(&owner);
    QAbstractItemModelTester tester(&counts, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reported(&counts, &CountModel::countResult);
    fillZoneDisablementCounts(Panel, &counts);
    QCOMPARE(zoneRows(counts), QStringList({"9|_EMPTY_ZONE_NAME_LOCAL_INFOTEXT|1|1", "4|Kitchen|4|3"}));
    QCOMPARE(counts.index(1, 0).data(ZoneRole), QVariant(4));
    // One report for the whole fill, with the number of zones and not of points.
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.first().first().toString(), QStringLiteral("2"));

    SystemStatusZoneCountModel *made = makeSystemStatusZoneCountModel(Panel, &owner);
    QCOMPARE(made->parent(), &owner);
    // The factory has to give the same rows as filling a model by hand.
    QCOMPARE(zoneRows(*made), zoneRows(counts));

    // The rows were filled before the switch, so the label must be worked out when it is read and
    // not stored with the row.
    TeskGlobalConfig::instance()->setLogicalZones(true);
    ScriptedSite::setValue(LogicalZonesBucket, "1|4|12", "1");
    QCOMPARE(counts.index(1, 0).data(ZoneLabelRole), QVariant(QStringLiteral("00012")));
}

void TestSystemStatusZones::zoneCounts_aRefillShowsTheNewCounts()
{
    for (const quint8 point : {11, 12})
        addInput(2, point, 4);
    ScriptedSite::setValue(ZoneNamesBucket, "1|4|1", "Kitchen");
    SystemStatusZoneCountModel counts;
    QAbstractItemModelTester tester(&counts, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // No input is marked as disabled yet, so the configured zones must not appear with a count of
    // 0.
    fillZoneDisablementCounts(Panel, &counts);
    QCOMPARE(zoneRows(counts), QStringList());

    ScriptedSite::setLoopMap(TaskMapPages::DisabledInputs, Panel, 2, {11});
    fillZoneDisablementCounts(Panel, &counts);
    QCOMPARE(zoneRows(counts), QStringList({"4|Kitchen|2|1"}));

    // A further point of a listed zone changes that row alone, in view.
    QSignalSpy changed(&counts, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&counts, &QAbstractItemModel::modelReset);
    const PointAddressKey twelve = ScriptedSite::record(12, 4, 5, ConfiguredInput);
    const ChannelAddress loop2 = ScriptedSite::loop(2);
    // Point 12 already belongs to the total of zone 4, so only the count goes up, from 1 to 2.
    counts.addPoint(Panel, &loop2, &twelve);
    QCOMPARE(zoneRows(counts), QStringList({"4|Kitchen|2|2"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toModelIndex().row(), 0);
    // With a reset a view would rebuild the whole list for one changed number.
    QCOMPARE(reset.count(), 0);
}

void TestSystemStatusZones::zoneCounts_ownRolesStoredAndShown()
{
    // The arguments are panel, zone, total points and count; the name is looked up from panel and
    // zone, hence "Stairs".
    SystemStatusZonesModelItem item(Panel, 3, 7, 2);
    QCOMPARE(item.data(Qt::DisplayRole), QVariant(QStringLiteral("Stairs")));
    QCOMPARE(item.data(ZoneLabelRole), QVariant(3));
    QCOMPARE(item.data(ZoneRole), QVariant(3));
    // Total and count come back as strings, though they are set as numbers below.
    QCOMPARE(item.data(TotalPointsRole), QVariant(QStringLiteral("7")));
    QCOMPARE(item.data(CountRole), QVariant(QStringLiteral("2")));
    item.setData(QStringLiteral("Landing"), Qt::DisplayRole);
    // Label and zone share one stored number, so setting the label to 5 makes the zone role return
    // 5 as well.
    item.setData(5, ZoneLabelRole);
    // Too large on purpose: 70000 less 65536 leaves the 4464 expected below.
    item.setData(70000, TotalPointsRole);
    item.setData(9, CountRole);
    // A role the item does not handle itself has to be stored and returned as given.
    item.setData(QStringLiteral("kept"), Qt::ToolTipRole);
    QCOMPARE(item.data(Qt::DisplayRole), QVariant(QStringLiteral("Landing")));
    QCOMPARE(item.data(ZoneRole), QVariant(5));
    // Kept in 16 bits.
    QCOMPARE(item.data(TotalPointsRole), QVariant(QStringLiteral("4464")));
    QCOMPARE(item.data(CountRole), QVariant(QStringLiteral("9")));
    QCOMPARE(item.data(Qt::ToolTipRole), QVariant(QStringLiteral("kept")));
}

QTEST_GUILESS_MAIN(TestSystemStatusZones)
#include "tst_systemstatuszones.moc"
