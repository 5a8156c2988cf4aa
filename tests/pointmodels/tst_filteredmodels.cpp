/*
 * Checks the items and models that present panels, zones, points, devices, tasks and printers as
 * rows answering custom roles. init() rebuilds a small scripted site on panel 0 before each test
 * row, with five points on loop 2, so expected values can be traced back to its record() calls.
 * Single items are read through a throwaway model in roleOf(), while the list models are filled by
 * addPoint() or by a ModelFacade that walks the site through a zone filter. Model testers and
 * signal spies watch the list models while they are filled, cleared and sorted.
 */
#include "MessageCapture.h"
#include "ScriptedSite.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointTextCache.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/FilteredDeviceUseItem.h"
#include "pointmodels/FilteredDevicesModel.h"
#include "pointmodels/FilteredModel.h"
#include "pointmodels/FilteredModelDeviceItem.h"
#include "pointmodels/FilteredModelLogicalZoneItem.h"
#include "pointmodels/FilteredModelPanelItem.h"
#include "pointmodels/FilteredModelPointItem.h"
#include "pointmodels/FilteredModelPrinterItem.h"
#include "pointmodels/FilteredModelTaskItem.h"
#include "pointmodels/FilteredModelZoneItem.h"
#include "pointmodels/FilteredPointsModel.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/ZoneCfgFilter.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilteredRoles;

// Lets a test table carry item pointers: addColumn() and QFETCH store their values by metatype,
// and otherItemRoles_data() has a column of this type.
Q_DECLARE_METATYPE(QStandardItem *)

namespace {

constexpr int ZoneNamesBucket = 6;
constexpr int LogicalZonesBucket = 9;
constexpr int DeviceTagsBucket = 11;
constexpr int DeviceDescriptionsBucket = 12;
constexpr quint8 Panel = 0;
constexpr quint8 Loop = 2;

// Zone limit 10 lies above zones 4 and 5 of the scripted points. In the printer entry, 4 and 9 are
// the values the printer item is later built with, and its name is looked up from there.
PanelRecord panelRecord(const QString &name)
{
    PanelRecord record;
    record.panelName1 = name;
    record.zoneLimit = 10;
    record.printers = {PrinterEntry{4, 1, 9, 2, QStringLiteral("Office printer"), QString()}};
    return record;
}

// The arguments after the panel are channel kind 12, channel number 0, the loop and the point,
// then force action 3, disable action 2, item type 6 and the walk-test values -1 and 17.
// pointRoles_data() expects exactly these numbers back, so change both together.
FilteredModelPointItem *pointItem(quint8 panel, quint8 point, bool showPointNumbers = false)
{
    return new FilteredModelPointItem(panel, 12, 0, Loop, point, 3, 2, 6, -1, 17, showPointNumbers);
}

// Takes ownership of the item: the local model deletes it on return. A caller must pass a freshly
// created item and must not touch it afterwards. The result is a QVariant by value, so it outlives
// both.
QVariant roleOf(QStandardItem *item, int role)
{
    QStandardItemModel owner;
    owner.appendRow(item);
    return owner.index(0, 0).data(role);
}

} // namespace

// Qt Test runs the private slots in declaration order and pairs a slot with the one of the same
// name plus "_data", which supplies its rows.
class TestFilteredModels final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pointRoles_data();
    void pointRoles();
    void pointKey_holdsTheAddressFromTheHighByteDown();
    void deviceType128_showsADash();
    void zoneAddress_ledByTheZoneUnderLogicalAddressing_data();
    void zoneAddress_ledByTheZoneUnderLogicalAddressing();
    void shownPointNumber_data();
    void shownPointNumber();
    void otherItemRoles_data();
    void otherItemRoles();
    void taskItem_checkedWhileTheTaskIsOn();

    void devicesModel_oneRowPerTypeInFirstMetOrder();
    void roleOverride_answersForEveryRow();
    void setTaskActions_data();
    void setTaskActions();
    void pointsModel_rowsCarryTheTask();
    void modelTester_whileRebuilt();
    void pointsModel_rowAnswersAsThePointItem_data();
    void pointsModel_rowAnswersAsThePointItem();
    void pointsModel_itemRowsMarksAndSort();

private:
    // A member, so that the directory exists for the whole run and is removed when the test object
    // is destroyed.
    QTemporaryDir m_dataDirectory;
};

void TestFilteredModels::initTestCase()
{
    // From here on relative paths resolve inside the temporary directory, so data files opened by
    // a relative name do not land in the source or build tree.
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
}

// Runs before each test function and again before each data row. A "_data" function runs ahead of
// the first of these calls, so a table cannot count on the state set here while it is being built.
void TestFilteredModels::init()
{
    // The reset has to come first, as it would otherwise wipe the points and bucket values added
    // below.
    ScriptedSite::reset();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setCurrentLang(1);
    config->setLogicalAddr(false);
    config->setLogicalZones(false);
    PanelConfiguration::instance()->setPanelRecord(Panel, panelRecord("Main building"));
    // The arguments are point, zone, device type, two masks and the logical number. Zone 4 holds
    // points 17 and 18, zone 5 holds 19 to 21, and type 7 occurs twice. The row counts of the
    // model tests depend on this split.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(17, 4, 33, 0x03, 0x01, 77));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(18, 4, 128, 0x03, 0x01, 78));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(19, 5, 7, 0x03, 0x01, 79));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(20, 5, 3, 0x03, 0x01, 80));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(21, 5, 7, 0x03, 0x01, 81));
    // Texts cached by an earlier test are dropped before the one text the tests look for is put
    // in.
    PointTextCache::instance()->clear();
    PointTextCache::instance()->updatePointText(Panel, ScriptedSite::loop(Loop), 17, QStringLiteral("Stairwell"), 1);
    ScriptedSite::setValue(ZoneNamesBucket, "0|4|1", "Plant room");
    // The key starts with panel 0 and zone 4. The 1004 that ends it is what a point of zone 4
    // answers for LogicalZoneRole.
    ScriptedSite::setValue(LogicalZonesBucket, "0|4|1004", "x");
    ScriptedSite::setValue(DeviceTagsBucket, "33", "OPT");
    ScriptedSite::setValue(DeviceTagsBucket, "7", "ION");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "33|1", "Optical sensor");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "7|1", "Ionisation sensor");
}

// Also serves pointsModel_rowAnswersAsThePointItem(), so each expected value must hold both for an
// item from pointItem() and for a row of a model given the actions 3 and 2.
void TestFilteredModels::pointRoles_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("0 name") << 0 << QVariant("Stairwell");
    QTest::newRow("33 panel") << int(PanelRole) << QVariant(0u);
    QTest::newRow("34 zone") << int(ZoneRole) << QVariant(4u);
    QTest::newRow("35 point") << int(PointRole) << QVariant(17u);
    QTest::newRow("38 loop") << int(LoopRole) << QVariant(2u);
    QTest::newRow("42 logical zone") << int(LogicalZoneRole) << QVariant(1004u);
    QTest::newRow("43 channel number") << int(ChannelNumberRole) << QVariant(0u);
    QTest::newRow("44 tag") << int(DeviceTagRole) << QVariant("OPT");
    QTest::newRow("49 force action") << int(ForceActionRole) << QVariant(3);
    QTest::newRow("50 disable action") << int(DisableActionRole) << QVariant(2);
    QTest::newRow("53 item type") << int(ItemTypeRole) << QVariant(6);
    QTest::newRow("66 walk-test kind") << int(WalkTestKindRole) << QVariant(17);
    QTest::newRow("67 walk-test selector") << int(WalkTestSelectorRole) << QVariant(-1);
    QTest::newRow("70 channel kind") << int(ChannelKindRole) << QVariant(12u);
    QTest::newRow("174 point number") << int(ShownPointNumberRole) << QVariant(17u);
    // A role no one answers has to give an invalid QVariant, not an empty or zero one.
    QTest::newRow("unknown role") << 200 << QVariant();
}

void TestFilteredModels::pointRoles()
{
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    const QVariant value = roleOf(pointItem(Panel, 17), role);
    // Validity is compared separately because an invalid QVariant also converts to an empty
    // string. Comparing as text afterwards lets an int and an unsigned value of equal size match.
    QCOMPARE(value.isValid(), expected.isValid());
    QCOMPARE(value.toString(), expected.toString());
}

// The 32-bit key packs four bytes: panel, channel, loop and point. With channel number 0 the
// second byte is just the kind, so panel 5, kind 12, loop 2, point 17 gives 0x050C0211.
void TestFilteredModels::pointKey_holdsTheAddressFromTheHighByteDown()
{
    const quint32 key = roleOf(pointItem(5, 17), PointKeyRole).toUInt();
    QCOMPARE(key >> 24, 5u);
    QCOMPARE((key >> 16) & 0xFF, 12u);
    QCOMPARE((key >> 8) & 0xFF, 2u);
    QCOMPARE(key & 0xFF, 17u);
    // Channel number 3 goes to the high half of the second byte.
    auto *numbered = new FilteredModelPointItem(5, 12, 3, 2, 17, 0, 0, 0, -1, 17, false);
    // The second byte is 3 * 16 + 12 = 60, or 0x3C; point 17 is 0x11 in the lowest byte.
    QCOMPARE(roleOf(numbered, PointKeyRole).toUInt(), 0x053C0211u);
}

// Point 18 is the one init() gives device type 128, and that type has no tag entry. The dash
// appears alike for a point item and for a device item.
void TestFilteredModels::deviceType128_showsADash()
{
    QCOMPARE(roleOf(pointItem(Panel, 18), DeviceTagRole).toString(), QStringLiteral("-"));
    QCOMPARE(roleOf(new FilteredModelDeviceItem(128), DeviceTagRole).toString(), QStringLiteral("-"));
    // An address without a point has no device either.
    QCOMPARE(roleOf(pointItem(Panel, 99), DeviceTagRole).toString(), QStringLiteral("-"));
}

// Zone 4 is written with three digits, or with five once logical zones are on. Even then the
// number in front is the zone, 4, and not the 1004 configured as its logical zone. Channel kind 0
// gets no zone in front, whatever the addressing.
void TestFilteredModels::zoneAddress_ledByTheZoneUnderLogicalAddressing_data()
{
    QTest::addColumn<bool>("logicalAddressing");
    QTest::addColumn<bool>("logicalZones");
    QTest::addColumn<int>("channelKind");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("logical addressing, zones off") << true << false << 12 << "004";
    QTest::newRow("logical addressing and zones") << true << true << 12 << "00004";
    QTest::newRow("physical addressing") << false << false << 12 << "";
    QTest::newRow("logical addressing, kind 0") << true << false << 0 << "";
}

void TestFilteredModels::zoneAddress_ledByTheZoneUnderLogicalAddressing()
{
    QFETCH(bool, logicalAddressing);
    QFETCH(bool, logicalZones);
    QFETCH(int, channelKind);
    QFETCH(QString, prefix);
    TeskGlobalConfig::instance()->setLogicalAddr(logicalAddressing);
    TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
    // Gives the kind 0 row a configured point to find. ChannelAddress takes kind, address, number,
    // while the point item below takes kind, number, address; swapping them would make the two
    // name different channels.
    ScriptedSite::addPoint(Panel, ChannelAddress(0, Loop, 0), ScriptedSite::record(17, 4, 33, 0x03, 0x01, 77));
    auto *item = new FilteredModelPointItem(Panel, quint8(channelKind), 0, Loop, 17, 0, 0, 0, -1, 17, false);
    const QString text = roleOf(item, ZoneAddressRole).toString();
    QVERIFY2(!text.isEmpty(), qPrintable(text));
    // Neither end of the text may carry padding blanks, whichever parts were left out.
    QCOMPARE(text, text.trimmed());
    if (prefix.isEmpty()) {
        // Without a prefix the exact text is left open; the check is just that zone 4 does not
        // lead it.
        QVERIFY2(!text.startsWith(QStringLiteral("004")), qPrintable(text));
    } else {
        QVERIFY2(text.startsWith(prefix), qPrintable(text));
        // The zone alone is not enough: some address text must follow it.
        QVERIFY2(text.size() > prefix.size(), qPrintable(text));
    }
}

// Point 17 carries logical number 77 in init(). Logical addressing shows 77, unless the item was
// created with the request for point numbers, which wins.
void TestFilteredModels::shownPointNumber_data()
{
    QTest::addColumn<bool>("showPointNumbers");
    QTest::addColumn<bool>("logicalAddressing");
    QTest::addColumn<uint>("shown");
    QTest::newRow("physical") << false << false << 17u;
    QTest::newRow("logical") << false << true << 77u;
    QTest::newRow("logical, point numbers asked for") << true << true << 17u;
}

void TestFilteredModels::shownPointNumber()
{
    QFETCH(bool, showPointNumbers);
    QFETCH(bool, logicalAddressing);
    QFETCH(uint, shown);
    TeskGlobalConfig::instance()->setLogicalAddr(logicalAddressing);
    QCOMPARE(roleOf(pointItem(Panel, 17, showPointNumbers), ShownPointNumberRole).toUInt(), shown);
}

// The items are created while the table is built and read later, after init() has set up the site
// for the row. Every row needs an item of its own, since roleOf() has its model delete the one it
// is given.
void TestFilteredModels::otherItemRoles_data()
{
    QTest::addColumn<QStandardItem *>("item");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    // Streaming into a row checks the type of each value against its column. The parameters
    // convert the derived item pointers to QStandardItem * and the literals to QVariant, which the
    // columns demand.
    const auto row = [](const char *name, QStandardItem *item, int role, const QVariant &expected) {
        QTest::newRow(name) << item << role << expected;
    };
    row("panel 0", new FilteredModelPanelItem(Panel), 0, "Main building");
    row("panel 33", new FilteredModelPanelItem(Panel), PanelRole, 0u);
    row("panel 42", new FilteredModelPanelItem(Panel), LogicalZoneRole, 255);
    row("zone 0", new FilteredModelZoneItem(Panel, 4), 0, "Plant room");
    row("zone 33", new FilteredModelZoneItem(Panel, 4), PanelRole, 0u);
    row("zone 34", new FilteredModelZoneItem(Panel, 4), ZoneRole, 4u);
    // The logical zone item is built from both numbers and takes its name from zone 4, the same
    // text the plain zone item shows.
    row("logical zone 0", new FilteredModelLogicalZoneItem(Panel, 4, 1004), 0, "Plant room");
    row("logical zone 42", new FilteredModelLogicalZoneItem(Panel, 4, 1004), LogicalZoneRole, 1004u);
    row("logical zone 34", new FilteredModelLogicalZoneItem(Panel, 4, 1004), ZoneRole, 4u);
    row("device 0", new FilteredModelDeviceItem(33), 0, "Optical sensor");
    row("device 44", new FilteredModelDeviceItem(33), DeviceTagRole, "OPT");
    row("device 101", new FilteredModelDeviceItem(33), DeviceTypeRole, 33u);
    // 300 is the use, "Smoke" its text and 2 its address count; the same text answers for both the
    // display role and DeviceUseTextRole.
    row("device use 0", new FilteredDeviceUseItem(300, "Smoke", 2), 0, "Smoke");
    row("device use 111", new FilteredDeviceUseItem(300, "Smoke", 2), DeviceUseTextRole, "Smoke");
    row("device use 110", new FilteredDeviceUseItem(300, "Smoke", 2), DeviceUseRole, 300u);
    row("device use 112", new FilteredDeviceUseItem(300, "Smoke", 2), AddressCountRole, 2);
    row("task 33", new FilteredModelTaskItem(Panel, 3), PanelRole, 0u);
    row("task 35", new FilteredModelTaskItem(Panel, 3), PointRole, 3u);
    // The item is built from numbers alone; the name comes from the printer entry with number 4 in
    // the panel record set by init().
    row("printer 0", new FilteredModelPrinterItem(Panel, 4, 9), 0, "Office printer");
    row("printer 141", new FilteredModelPrinterItem(Panel, 4, 9), PrinterNumberRole, 4u);
    row("printer 142", new FilteredModelPrinterItem(Panel, 4, 9), PrinterByteRole, 9u);
}

void TestFilteredModels::otherItemRoles()
{
    QFETCH(QStandardItem *, item);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QCOMPARE(roleOf(item, role).toString(), expected.toString());
}

// One item is read before and after the site changes, without any call to the item itself. This
// holds only as long as the item looks its state and text up on access instead of storing them
// when it is created.
void TestFilteredModels::taskItem_checkedWhileTheTaskIsOn()
{
    QStandardItemModel owner;
    owner.appendRow(new FilteredModelTaskItem(Panel, 3));
    const QModelIndex task = owner.index(0, 0);
    QCOMPARE(task.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // 256 bits give every 8-bit point number an index, so bit 3 stands for task 3.
    QBitArray on(256);
    on.setBit(3);
    // The tasks sit on the channel of kind 0, address 0, number 4. The same channel has to be used
    // for the task's text below.
    PointDataMapsConfiguration::instance()->setChannelPoints(140, Panel, ChannelAddress(0, 0, 4), on);
    QCOMPARE(task.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    PointTextCache::instance()->updatePointText(Panel, ChannelAddress(0, 0, 4), 3, QStringLiteral("Night mode"), 1);
    QCOMPARE(task.data(Qt::DisplayRole).toString(), QStringLiteral("Night mode"));
}

// Types 7, 3, 7 give two rows, 7 and then 3: a repeated type adds nothing, and rows are not sorted
// by number.
void TestFilteredModels::devicesModel_oneRowPerTypeInFirstMetOrder()
{
    FilteredDevicesModel devices;
    QAbstractItemModelTester tester(&devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ChannelAddress channel = ScriptedSite::loop(Loop);
    for (const quint8 type : {7, 3, 7}) {
        const PointAddressKey record = ScriptedSite::record(1, 1, type);
        devices.addPoint(Panel, &channel, &record);
    }
    QCOMPARE(devices.rowCount(), 2);
    QCOMPARE(devices.index(0, 0).data(DeviceTypeRole).toUInt(), 7u);
    QCOMPARE(devices.index(1, 0).data(DeviceTypeRole).toUInt(), 3u);
    QCOMPARE(devices.index(0, 0).data(0).toString(), QStringLiteral("Ionisation sensor"));
    devices.clearModel();
    QCOMPARE(devices.rowCount(), 0);
    // Type 7 must be accepted again after clearing. If clearModel() dropped the rows but kept the
    // record of types already met, the count would stay 0.
    const PointAddressKey again = ScriptedSite::record(1, 1, 7);
    devices.addPoint(Panel, &channel, &again);
    QCOMPARE(devices.rowCount(), 1);
}

// An override is a model-wide value for one role that stands in front of what the rows themselves
// answer. It works on rows filled by a walk as well as on appended items.
void TestFilteredModels::roleOverride_answersForEveryRow()
{
    FilteredPointsModel points(false);
    QAbstractItemModelTester tester(&points, QAbstractItemModelTester::FailureReportingMode::QtTest);
    {
        // An empty zone list lets every point through, hence five rows from zones 4 and 5. The
        // rows stay in the model once the facade and its filter have gone at the end of the block.
        ModelFacade facade(&points, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({})), Panel);
        facade.run();
    }
    QCOMPARE(points.rowCount(), 5);
    QSignalSpy changed(&points, &QAbstractItemModel::dataChanged);
    points.setRoleOverride(Qt::DisplayRole, QStringLiteral("Same"));
    // All five rows change at once, yet views get a single dataChanged instead of one for each
    // row.
    QCOMPARE(changed.count(), 1);
    for (int row = 0; row < points.rowCount(); ++row)
        QCOMPARE(points.index(row, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Same"));
    // Other roles still come from the rows.
    QCOMPARE(points.index(0, 0).data(PointRole).toUInt(), 17u);
    // Setting the same role again replaces the earlier value; the last row is read to show that
    // the new one reaches the end of the list.
    points.setRoleOverride(Qt::DisplayRole, QStringLiteral("Other"));
    QCOMPARE(points.index(4, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Other"));
    FilteredModel plain;
    plain.appendRow(new FilteredModelZoneItem(Panel, 4));
    plain.appendRow(new FilteredModelZoneItem(Panel, 5));
    plain.setRoleOverride(ZoneRole, 9);
    QCOMPARE(plain.index(0, 0).data(ZoneRole).toInt(), 9);
    QCOMPARE(plain.index(1, 0).data(ZoneRole).toInt(), 9);
    // Only ZoneRole was overridden. The name still comes from the item's own zone 4, as an
    // override of 9 does not change what the item looks up.
    QCOMPARE(plain.index(0, 0).data(Qt::DisplayRole).toString(), QStringLiteral("Plant room"));
}

// Action 1 gives item type 7, and 2 or 3 give 6. Other values leave the type as it was, and of the
// values tried here only 0 logs a warning.
void TestFilteredModels::setTaskActions_data()
{
    QTest::addColumn<int>("disableAction");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<bool>("warns");
    QTest::newRow("0 keeps the type") << 0 << 7 << true;
    QTest::newRow("1 disable") << 1 << 7 << false;
    QTest::newRow("2 enable") << 2 << 6 << false;
    QTest::newRow("3 enable") << 3 << 6 << false;
    QTest::newRow("9 keeps the type") << 9 << 7 << false;
}

void TestFilteredModels::setTaskActions()
{
    QFETCH(int, disableAction);
    QFETCH(int, itemType);
    QFETCH(bool, warns);
    FilteredPointsModel points(false);
    // Puts item type 7 in place first, so that the rows that keep the type can be told from a type
    // that was never set.
    points.setTaskActions(0, 1);
    // Created after the first call so that it holds messages of the second call alone.
    MessageCapture capture;
    points.setTaskActions(4, disableAction);
    QCOMPARE(points.itemType(), itemType);
    QCOMPARE(points.forceAction(), 4);
    QCOMPARE(points.disableAction(), disableAction);
    QCOMPARE(capture.contains("Using DISABLE_INVALID"), warns);
}

// The row is added without a surrounding walk and is readable at once. It answers the task roles
// from the actions given to the model.
void TestFilteredModels::pointsModel_rowsCarryTheTask()
{
    FilteredPointsModel points(true);
    points.setTaskActions(0, 2);
    const ChannelAddress channel = ScriptedSite::loop(Loop);
    const PointAddressKey record = ScriptedSite::record(17, 4, 33);
    points.addPoint(Panel, &channel, &record);
    const QModelIndex row = points.index(0, 0);
    QCOMPARE(row.data(ItemTypeRole).toInt(), 6);
    QCOMPARE(row.data(DisableActionRole).toInt(), 2);
    QCOMPARE(row.data(ForceActionRole).toInt(), 0);
    // Nothing in this test sets the walk-test values, so -1 and 17 are those the model starts
    // with.
    QCOMPARE(row.data(WalkTestSelectorRole).toInt(), -1);
    QCOMPARE(row.data(WalkTestKindRole).toInt(), 17);
    QVERIFY(points.flags(row) & Qt::ItemIsSelectable);
    QVERIFY(!(points.flags(row) & Qt::ItemIsEditable));
    // Switched on after the row exists. A model created without the option would show the logical
    // number, 77, from here on.
    TeskGlobalConfig::instance()->setLogicalAddr(true);
    // The point-number option was given to the model, so rows show numbers.
    QCOMPARE(row.data(ShownPointNumberRole).toUInt(), 17u);
}

// Rebuilds three models over one another while testers check the signals of every removal and
// insertion. The rounds give 5, 3 and 2 points, so the lists shrink as well as refill.
void TestFilteredModels::modelTester_whileRebuilt()
{
    FilteredPointsModel points(false);
    FilteredDevicesModel devices;
    FilteredModel plain;
    // The testers are declared after the models and so are destroyed before them. In this mode a
    // broken model contract counts as a failure of the test.
    QAbstractItemModelTester pointsTester(&points, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester devicesTester(&devices, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester plainTester(&plain, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy pointsInserted(&points, &QAbstractItemModel::rowsInserted);
    for (const QList<quint8> &zones : {QList<quint8>{}, QList<quint8>{5}, QList<quint8>{4}}) {
        {
            // Emptied per round, as the count below is meant for one walk.
            pointsInserted.clear();
            ModelFacade facade(&points, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter(zones)), Panel);
            facade.run();
            // A walk's rows reach views as one insertion.
            QCOMPARE(pointsInserted.size(), points.rowCount() > 0 ? 1 : 0);
        }
        {
            ModelFacade facade(&devices, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter(zones)), Panel);
            facade.run();
        }
        // The plain model is filled by hand and so has to be cleared by hand. The facade runs
        // above replace the earlier rows without such a call.
        plain.clearModel();
        for (int row = 0; row < points.rowCount(); ++row)
            plain.appendRow(new FilteredModelDeviceItem(quint8(row)));
        // The override stays set while the next round removes and inserts rows.
        points.setRoleOverride(Qt::DisplayRole, QStringLiteral("x"));
    }
    // The last filter is zone 4, with points 17 and 18 of types 33 and 128, so points and devices
    // both end at two rows. Rows left over from earlier rounds would raise these counts.
    QCOMPARE(points.rowCount(), 2);
    QCOMPARE(devices.rowCount(), 2);
    QCOMPARE(plain.rowCount(), 2);
}

void TestFilteredModels::pointsModel_rowAnswersAsThePointItem_data()
{
    pointRoles_data();
}

// A point a walk hands in is a plain row, not an item; it answers every
// role as the point's item does.
void TestFilteredModels::pointsModel_rowAnswersAsThePointItem()
{
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    FilteredPointsModel points(false);
    // Actions 3 and 2 are those pointItem() gives its item, and disable action 2 leads to the item
    // type 6 that it passes directly.
    points.setTaskActions(3, 2);
    const ChannelAddress channel = ScriptedSite::loop(Loop);
    const PointAddressKey record = ScriptedSite::record(17, 4, 33);
    // The row is read only after the walk has been closed, when the rows collected in it have been
    // inserted.
    points.beginPointWalk();
    points.addPoint(Panel, &channel, &record);
    points.endPointWalk();
    const QVariant value = points.index(0, 0).data(role);
    QCOMPARE(value.isValid(), expected.isValid());
    QCOMPARE(value.toString(), expected.toString());
    // The direct comparison with an item catches a wrong value in the table that the row happens
    // to share.
    QCOMPARE(value.toString(), roleOf(pointItem(Panel, 17), role).toString());
}

// Plain point rows and item rows side by side: the row that chooses every
// point is no point, a view's pressed mark stays on its row without
// changing what the point shows, and the sort by point number keeps equal
// numbers in order and puts rows without one last.
void TestFilteredModels::pointsModel_itemRowsMarksAndSort()
{
    FilteredPointsModel points(false);
    QAbstractItemModelTester tester(&points, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The second round starts from a model that was cleared after holding a mark and item rows, so
    // anything left behind would show in its counts or marks.
    for (int round = 0; round < 2; ++round) {
        {
            ModelFacade facade(&points, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({})), Panel);
            facade.run();
        }
        QCOMPARE(points.rowCount(), 5);
        // Shares number 19 with a walked point of panel 0 and comes after it, which sets up the
        // tie for the sort. Point 5 is added last and has to move to the top.
        points.appendRow(pointItem(1, 19));
        points.appendRow(pointItem(Panel, 5));
        // Inserting at the front shifts all other rows down: "All" is row 0, the walked points are
        // rows 1 to 5 and the two items are 6 and 7.
        points.insertRow(0, new QStandardItem(QStringLiteral("All")));
        QCOMPARE(points.rowCount(), 8);
        QVERIFY(!points.isPointRow(points.index(0, 0)));
        QVERIFY(points.isPointRow(points.index(1, 0)));
        QVERIFY(points.isPointRow(points.index(7, 0)));
        QVERIFY(!points.isPointRow(QModelIndex()));

        const QModelIndex stairwell = points.index(1, 0);
        QCOMPARE(stairwell.data().toString(), QStringLiteral("Stairwell"));
        QSignalSpy changed(&points, &QAbstractItemModel::dataChanged);
        // Writes a view's mark to a row that a walk handed in. The write must report that row
        // alone and leave its text, its point roles and its flags as they were.
        QVERIFY(points.setData(stairwell, true, Qt::UserRole));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), stairwell);
        QCOMPARE(stairwell.data(Qt::UserRole), QVariant(true));
        QCOMPARE(stairwell.data().toString(), QStringLiteral("Stairwell"));
        QCOMPARE(stairwell.data(PointRole).toUInt(), 17u);
        QVERIFY(points.isPointRow(stairwell));
        QVERIFY(!(points.flags(stairwell) & Qt::ItemIsEditable));
        // The mark belongs to one row; its neighbour must not answer it.
        QVERIFY(!points.index(2, 0).data(Qt::UserRole).isValid());

        // A persistent index follows its row through a reordering, where the plain index taken
        // earlier may go stale.
        const QPersistentModelIndex marked(stairwell);
        points.sortByPoint();
        QStringList order;
        for (int row = 0; row < points.rowCount(); ++row) {
            const QModelIndex index = points.index(row, 0);
            // Point rows are written as panel/point so that the two points numbered 19 can be told
            // apart; other rows give their text.
            order << (points.isPointRow(index) ? QStringLiteral("%1/%2")
                                                     .arg(index.data(PanelRole).toUInt())
                                                     .arg(index.data(PointRole).toUInt())
                                               : index.data().toString());
        }
        // The sort key is the point number without the panel: 0/19 stays ahead of 1/19 because it
        // was ahead before, not because its panel is lower.
        QCOMPARE(order, QStringList({"0/5", "0/17", "0/18", "0/19", "1/19", "0/20", "0/21", "All"}));
        // The row number is 1 before and after, since "All" leaves the place above it and 0/5
        // takes it.
        QCOMPARE(marked.row(), 1);
        QCOMPARE(marked.data(Qt::UserRole), QVariant(true));
        points.clearModel();
        QCOMPARE(points.rowCount(), 0);
    }
}

// The class with Q_OBJECT is defined in a source file, so its moc output is included after this
// macro; without it the meta-object code would be undefined at link time.
QTEST_MAIN(TestFilteredModels)
#include "tst_filteredmodels.moc"
