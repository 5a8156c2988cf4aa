/*
 * Checks FilterModel, which holds a selection in its fields and fills list models from it. init()
 * rebuilds a scripted site on panel 3 before each test row; a test then sets fields, calls a fill
 * or rebuild method and compares the rows, which rowsOf() turns into short strings. The point
 * lists are driven by pointsKind and rebuildPointsForKind(). The point-settings tests add a loop 4
 * and go through computeAddressSets() before asking for spans, devices or device uses. An event
 * log filled once in initTestCase() serves the kinds that are limited by logged events.
 */
#include "../eventlog/EventFixtures.h"
#include "ScriptedSite.h"
#include "core/BucketKeys.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/SWVersions.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace FilteredRoles;
using Setup = std::function<void(FilterModel &)>;
// Lets a table column hold a function. A setup runs in the test body, after init() and on the
// model under test, so changes it makes to the site are not wiped as they would be if the table
// made them.
Q_DECLARE_METATYPE(Setup)

namespace {

// The scripted points, their maps and the shut-down record use this panel. Panel 1 is the
// configured own panel, which holds the map of panels that do not answer.
constexpr quint8 Panel = 3;
constexpr int DeviceDescriptionsBucket = 12;
// A status mask has one bit for each event category, with the category number as the bit position.
// Category 6 is asked for as 1 << 6 in the same way.
constexpr int Faults = 1 << 4;

// The point lists' site, panel 3: three loops, the channels a task never
// takes (numbers 1, 5 and 6), a local channel and a pseudo channel.
void buildSite()
{
    using ScriptedSite::loop;
    using ScriptedSite::record;
    // Binds the panel, so that the list below shows just channel and point.
    const auto add = [](const ChannelAddress &channel, const PointAddressKey &point) {
        ScriptedSite::addPoint(Panel, channel, point);
    };
    // The arguments are point, zone, device type, attribute mask and function mask. In the
    // attribute mask the expected lists turn on three bits: 0x01 for points that can be disabled,
    // 0x02 for inputs and 0x04 for outputs. Point 4 with 0x02 is thus missing from the disable
    // lists, and point 2 with 0x05 from the input list.
    add(loop(1), record(1, 2, 5, 0x03, 0x01));
    add(loop(1), record(2, 1, 5, 0x05, 0x08));
    add(loop(1), record(3, 2, 7, 0x07, 0x02));
    add(loop(1), record(4, 1, 5, 0x02, 0x01));
    add(loop(2), record(5, 3, 9, 0x03, 0x01));
    add(loop(2), record(6, 1, 5, 0x0B, 0x01));
    add(loop(3), record(7, 1, 5, 0x03, 0x04));
    // ChannelAddress takes kind, address, number, so this is channel number 1 at address 1. Points
    // 8 to 10 are in zone 1 with ordinary masks; their channel numbers are all that keeps them off
    // the task lists.
    add(ChannelAddress(12, 1, 1), record(8, 1, 5, 0x03, 0x01));
    add(ChannelAddress(12, 1, 5), record(9, 1, 5, 0x03, 0x01));
    add(ChannelAddress(0, 0, 6), record(10, 1, 5, 0x03, 0x01));
    // Kind 0 at address 2, the same address as loop 2. Some lists treat it as apart from the loop,
    // others merge the two.
    add(ChannelAddress(0, 2, 0), record(11, 4, 5, 0x03, 0x01));
    // The one point in zone 0, which the zone tests rely on.
    add(ChannelAddress(13, 1, 0), record(12, 0, 5, 0x03, 0x01));
}

void setMapPoints(int page, quint8 panel, const ChannelAddress &channel, const QList<int> &points)
{
    // Point numbers 0 to 255 index the bits directly; setBit() does not accept an index at or past
    // the array size.
    QBitArray bits(256);
    for (int point : points)
        bits.setBit(point);
    PointDataMapsConfiguration::instance()->setChannelPoints(page, panel, channel, bits);
}

// Every panel gets the same two printers, with numbers 2 and 5 and bytes 7 and 8, which
// fillPrinters() expects. The zone limit is exclusive: with 4, zones 0 to 3 are offered.
void setPanel(quint8 panel, quint8 zoneLimit, const QString &name)
{
    PanelRecord record;
    record.zoneLimit = zoneLimit;
    record.panelName1 = name;
    record.printers = {PrinterEntry{2, 0, 7, 0, QStringLiteral("Desk"), QString()},
                       PrinterEntry{5, 0, 8, 0, QStringLiteral("Store"), QString()}};
    PanelConfiguration::instance()->setPanelRecord(panel, record);
}

// The string has one character for each loop, with position 0 standing for loop 0. "0110"
// therefore shuts down loops 1 and 2 and leaves loop 3 in service.
void shutDownLoops(const char *bits)
{
    ScriptedSite::setValue(SC_SyncPageIDS::eCommissioning, BucketKeys::panelKey(Panel, BucketKeys::loopShtDwn), bits);
}

// Writes a row as "L2/5" for a loop point and as kind.number.address/point for others:
// ChannelAddress(0, 2, 0) with point 11 becomes "0.0.2/11". The order differs from the
// constructor, which has the address before the number.
QString rowText(const QModelIndex &index)
{
    const uint kind = index.data(ChannelKindRole).toUInt();
    const uint number = index.data(ChannelNumberRole).toUInt();
    const uint address = index.data(LoopRole).toUInt();
    const uint point = index.data(PointRole).toUInt();
    if (kind == 12 && number == 0)
        return QStringLiteral("L%1/%2").arg(address).arg(point);
    return QStringLiteral("%1.%2.%3/%4").arg(kind).arg(number).arg(address).arg(point);
}

// A role of -1 asks for the rowText() form. Zero could not serve as the default because it is
// Qt::DisplayRole, which some tests read.
QStringList rowsOf(const QAbstractItemModel &model, int role = -1)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        rows << (role < 0 ? rowText(index) : index.data(role).toString());
    }
    return rows;
}

EventLog::EventData loopEvent(EventLog::SeqNum_t seqNo, quint8 node, quint8 zone, quint8 loop, quint8 point,
                              quint8 category = EventLog::CategoryFault)
{
    // The fixture makes a plain event; kind 12 and the loop address tie it to a loop point, so
    // that it can match a point of the site.
    EventLog::EventData event = EventFixtures::makeEvent(seqNo, category, node, zone, point);
    event.channel = 12;
    event.channelAddr = loop;
    return event;
}

// The value reads part|device type|text. Part 1 is a use of its own, 2 starts one and each 3 that
// follows adds an address to it, so the order of the numbers matters.
void setDeviceUses(const QList<QPair<int, QString>> &uses)
{
    for (const auto &use : uses)
        ScriptedSite::setValue(SC_SyncPageIDS::eDeviceUsesTable, QString::number(use.first), use.second);
    // The ordered list is a separate copy and has to be refreshed after the bucket is written, or
    // the model would work from the uses of an earlier test.
    KeyOrderedDeviceUses::instance()->updateOrderedDeviceUses();
}

// A QSet has no fixed order, so it is sorted before comparing. Widening to int keeps failure
// output readable as numbers.
QList<int> sorted(const QSet<quint8> &set)
{
    QList<int> list;
    for (quint8 value : set)
        list << value;
    std::sort(list.begin(), list.end());
    return list;
}

// Both ends are included: span(1, 250, {10, 11, 12}) yields 247 values.
QList<int> span(int first, int last, const QList<int> &without = {})
{
    QList<int> list;
    for (int value = first; value <= last; ++value) {
        if (!without.contains(value))
            list << value;
    }
    return list;
}

} // namespace

// Tests with many cases take a table of setup functions and expected rows; the slot with the same
// name runs once for each row.
class TestFilterModel final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void construction();
    void fillPanels_data();
    void fillPanels();
    void fillPanelsFromList_keepsTheListsOrder();
    void fillZones_data();
    void fillZones();
    void logicalZones_filteredByPanel();
    void fillTasks_onlyTasks1To10();
    void fillLoops_data();
    void fillLoops();
    void fillPrinters();
    void fillDevicesOfZones_data();
    void fillDevicesOfZones();
    void setZone_makesTheZoneList();

    void rebuildPointsForKind_data();
    void rebuildPointsForKind();
    void rebuildPointsForKind_setsTheTaskActions_data();
    void rebuildPointsForKind_setsTheTaskActions();

    void addressSets_multiAddressDevice();
    void addressSets_deletionFreesTheDevice();
    void addressSpan_data();
    void addressSpan();
    void updateAddressCount_followsTheCachedChange();
    void deviceUses_noneWiderThanTheSpan_data();
    void deviceUses_noneWiderThanTheSpan();
    void fillDevices_fittingTypesByDescription();
    void logicalNumbers_offAsLogicalAddressingIsOff();
    void logicalNumbers_onlyTheLatestSelectionAscending();
    void logicalNumbers_cachedChangesCount();
    void loadSelectedPointSettings_data();
    void loadSelectedPointSettings();

    void plainModels_underTheModelTester();

private:
    // Holds the files of the event log, so it has to outlive cleanupTestCase(), where the log is
    // closed.
    QTemporaryDir m_dataDirectory;
};

void TestFilterModel::initTestCase()
{
    // Comes before the first use of the log, so that whatever it opens by a relative path is
    // created in the temporary directory.
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
    // The event log of kinds 8 and 9: faults of panel 3 in zones 2 and 1,
    // a restored one, a warning and a fault of another panel.
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    QVERIFY(log->isUsable());
    // Filled once for the whole run and left alone by init(). Point 2 has two faults, to show that
    // it is listed once; event 4 has category 6 and event 5 belongs to panel 4.
    const QList<EventLog::EventData> events = {
        loopEvent(1, Panel, 2, 1, 1),    loopEvent(2, Panel, 1, 1, 2), loopEvent(3, Panel, 1, 1, 2),
        loopEvent(4, Panel, 3, 2, 5, 6), loopEvent(5, 4, 1, 1, 3),
    };
    for (const EventLog::EventData &event : events)
        QVERIFY(log->insertData(&event, false));
    const EventLog::EventData restored = loopEvent(6, Panel, 1, 3, 7);
    QVERIFY(log->insertData(&restored, false));
    QSqlQuery restoral;
    // The event is stored first and then marked as restored directly in the table. A query created
    // without a database uses the default connection, so this works only while the log is on that
    // connection. Point 7 on loop 3 must then be missing from the fault lists.
    QVERIFY(restoral.exec(QStringLiteral("UPDATE EventLog SET restoredEventStatus = 1 WHERE seqNo = 6")));
}

// The singletons keep their state from one test to the next, so each one that a test may change is
// put back here. Addressing is physical by default; tests of logical numbers switch it on
// themselves.
void TestFilterModel::init()
{
    ScriptedSite::reset();
    CachedModifiedPoints::instance()->clearCachedList();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setCurrentLang(1);
    config->setLogicalAddr(false);
    config->setLogicalZones(false);
    WalkTestHandler::instance()->reset();
    // Follows the reset and the clearing of cached changes, so that the tests start from the
    // configured points alone.
    buildSite();
    // Panels 1 to 5 get a record. Tests use panel 6 or 9 where a panel without one is needed.
    for (quint8 panel : {1, 2, 3, 4, 5})
        setPanel(panel, 4, QStringLiteral("Panel %1").arg(panel));
}

void TestFilterModel::cleanupTestCase()
{
    // Closes the log while its directory still exists; the directory goes later, with the test
    // object.
    EL_EventLogDBbase::destroyInstance();
}

// The starting values matter to callers that set only some of the fields: channel kind 12 lets
// many tests give just a loop address, and walk-test values -1 and 17 list no points.
void TestFilterModel::construction()
{
    FilterModel filters(nullptr, true);
    QVERIFY(filters.pointsModel.showsPointNumbers());
    QCOMPARE(int(filters.selectedPanel), 0);
    QCOMPARE(int(filters.selectedZone), 254);
    QCOMPARE(filters.direction, 3);
    QCOMPARE(filters.channelKind, 12);
    QCOMPARE(int(filters.pointAddress), 254);
    QCOMPARE(filters.walkTestTypeBit, -1);
    QCOMPARE(filters.walkTestDeviceClass, 17);
    QCOMPARE(filters.permissionLevel, 0);
    QCOMPARE(int(filters.attributeMask), 0);
    QCOMPARE(int(filters.deviceUse), 2049);
    // One above 250, the highest logical number on offer, so a model that has not loaded a point
    // does not claim any real number.
    QCOMPARE(int(filters.logicalPointNumber), 251);
    QCOMPARE(int(filters.deviceType), 128);
    QVERIFY(filters.zone0Allowed);
    QVERIFY(filters.extendOverFreeAddresses);
    QCOMPARE(filters.loopListMode(), 0);
    QVERIFY(!FilterModel(nullptr, false).pointsModel.showsPointNumbers());
}

// Panel 2 is missing from every row as it does not answer. The options then take away panel 4,
// panel 5 or panel 3. Panel 1 stays in all of them.
void TestFilterModel::fillPanels_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("panels");
    QTest::newRow("every option off") << Setup([](FilterModel &) {}) << QStringList{"1", "3", "4", "5"};
    QTest::newRow("no type 6") << Setup([](FilterModel &m) { m.hideEquipmentType6 = true; })
                               << QStringList{"1", "3", "5"};
    QTest::newRow("no types 1 and 5") << Setup([](FilterModel &m) { m.hideEquipmentTypes1And5 = true; })
                                      << QStringList{"1", "3", "4"};
    QTest::newRow("none in walk test") << Setup([](FilterModel &m) { m.hidePanelsInWalkTest = true; })
                                       << QStringList{"1", "4", "5"};
}

void TestFilterModel::fillPanels()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, panels);
    // Panel 2 does not answer; 4 is of type 6, 5 of type 1; 3 is in walk test.
    setMapPoints(134, 1, ChannelAddress(15, 0, 1), {2});
    SWVersions::instance()->addEquipment(4, 1, 6, 0, 0, {});
    SWVersions::instance()->addEquipment(5, 1, 1, 0, 0, {});
    WalkTestHandler::instance()->updateSummary(3, 255, 1, 0, {}, QBitArray(), 0);
    FilterModel filters(nullptr, false);
    setup(filters);
    filters.fillPanels();
    QCOMPARE(rowsOf(filters.panelsModel, PanelRole), panels);
    QCOMPARE(filters.panelsModel.index(0, 0).data().toString(), QStringLiteral("Panel 1"));
    // A second fill must replace the rows. If it appended, each panel would be listed twice.
    filters.fillPanels();
    QCOMPARE(rowsOf(filters.panelsModel, PanelRole), panels);
}

// The list is taken as it stands: it is not sorted, and panel 9 is listed although init() gives it
// no record. The next call replaces the earlier rows.
void TestFilterModel::fillPanelsFromList_keepsTheListsOrder()
{
    FilterModel filters(nullptr, false);
    filters.fillPanelsFromList({5, 2, 9});
    QCOMPARE(rowsOf(filters.networkPanelsModel, PanelRole), (QStringList{"5", "2", "9"}));
    filters.fillPanelsFromList({4});
    QCOMPARE(rowsOf(filters.networkPanelsModel, PanelRole), QStringList{"4"});
}

// The order follows the first point met in each zone: point 1 is in zone 2, point 2 in zone 1,
// point 5 in zone 3 and point 12 in zone 0. Zone 4 of point 11 is missing because the limit of 4
// is exclusive.
void TestFilterModel::fillZones_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("zones");
    QTest::newRow("first-point order, once each") << Setup([](FilterModel &) {}) << QStringList{"2", "1", "3", "0"};
    QTest::newRow("no zone 0") << Setup([](FilterModel &m) { m.zone0Allowed = false; }) << QStringList{"2", "1", "3"};
    // allowedFunctionsInForce brings zone 0 back even though zone0Allowed is off.
    QTest::newRow("zone 0 for allowed functions") << Setup([](FilterModel &m) {
        m.zone0Allowed = false;
        m.allowedFunctionsInForce = true;
    }) << QStringList{"2", "1", "3", "0"};
    // A limit of 0 leaves nothing, not even zone 0. The record is replaced within the setup, after
    // init() has written its own.
    QTest::newRow("zone limit 0") << Setup([](FilterModel &) { setPanel(Panel, 0, QStringLiteral("None")); })
                                  << QStringList{};
    QTest::newRow("zone limit 3") << Setup([](FilterModel &) { setPanel(Panel, 3, QStringLiteral("Three")); })
                                  << QStringList{"2", "1", "0"};
    QTest::newRow("panel without record") << Setup([](FilterModel &m) { m.selectedPanel = 6; }) << QStringList{};
}

void TestFilterModel::fillZones()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, zones);
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    // Runs after the panel is chosen, because one row switches to panel 6.
    setup(filters);
    filters.fillZones();
    QCOMPARE(rowsOf(filters.zonesModel, ZoneRole), zones);
    for (int row = 0; row < filters.zonesModel.rowCount(); ++row)
        QCOMPARE(filters.zonesModel.index(row, 0).data(PanelRole).toInt(), int(filters.selectedPanel));
}

// The keys read panel|zone|logical zone. Keys with other than these three parts are passed over,
// and an entry for zone 0 counts only if zone 0 is allowed.
void TestFilterModel::logicalZones_filteredByPanel()
{
    for (const char *key : {"3|1|301", "3|2|0", "5|1|501", "5|2|502", "2|1|201", "4|0|400", "bad|key", "3|9"})
        ScriptedSite::setValue(SC_SyncPageIDS::eLogicalZoneConfiguration, key, "x");
    // Panel 2 does not answer: its logical zones are never offered.
    setMapPoints(134, 1, ChannelAddress(15, 0, 1), {2});
    FilterModel filters(nullptr, false);
    // Refers to the zone, not to the logical zone: "4|0|400" drops out, while "3|2|0" stays as its
    // zone is 2. Left are 301, 0, 501 and 502, which makes four rows.
    filters.zone0Allowed = false;
    filters.fillLogicalZones();
    QCOMPARE(filters.zonesModel.rowCount(), 4);
    filters.filterLogicalZonesByPanel(5);
    // The row with logical zone 0 remains for any chosen panel, so "3|0" appears beside the two of
    // panel 5.
    QStringList kept;
    for (int row = 0; row < filters.zonesModel.rowCount(); ++row) {
        const QModelIndex index = filters.zonesModel.index(row, 0);
        kept << QStringLiteral("%1|%2").arg(index.data(PanelRole).toInt()).arg(index.data(LogicalZoneRole).toInt());
    }
    // Sorted because this test makes no claim about the order of logical zones.
    kept.sort();
    QCOMPARE(kept, (QStringList{"3|0", "5|501", "5|502"}));
    // Filtering starts from the full list and not from what the last filter left; otherwise 301
    // could not come back here.
    filters.filterLogicalZonesByPanel(3);
    QCOMPARE(rowsOf(filters.zonesModel, LogicalZoneRole).size(), 2);
    QVERIFY(rowsOf(filters.zonesModel, LogicalZoneRole).contains("301"));
    filters.zone0Allowed = true;
    filters.fillLogicalZones();
    // The four rows from before plus the zone 0 entry of panel 4. The refill also undoes the
    // filter.
    QCOMPARE(filters.zonesModel.rowCount(), 5);
}

// Tasks are the points of the channel of kind 0, address 0, number 4. Of the configured 0, 1, 3,
// 10, 11 and 200, just those from 1 to 10 are offered, both ends included.
void TestFilterModel::fillTasks_onlyTasks1To10()
{
    setMapPoints(13, Panel, ChannelAddress(0, 0, 4), {0, 1, 3, 10, 11, 200});
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    filters.fillTasks();
    QCOMPARE(rowsOf(filters.tasksModel, PointRole), (QStringList{"1", "3", "10"}));
    filters.selectedPanel = 4;
    filters.fillTasks();
    // Panel 4 has no tasks, so this also shows that the rows of panel 3 are removed.
    QCOMPARE(filters.tasksModel.rowCount(), 0);
}

// Mode 0 ignores the shut-down record, mode 1 fills the list of shut-down loops and mode 2 lists
// the rest. Without a record no loop counts as shut down.
void TestFilterModel::fillLoops_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("shutDownRecord");
    QTest::addColumn<QStringList>("loops");
    QTest::addColumn<QStringList>("shutDown");
    QTest::newRow("all loops") << 0 << QByteArray("0110") << QStringList{"1", "2", "3"} << QStringList{};
    QTest::newRow("shut down") << 1 << QByteArray("0110") << QStringList{} << QStringList{"1", "2"};
    QTest::newRow("in service") << 2 << QByteArray("0110") << QStringList{"3"} << QStringList{};
    QTest::newRow("shut down, no record") << 1 << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("in service, no record") << 2 << QByteArray() << QStringList{"1", "2", "3"} << QStringList{};
}

void TestFilterModel::fillLoops()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, shutDownRecord);
    QFETCH(QStringList, loops);
    QFETCH(QStringList, shutDown);
    QBitArray configured(255);
    // The bit index is the loop number. The loops come out in ascending order, whatever the order
    // of setting.
    for (int loop : {3, 1, 2})
        configured.setBit(loop);
    LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, configured);
    // For the rows without a record the key is left out altogether instead of being written with
    // an empty value.
    if (!shutDownRecord.isEmpty())
        shutDownLoops(shutDownRecord.constData());
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    filters.setLoopListMode(mode);
    filters.fillLoopsForMode();
    QCOMPARE(rowsOf(*filters.loopsModel(), LoopRole), loops);
    QCOMPARE(rowsOf(*filters.shutDownLoopsModel(), LoopRole), shutDown);
    for (QStandardItemModel *listed : {filters.loopsModel(), filters.shutDownLoopsModel()}) {
        for (int row = 0; row < listed->rowCount(); ++row)
            QVERIFY(!listed->index(row, 0).data().toString().isEmpty());
    }
}

void TestFilterModel::fillPrinters()
{
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    filters.fillPrinters();
    QCOMPARE(rowsOf(filters.printersModel, Qt::DisplayRole), (QStringList{"Desk", "Store"}));
    QCOMPARE(rowsOf(filters.printersModel, PrinterNumberRole), (QStringList{"2", "5"}));
    QCOMPARE(rowsOf(filters.printersModel, PrinterByteRole), (QStringList{"7", "8"}));
    // No record exists for panel 9, so the list must end up empty and lose the printers of panel
    // 3.
    filters.selectedPanel = 9;
    filters.fillPrinters();
    QCOMPARE(filters.printersModel.rowCount(), 0);
}

// An empty zone list means every zone, while a zone without points gives no types. Zone 2 holds
// points 1 and 3, of types 5 and 7.
void TestFilterModel::fillDevicesOfZones_data()
{
    QTest::addColumn<QList<quint8>>("zones");
    QTest::addColumn<QStringList>("types");
    QTest::newRow("every zone") << QList<quint8>{} << QStringList{"5", "7", "9"};
    QTest::newRow("zone 2") << QList<quint8>{2} << QStringList{"5", "7"};
    QTest::newRow("zone 3") << QList<quint8>{3} << QStringList{"9"};
    QTest::newRow("zone 99") << QList<quint8>{99} << QStringList{};
}

void TestFilterModel::fillDevicesOfZones()
{
    QFETCH(QList<quint8>, zones);
    QFETCH(QStringList, types);
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    // Fills the list for zone 1 first. The type 5 found there must be gone when zone 3, with just
    // type 9, is listed next.
    filters.setSelectedZones({1});
    filters.fillDevicesOfZones();
    filters.setSelectedZones(zones);
    filters.fillDevicesOfZones();
    QCOMPARE(rowsOf(filters.devicesModel, DeviceTypeRole), types);
}

// setZone() replaces the earlier list instead of adding to it, so that the single zone and the
// zone list cannot disagree.
void TestFilterModel::setZone_makesTheZoneList()
{
    FilterModel filters(nullptr, false);
    filters.setSelectedZones({1, 2, 3});
    filters.setZone(4);
    QCOMPARE(int(filters.selectedZone), 4);
    QCOMPARE(filters.selectedZones(), QList<quint8>{4});
}

// Each row gives a kind, the fields it needs and the points expected in order. The comments on
// single rows name the points left out, as those show the rule.
void TestFilterModel::rebuildPointsForKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("points");

    const auto row = [](const char *name, int kind, Setup setup, const QStringList &points) {
        QTest::newRow(name) << kind << setup << points;
    };
    // For kinds that need nothing beyond the panel and the starting values.
    const Setup nothing = [](FilterModel &) {};
    // Point 1 drops out because map 140 already has it on, and point 2 because its mask 0x05 lacks
    // the input bit 0x02.
    row("1 force on, inputs", 1,
        [](FilterModel &m) {
            m.forceAction = 1;
            m.direction = 1;
            setMapPoints(140, Panel, ScriptedSite::loop(1), {1});
        },
        {"L1/3", "L1/4", "L2/5", "L2/6", "L3/7", "0.0.2/11", "13.0.1/12"});
    // Point 4 is missing since its mask 0x02 lacks 0x01. Points 8 to 10 are missing because of
    // their channel numbers.
    row("2 empty zone list: every eligible point", 2, [](FilterModel &m) { m.disableAction = 1; },
        {"L1/1", "L1/2", "L1/3", "L2/5", "L2/6", "L3/7", "0.0.2/11", "13.0.1/12"});
    row("2 zone 1", 2,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.setZone(1);
        },
        {"L1/2", "L2/6", "L3/7"});
    // Point 11 stays although its channel has address 2: the shut-down record is about loops, and
    // that channel is of kind 0. Point 12 at address 1 of kind 13 stays for the same reason.
    row("2 loops 1 and 2 shut down", 2,
        [](FilterModel &m) {
            m.disableAction = 1;
            shutDownLoops("0110");
        },
        {"L3/7", "0.0.2/11", "13.0.1/12"});
    // Points in map 14 and in map 15 both count as disabled. Point 4 is in map 14 too but cannot
    // be disabled, so it cannot be enabled either.
    row("2 enable the disabled", 2,
        [](FilterModel &m) {
            m.disableAction = 2;
            setMapPoints(14, Panel, ScriptedSite::loop(1), {1, 4});
            setMapPoints(15, Panel, ScriptedSite::loop(2), {5});
        },
        {"L1/1", "L2/5"});
    row("3 one peripheral", 3,
        [](FilterModel &m) {
            m.channelKind = 12;
            m.channelNumber = 0;
            m.channelAddress = 2;
        },
        {"L2/5", "L2/6"});
    // Unlike kind 2, this kind keeps points of shut-down loops unless hideShutDownLoops is set.
    // Point 4 has function 0x01 as well but lacks the attribute bit 0x01.
    row("4 by function, hide option off", 4,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.functionMask = 0x01;
            shutDownLoops("0110");
        },
        {"L1/1", "L2/5", "L2/6", "0.0.2/11", "13.0.1/12"});
    // Loops 1 and 2 now go. Point 7 on loop 3 is in service but has function 0x04, so it does not
    // match.
    row("4 by function, hide option on", 4,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.functionMask = 0x01;
            m.hideShutDownLoops = true;
            shutDownLoops("0110");
        },
        {"0.0.2/11", "13.0.1/12"});
    // The status narrows the function list further: among the points with function 0x01 just point
    // 5 is in map 129.
    row("4 by function and status", 4,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.functionMask = 0x01;
            m.pointStatusMask = 0x02;
            setMapPoints(129, Panel, ScriptedSite::loop(2), {5});
        },
        {"L2/5"});
    // The index into deviceTypes is the device type: 7 belongs to point 3 and 9 to point 5.
    row("5 by device type", 5,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.deviceTypes = QBitArray(256);
            m.deviceTypes.setBit(7);
            m.deviceTypes.setBit(9);
        },
        {"L1/3", "L2/5"});
    // Force action 6 takes points whatever their input or output bits, so point 2 (0x05) and point
    // 4 (0x02) are both there. Channel kind 12 and number 0 are the starting values.
    row("6 one peripheral, any force", 6,
        [](FilterModel &m) {
            m.forceAction = 6;
            m.channelAddress = 1;
        },
        {"L1/1", "L1/2", "L1/3", "L1/4"});
    row("7 one peripheral, enable", 7,
        [](FilterModel &m) {
            m.disableAction = 2;
            m.channelAddress = 1;
            setMapPoints(14, Panel, ScriptedSite::loop(1), {1});
        },
        {"L1/1"});
    // The unrestored faults of panel 3 name point 1 once and point 2 twice, which gives two rows.
    // Point 7 was marked as restored, and the event of point 5 has another category.
    row("8 force, limited by the log, every zone", 8,
        [](FilterModel &m) {
            m.forceAction = 6;
            m.statusMask = Faults;
        },
        {"L1/1", "L1/2"});
    row("8 force, limited by the log, zone 2", 8,
        [](FilterModel &m) {
            m.forceAction = 6;
            m.statusMask = Faults;
            m.setZone(2);
        },
        {"L1/1"});
    row("9 disable, limited by the log", 9,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.statusMask = Faults;
        },
        {"L1/1", "L1/2"});
    row("9 warnings", 9,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.statusMask = 1 << 6;
        },
        {"L2/5"});
    // The log has a fault for point 3 of panel 4, but no such point is configured there, and a
    // logged event alone does not make a row.
    row("9 another panel's events", 9,
        [](FilterModel &m) {
            m.disableAction = 1;
            m.statusMask = Faults;
            m.selectedPanel = 4;
        },
        {});
    // The setup builds a kind 3 list first. Rebuilding with kind 10 must leave those rows alone
    // instead of clearing them.
    row("10 keeps the list", 10,
        [](FilterModel &m) {
            m.pointsKind = 3;
            m.channelAddress = 2;
            m.rebuildPointsForKind();
        },
        {"L2/5", "L2/6"});
    // Takes the points of kinds 12 and 0 whatever their masks, so point 4 is listed here. Point 12
    // on the pseudo channel of kind 13 is not.
    row("11 loop points of the zones", 11, nothing,
        {"L1/1", "L1/2", "L1/3", "L1/4", "L2/5", "L2/6", "L3/7", "0.0.2/11"});
    row("11 loop points of zone 1", 11, [](FilterModel &m) { m.setZone(1); }, {"L1/2", "L1/4", "L2/6", "L3/7"});
    row("12 mask 0", 12, [](FilterModel &m) { m.channelAddress = 1; }, {});
    // The mask 0x04 is met by 0x05 of point 2 and 0x07 of point 3. The row before it shows that a
    // mask of 0 matches nothing instead of everything.
    row("12 outputs of loop 1", 12,
        [](FilterModel &m) {
            m.channelAddress = 1;
            m.attributeMask = 0x04;
        },
        {"L1/2", "L1/3"});
    // Loop 2 has the points of its kind-0 channel too.
    row("13 configured addresses", 13, [](FilterModel &m) { m.channelAddress = 2; }, {"L2/5", "L2/6", "L2/11"});
    // Addresses run from 1 to 250, and the three configured ones are taken out, which leaves 247
    // rows.
    QStringList free;
    for (int address : span(1, 250, {5, 6, 11}))
        free << QStringLiteral("L2/%1").arg(address);
    row(
        "14 free addresses", 14, [](FilterModel &m) { m.channelAddress = 2; }, free);
    // Point 2 does not answer and leaves the real points. The responders then follow in ascending
    // order: 3 is listed a second time, as a responder, and 130 lies outside the paired range.
    row("15 real points, then responders of the paired range", 15,
        [](FilterModel &m) {
            m.channelAddress = 1;
            LoopDriverRecord driver;
            driver.loopNumber = 1;
            driver.pairing = LoopDriverRecord::PairedWithNext;
            driver.driverType = 120;
            LoopDriverConfiguration::instance()->addLoopDriver(Panel, driver);
            setMapPoints(134, Panel, ScriptedSite::loop(1), {2});
            setMapPoints(146, Panel, ScriptedSite::loop(1), {100, 3, 130});
        },
        {"L1/1", "L1/3", "L1/4", "L1/3", "L1/100"});
    // Without a loop driver record that pairs the loop, responder 0 is offered and responder 3 is
    // not, so the 3 in this list is the real point.
    row("15 unpaired loop offers address 0 only", 15,
        [](FilterModel &m) {
            m.channelAddress = 1;
            setMapPoints(146, Panel, ScriptedSite::loop(1), {0, 3});
        },
        {"L1/1", "L1/2", "L1/3", "L1/4", "L1/0"});
    // Both points of loop 2 are silent. Point 6, whose mask 0x0B has the bit 0x08 that point 5
    // lacks, is not listed.
    row("16 silent real points", 16,
        [](FilterModel &m) {
            m.channelAddress = 2;
            setMapPoints(134, Panel, ScriptedSite::loop(2), {5, 6});
        },
        {"L2/5"});
    row("17 initial walk-test values", 17, nothing, {});
    // Type bit 0 selects function 0x01. Points 11 and 12 have that function too but are on no
    // loop. The disable bit plays no part, as point 4 shows.
    row("17 detectors", 17,
        [](FilterModel &m) {
            m.walkTestTypeBit = 0;
            m.walkTestDeviceClass = 4;
        },
        {"L1/1", "L1/4", "L2/5", "L2/6"});
    // An unknown kind leaves the existing rows in place, just as kind 10 does.
    row("18 is no kind", 18,
        [](FilterModel &m) {
            m.pointsKind = 3;
            m.channelAddress = 1;
            m.rebuildPointsForKind();
        },
        {"L1/1", "L1/2", "L1/3", "L1/4"});
}

void TestFilterModel::rebuildPointsForKind()
{
    QFETCH(int, kind);
    QFETCH(Setup, setup);
    QFETCH(QStringList, points);
    FilterModel filters(nullptr, false);
    // Attached before the first build, so it sees both the filling and the replacing of rows.
    QAbstractItemModelTester tester(&filters.pointsModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filters.selectedPanel = Panel;
    // May change the panel and may even build a list, so the kind under test has to be set after
    // it. Otherwise the rows for kinds 10 and 18 would rebuild kind 3.
    setup(filters);
    filters.pointsKind = kind;
    filters.rebuildPointsForKind();
    QCOMPARE(rowsOf(filters.pointsModel), points);
    // A second build lists the same, not twice as much.
    filters.rebuildPointsForKind();
    QCOMPARE(rowsOf(filters.pointsModel), points);
}

// The body sets force action 4 for every row, but only kinds 1 and 6 hand it on to the points
// model. Disable actions are handed on by kinds 2, 4 and 9, with item type 7 for action 1 and 6
// for actions 2 and 3.
void TestFilterModel::rebuildPointsForKind_setsTheTaskActions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("force");
    QTest::addColumn<int>("disable");
    QTest::addColumn<int>("itemType");
    QTest::newRow("1 force") << 1 << 4 << 0 << 0;
    QTest::newRow("2 disable") << 2 << 0 << 1 << 7;
    QTest::newRow("4 enable") << 4 << 0 << 2 << 6;
    QTest::newRow("6 force") << 6 << 4 << 0 << 0;
    QTest::newRow("9 enable unheld") << 9 << 0 << 3 << 6;
    // These kinds leave the points model with its starting actions, so the 4 in the filter must
    // not show up there.
    QTest::newRow("3 not set") << 3 << 0 << 0 << 0;
    QTest::newRow("11 not set") << 11 << 0 << 0 << 0;
}

void TestFilterModel::rebuildPointsForKind_setsTheTaskActions()
{
    QFETCH(int, kind);
    QFETCH(int, force);
    QFETCH(int, disable);
    QFETCH(int, itemType);
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    filters.forceAction = 4;
    filters.disableAction = disable;
    filters.pointsKind = kind;
    filters.rebuildPointsForKind();
    QCOMPARE(filters.pointsModel.forceAction(), force);
    QCOMPARE(filters.pointsModel.disableAction(), disable);
    QCOMPARE(filters.pointsModel.itemType(), itemType);
}

// Loop 4 of panel 3 for the point settings: a three-address device at 10
// and single points at 19, 22 and 25.
void addSettingsLoop(const QList<int> &singles = {19, 22, 25})
{
    // The last part of the key, 3, is the number of addresses a device of type 40 takes. The
    // device at 10 thus also occupies 11 and 12, although no points are configured there.
    ScriptedSite::setValue(SC_SyncPageIDS::eDeviceTypeAttributes, "40|1|2|3", "x");
    // Logical number 30, while each single point gets its address plus 20: 19, 22 and 25 have 39,
    // 42 and 45. The tests of logical numbers count on these values.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(4), ScriptedSite::record(10, 1, 40, 0x13, 0x01, 30));
    for (int point : singles)
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(4),
                               ScriptedSite::record(quint8(point), 1, 5, 0x03, 0x01, quint8(point + 20)));
}

// The model is a child of the caller's owner object, which deletes it even where a failed check
// leaves the test early. Kind 12 and number 0 are already set, so address 4 is enough to select
// the loop.
FilterModel *settingsModel(QObject *owner)
{
    auto *filters = new FilterModel(owner, false);
    filters->selectedPanel = Panel;
    filters->channelAddress = 4;
    return filters;
}

// The addresses 1 to 250 are divided into three sets: 10 is configured, 11 and 12 are extra
// addresses of the device there, and the other 247 are free.
void TestFilterModel::addressSets_multiAddressDevice()
{
    addSettingsLoop({});
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->computeAddressSets();
    QCOMPARE(sorted(filters->configuredAddresses()), QList<int>{10});
    QCOMPARE(sorted(filters->extraAddresses()), (QList<int>{11, 12}));
    QCOMPARE(sorted(filters->freeAddresses()), span(1, 250, {10, 11, 12}));
    QVERIFY(filters->isConfiguredAddress(10));
    QVERIFY(!filters->isConfiguredAddress(11));
    // Added out of order on purpose: the list must be ascending by address, not in the order of
    // configuration.
    for (int point : {25, 19, 22})
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(4), ScriptedSite::record(quint8(point)));
    filters->pointsKind = FilterModel::ConfiguredAddresses;
    filters->rebuildPointsForKind();
    QCOMPARE(rowsOf(filters->pointsModel), (QStringList{"L4/10", "L4/19", "L4/22", "L4/25"}));
    // Building the list must not lose the extra addresses, and the single points must not add any.
    QCOMPARE(sorted(filters->extraAddresses()), (QList<int>{11, 12}));
}

// Changes that are cached but not yet part of the site count as if they were made. Deleting the
// device at 10 frees 10 to 12 together, and a cached new point makes address 40 configured.
void TestFilterModel::addressSets_deletionFreesTheDevice()
{
    addSettingsLoop();
    CachedModifiedPoints::cacheDeletion(Panel, 4, 10);
    PointSettingsRecord added;
    added.panel = Panel;
    added.loop = 4;
    added.point = 40;
    added.zone = 2;
    added.deviceUse = 300;
    CachedModifiedPoints::cacheSingleChange(added);
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->computeAddressSets();
    QCOMPARE(sorted(filters->configuredAddresses()), (QList<int>{19, 22, 25, 40}));
    QVERIFY(filters->extraAddresses().isEmpty());
    QVERIFY(filters->freeAddresses().contains(10));
    QVERIFY(filters->freeAddresses().contains(11));
    QVERIFY(!filters->freeAddresses().contains(40));
}

// A span counts the addresses from the given one on that a device there could take. A free address
// runs up to the next one in use, so 20 to 24 before 25 gives 5, with or without the extend flag.
void TestFilterModel::addressSpan_data()
{
    QTest::addColumn<QList<int>>("singles");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("extend");
    QTest::addColumn<int>("span");
    QTest::newRow("free run from 20") << QList<int>{19, 25} << 20 << true << 5;
    QTest::newRow("free run from 20, not extended") << QList<int>{19, 25} << 20 << false << 5;
    // The point itself plus the free 20 and 21 before 22 make 3; without extending it is just the
    // point.
    QTest::newRow("19 extended over two free") << QList<int>{19, 22} << 19 << true << 3;
    QTest::newRow("19 alone") << QList<int>{19, 22} << 19 << false << 1;
    QTest::newRow("three-address device") << QList<int>{19} << 10 << false << 3;
    // Its own three addresses, 10 to 12, and the free run 13 to 18 before the point at 19: 3 + 6 =
    // 9.
    QTest::newRow("three-address device, extended") << QList<int>{19} << 10 << true << 9;
    // Address 11 belongs to the device at 10 and starts nothing of its own, so the span is 0.
    QTest::newRow("no point at an extra address") << QList<int>{19} << 11 << false << 0;
}

void TestFilterModel::addressSpan()
{
    QFETCH(QList<int>, singles);
    QFETCH(int, address);
    QFETCH(bool, extend);
    QFETCH(int, span);
    addSettingsLoop(singles);
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    // The sets have to be computed before the span is asked for, as in the other tests that use
    // addressSpan().
    filters->computeAddressSets();
    QCOMPARE(filters->addressSpan(quint8(address), extend), span);
}

void TestFilterModel::updateAddressCount_followsTheCachedChange()
{
    addSettingsLoop();
    // A device type with no usable address count takes one address.
    ScriptedSite::setValue(SC_SyncPageIDS::eDeviceTypeAttributes, "42|1|2", "x");
    // Type 41 has no attributes entry at all, and type 42 above has one without a count. Both must
    // fall back to one address, so 31 and 34 are not extra addresses.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(4), ScriptedSite::record(30, 1, 41, 0x13));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(4), ScriptedSite::record(33, 1, 42, 0x13));
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->computeAddressSets();
    QVERIFY(!filters->extraAddresses().contains(31));
    QVERIFY(!filters->extraAddresses().contains(34));
    // Pairs of address and expected count: the device at 10 takes 3, the single points 1, and
    // address 60 has no point and gives 0.
    const QList<QPair<int, int>> counts = {{10, 3}, {19, 1}, {30, 1}, {33, 1}, {60, 0}};
    for (const auto &count : counts) {
        filters->pointAddress = quint8(count.first);
        filters->updateAddressCount();
        QCOMPARE(int(filters->addressCount), count.second);
        // The field set by updateAddressCount() and the direct question must agree.
        QCOMPARE(filters->addressCountOfPoint(quint8(count.first)), count.second);
    }
    PointSettingsRecord change;
    change.panel = Panel;
    change.loop = 4;
    change.point = 60;
    // The cached change covers 60 to 63, where the site has no points. Its count is used instead
    // of one from a device type.
    change.numberOfAddresses = 4;
    change.deviceUse = 500;
    CachedModifiedPoints::cacheMultiAddressChange(change);
    filters->pointAddress = 60;
    filters->updateAddressCount();
    QCOMPARE(int(filters->addressCount), 4);
    filters->pointAddress = 61;
    filters->updateAddressCount();
    // Address 61 lies within the cached change and is counted as one address by itself, not as the
    // start of another four.
    QCOMPARE(int(filters->addressCount), 1);
    // Needed again: the sets from the start of the test do not know the cached change yet.
    filters->computeAddressSets();
    QCOMPARE(filters->addressSpan(60, false), 4);
}

// Asks for uses of device type 40 at three places with room for 6, 3 and 2 addresses.
void TestFilterModel::deviceUses_noneWiderThanTheSpan_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QStringList>("uses");
    // Addresses 13 to 18 are free after the device at 10.
    QTest::newRow("span 6, at 13") << 13 << QStringList{"100", "101", "105", "109", "110"};
    QTest::newRow("span 3, at 16") << 16 << QStringList{"100", "101", "109", "110"};
    QTest::newRow("span 2, at 23") << 23 << QStringList{"100", "109", "110"};
}

void TestFilterModel::deviceUses_noneWiderThanTheSpan()
{
    QFETCH(int, address);
    QFETCH(QStringList, uses);
    addSettingsLoop();
    // Use 101 and its followers 102 and 103 need 3 addresses, and 105 to 108 need 4. A span of 6
    // takes both, a span of 3 drops 105, and a span of 2 drops 101 as well. Use 110 starts a group
    // that has no followers. Use 104 is for another device type, and followers are not rows of
    // their own.
    setDeviceUses({{100, "1|40|Single smoke"},
                   {101, "2|40|Twin head"},
                   {102, "3|40|Twin head b"},
                   {103, "3|40|Twin head c"},
                   {104, "1|41|Heat"},
                   {105, "2|40|Quad"},
                   {106, "3|40|Quad b"},
                   {107, "3|40|Quad c"},
                   {108, "3|40|Quad d"},
                   {109, "1|40|Other smoke"},
                   {110, "2|40|Wide tail"}});
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    // The offered uses are checked against a span without extension, so the model has to use the
    // same setting.
    filters->extendOverFreeAddresses = false;
    filters->deviceType = 40;
    filters->pointAddress = quint8(address);
    // The sets belong to the whole loop and must be ready before both the span and the uses are
    // read.
    filters->computeAddressSets();
    const int span = filters->addressSpan(quint8(address), false);
    filters->fillDeviceUses();
    QAbstractItemModel *model = filters->secondFilteredModel();
    QCOMPARE(rowsOf(*model, DeviceUseRole), uses);
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY(model->index(row, 0).data(AddressCountRole).toInt() <= span);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Single smoke"));
    // Row 1 is use 101 with three addresses where it fits; with a span of 2 the next one up is
    // 109, which takes one.
    QCOMPARE(model->index(1, 0).data(AddressCountRole).toInt(), span >= 3 ? 3 : 1);
}

// A type is offered if at least one of its uses fits the span, and the rows are sorted by
// description rather than by number.
void TestFilterModel::fillDevices_fittingTypesByDescription()
{
    addSettingsLoop();
    ScriptedSite::setValue(DeviceDescriptionsBucket, "40|1", "Smoke sensor");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "41|1", "Heat sensor");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "42|1", "Beam");
    // The same description as type 41. The list has one row for it, and that row carries type 43.
    ScriptedSite::setValue(DeviceDescriptionsBucket, "43|1", "Heat sensor");
    // Type 42 has a single use, which spreads over three addresses, so it does not fit into the
    // two free addresses 23 and 24 but does fit at 13. Type 44 has the part number 9 and is not
    // listed.
    setDeviceUses({{100, "2|42|Beam pair"},
                   {101, "3|42|Beam pair b"},
                   {102, "3|42|Beam pair c"},
                   {103, "1|40|Smoke"},
                   {104, "1|41|Heat"},
                   {105, "1|43|Heat too"},
                   {106, "9|44|Odd"}});
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->extendOverFreeAddresses = false;
    filters->computeAddressSets();
    filters->pointAddress = 23;
    filters->fillDevices();
    QCOMPARE(rowsOf(*filters->firstFilteredModel(), DeviceTypeRole), (QStringList{"43", "40"}));
    // No new computeAddressSets() call is needed, since only the selected address changed and not
    // the loop.
    filters->pointAddress = 13;
    filters->fillDevices();
    QCOMPARE(rowsOf(*filters->firstFilteredModel(), DeviceTypeRole), (QStringList{"42", "43", "40"}));
    QCOMPARE(rowsOf(*filters->firstFilteredModel(), Qt::DisplayRole),
             (QStringList{"Beam", "Heat sensor", "Smoke sensor"}));
}

// The selection is valid, yet list, set and map all stay empty, because logical numbers exist only
// under logical addressing.
void TestFilterModel::logicalNumbers_offAsLogicalAddressingIsOff()
{
    addSettingsLoop();
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->addressCount = 1;
    filters->fillPointsForSelection();
    QCOMPARE(filters->thirdFilteredModel()->rowCount(), 0);
    QVERIFY(filters->logicalNumberSet().isEmpty());
    QVERIFY(filters->logicalNumberMap().isEmpty());
}

// Numbers are unique within a loop. With an address count above 1 a number is offered only if
// there is room for the following ones too, and the map tells which number each address would get.
void TestFilterModel::logicalNumbers_onlyTheLatestSelectionAscending()
{
    TeskGlobalConfig::instance()->setLogicalAddr(true);
    // Loop 4 uses 30, 39, 42 and 45; loop 5 uses 3, 4 and 5.
    addSettingsLoop();
    // Each point gets its own address plus 2, giving 3, 4 and 5 on a loop of its own.
    for (int point : {1, 2, 3})
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(5),
                               ScriptedSite::record(quint8(point), 1, 5, 0x03, 0x01, quint8(point + 2)));
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->addressCount = 1;
    filters->fillPointsForSelection();
    // Numbers 1 to 250 less the four in use on loop 4. No valid number is selected yet, so the set
    // stays empty.
    QCOMPARE(filters->thirdFilteredModel()->rowCount(), 246);
    QVERIFY(filters->logicalNumberSet().isEmpty());

    filters->channelAddress = 5;
    filters->pointAddress = 8;
    // Two addresses need two numbers. 1 is offered because 2 is free as well, but 2 is not,
    // because 3 is taken.
    filters->addressCount = 2;
    filters->logicalPointNumber = 6;
    filters->fillPointsForSelection();
    const QStringList offered = rowsOf(*filters->thirdFilteredModel(), Qt::DisplayRole);
    QCOMPARE(offered.mid(0, 4), (QStringList{"001", "006", "007", "008"}));
    // 1, then 6 to 249: 250 would need 251 as well.
    QCOMPARE(offered.size(), 245);
    QCOMPARE(offered.last(), QStringLiteral("249"));
    QVERIFY(!offered.contains("002"));
    // Address 8 takes the selected number 6 and address 9 the next free one, 7.
    QMap<quint8, quint8> expected;
    expected.insert(8, 6);
    expected.insert(9, 7);
    QCOMPARE(filters->logicalNumberMap(), expected);
    QCOMPARE(filters->logicalNumberSet(), (QSet<quint8>{6, 7}));
    // The selected point's own number is offered even where it is taken.
    filters->logicalPointNumber = 4;
    filters->fillPointsForSelection();
    QCOMPARE(rowsOf(*filters->thirdFilteredModel(), Qt::DisplayRole).mid(0, 3), (QStringList{"001", "004", "006"}));
    QCOMPARE(filters->logicalNumberMap().value(8), quint8(4));
    // After 4 the next number would be 5, but that is in use, so the second address moves on to 6.
    QCOMPARE(filters->logicalNumberMap().value(9), quint8(6));
}

// Cached changes decide which numbers are taken: 1 is freed by the deletion and 2 by the move to
// 9. Only 9 is left in use, so 249 of the 250 numbers are offered.
void TestFilterModel::logicalNumbers_cachedChangesCount()
{
    TeskGlobalConfig::instance()->setLogicalAddr(true);
    for (int point : {1, 2})
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(5),
                               ScriptedSite::record(quint8(point), 1, 5, 0x03, 0x01, quint8(point)));
    // Point 1 goes; point 2 takes number 9.
    CachedModifiedPoints::cacheDeletion(Panel, 5, 1);
    PointSettingsRecord change;
    change.panel = Panel;
    change.loop = 5;
    change.point = 2;
    change.logicalPointNumber = 9;
    change.deviceUse = 300;
    CachedModifiedPoints::cacheSingleChange(change);
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->channelAddress = 5;
    filters->addressCount = 1;
    filters->fillPointsForSelection();
    const QStringList offered = rowsOf(*filters->thirdFilteredModel(), Qt::DisplayRole);
    QVERIFY(offered.contains("001"));
    QVERIFY(offered.contains("002"));
    QVERIFY(!offered.contains("009"));
    QCOMPARE(offered.size(), 249);
}

// Point 19 is configured in zone 1 with logical number 39. Under physical addressing the logical
// number stays at its initial 251, and in the last row the cached values win over the configured
// ones.
void TestFilterModel::loadSelectedPointSettings_data()
{
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("logicalAddressing");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("logical");
    QTest::addColumn<int>("use");
    QTest::newRow("configured, physical") << false << false << 1 << 251 << 2049;
    QTest::newRow("configured, logical") << false << true << 1 << 39 << 2049;
    QTest::newRow("cached change") << true << true << 6 << 77 << 2049;
}

void TestFilterModel::loadSelectedPointSettings()
{
    QFETCH(bool, cached);
    QFETCH(bool, logicalAddressing);
    QFETCH(int, zone);
    QFETCH(int, logical);
    QFETCH(int, use);
    TeskGlobalConfig::instance()->setLogicalAddr(logicalAddressing);
    addSettingsLoop();
    // For the uncached rows the expected numbers must come from the site alone, so nothing is
    // written to the cache.
    if (cached) {
        PointSettingsRecord change;
        change.panel = Panel;
        change.loop = 4;
        change.point = 19;
        change.zone = quint8(zone);
        change.logicalPointNumber = quint8(logical);
        change.deviceUse = quint16(use);
        change.text = QStringLiteral("Kitchen");
        CachedModifiedPoints::cacheSingleChange(change);
    }
    QObject owner;
    FilterModel *filters = settingsModel(&owner);
    filters->pointAddress = 19;
    filters->loadSelectedPointSettings();
    QCOMPARE(int(filters->selectedZone), zone);
    // Loading a point also makes its zone the single entry of the zone list.
    QCOMPARE(filters->selectedZones(), QList<quint8>{quint8(zone)});
    QCOMPARE(int(filters->logicalPointNumber), logical);
    QCOMPARE(int(filters->deviceUse), use);
    // The cached change sets no device type, so in all rows this is the type of the configured
    // point.
    QCOMPARE(int(filters->deviceType), 5);
    if (cached)
        QCOMPARE(filters->pointText, QStringLiteral("Kitchen"));
}

// Drives every list model of one FilterModel through two rounds of refilling with a model tester
// on each. The site is prepared so that each list has something to show; an empty list would leave
// the testers with nothing to check.
void TestFilterModel::plainModels_underTheModelTester()
{
    using Tester = QAbstractItemModelTester;
    const auto mode = Tester::FailureReportingMode::QtTest;
    for (const char *key : {"3|1|301", "5|1|501"})
        ScriptedSite::setValue(SC_SyncPageIDS::eLogicalZoneConfiguration, key, "x");
    QBitArray configured(255);
    configured.setBit(1);
    configured.setBit(2);
    LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, configured);
    setMapPoints(13, Panel, ChannelAddress(0, 0, 4), {1, 2});
    shutDownLoops("0110");
    // Without it the list of logical numbers, thirdFilteredModel(), would stay empty and fail the
    // last check.
    TeskGlobalConfig::instance()->setLogicalAddr(true);
    addSettingsLoop();
    setDeviceUses({{100, "1|40|Single smoke"}, {101, "2|40|Twin head"}, {102, "3|40|Twin head b"}});
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    filters.deviceType = 40;
    filters.addressCount = 1;
    QList<QAbstractItemModel *> models = {
        &filters.panelsModel,         &filters.networkPanelsModel,   &filters.zonesModel,
        &filters.pointsModel,         &filters.devicesModel,         &filters.printersModel,
        &filters.tasksModel,          filters.loopsModel(),          filters.shutDownLoopsModel(),
        filters.firstFilteredModel(), filters.secondFilteredModel(), filters.thirdFilteredModel()};
    // Testers are QObjects and cannot be copied, so the vector holds them by pointer. It is
    // declared after the models' owner and is therefore destroyed before it.
    std::vector<std::unique_ptr<Tester>> testers;
    for (QAbstractItemModel *model : models)
        testers.push_back(std::make_unique<Tester>(model, mode));
    // The second round replaces rows instead of filling empty models, which exercises the removal
    // signals as well.
    for (int round = 0; round < 2; ++round) {
        filters.fillPanels();
        filters.fillPanelsFromList({1, 3});
        filters.fillZones();
        // Goes into the same zonesModel as the line before, so this also checks one kind of row
        // being replaced by another.
        filters.fillLogicalZones();
        filters.filterLogicalZonesByPanel(5);
        filters.fillTasks();
        filters.fillLoopsByShutdown(true);
        // Checked at this point because this list is left out of the final check for rows.
        QCOMPARE(filters.shutDownLoopsModel()->rowCount(), 2);
        filters.fillLoops();
        filters.fillPrinters();
        filters.fillDevicesOfZones();
        filters.channelAddress = 4;
        filters.pointAddress = 20;
        // Must follow the choice of loop and come before the devices and uses, which depend on the
        // free run at address 20.
        filters.computeAddressSets();
        filters.fillDevices();
        filters.fillDeviceUses();
        filters.fillPointsForSelection();
        // Switches the points list between two kinds, from points on several loops to the
        // configured addresses of loop 4.
        filters.pointsKind = round == 0 ? 11 : 13;
        filters.rebuildPointsForKind();
    }
    for (QAbstractItemModel *model : models) {
        if (model != filters.shutDownLoopsModel())
            QVERIFY2(model->rowCount() > 0, model->metaObject()->className());
    }
}

QTEST_MAIN(TestFilterModel)
#include "tst_filtermodel.moc"
