/*
 * Drives the disablement lists against a scripted site and compares rows, role values and signals
 * with hand-worked expectations. A test first scripts zones, points or map bits, then fills a list
 * or hands it points, and reads it back by role number. Live values take a longer path: a row asks
 * the list's fetcher, the request is counted on a spy of the sent packets, and a scripted reply
 * comes back through the fetcher to the row. Fake time and functions posted to the event loop let
 * a test act while a read is waiting. The site, the configuration and the packet client are shared
 * by all tests, so the scripting is reset before each one.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PointValueReplies.h"
#include "ScriptedSite.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/DisablementsModelItem.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/MultiModelFilterFacade.h"
#include "pointmodels/PointRowIndex.h"
#include "pointmodels/SummaryPointsModel.h"
#include "pointmodels/SyncDisableLoader.h"
#include "pointmodels/ZoneCfgFilter.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using namespace PointValueReplies;

namespace {

// Each panel's zones are one string in this bucket, keyed by the panel number as text.
constexpr int DisabledZonesBucket = 20;
// A row shows "-" for these until a reply has come, or for good if its list has no fetcher. They
// are also the role names the live list adds to the plain one's.
const QVector<int> ValueRoles{77, 78, 79, 81, 82, 83};

// The position of a character is its zone number, counted from 0, and a character other than '0'
// disables that zone: "0110" gives zones 1 and 2, "1002" gives zones 0 and 3.
void disabledZones(quint8 panel, const QString &zones)
{
    ScriptedSite::setValue(DisabledZonesBucket, QString::number(panel), zones);
}

// A loop point of panel 1, loop 2 (kind 12, number 0), in zone 3.
SimplePointInfo loopPoint(quint8 point)
{
    // The order is panel, kind, number, address, point. ChannelAddress takes kind, address, number
    // instead, so the last two must be swapped when going from one to the other.
    return SimplePointInfo{1, 12, 0, 2, point};
}

// Hands the point straight to the list without adding it to the scripted configuration, so lookups
// there find no device for it. A test that walks the configuration needs ScriptedSite::addPoint()
// instead.
void addLoopPoint(PointSink &list, quint8 point, quint8 zone = 3)
{
    const ChannelAddress channel = ScriptedSite::loop(2);
    const PointAddressKey record = ScriptedSite::record(point, zone);
    list.addPoint(1, &channel, &record);
}

QVariant role(const QAbstractItemModel &list, int row, int role)
{
    // Roles used by number throughout: 33 panel, 34 zone, 35 point, 38 channel address, 43 channel
    // number, 70 channel kind, 65 the whole individual address, and 136, which gives no value but
    // may wait for one.
    return list.index(row, 0).data(role);
}

QList<int> zonesOf(const QAbstractItemModel &list)
{
    QList<int> zones;
    for (int row = 0; row < list.rowCount(); ++row)
        zones << role(list, row, 34).toInt();
    return zones;
}

// Sets the point's bit in the map of a page, keeping the others.
void markPoint(int page, quint8 panel, const ChannelAddress &channel, quint8 point)
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // The map is written back whole further down, so it has to be read first; starting from an
    // empty one would drop the points marked earlier on the same channel.
    QBitArray bits = maps->channelPoints(page, panel, channel.kind(), channel.number(), channel.address());
    // setBit() needs an index inside the array, and a map without marks may be shorter. 256 bits
    // hold every quint8 point, and growing the array keeps the old bits and adds cleared ones.
    bits.resize(256);
    bits.setBit(point);
    maps->setChannelPoints(page, panel, channel, bits);
}

// Input and Output share bit 0x01 and InputAndOutput is the two combined. NotOffered lacks that
// bit.
constexpr quint8 Input = 0x03;
constexpr quint8 Output = 0x05;
constexpr quint8 InputAndOutput = 0x07;
constexpr quint8 NotOffered = 0x02;
// These two are pages of the points map: a point is disabled when its bit is set in either.
constexpr int DisabledInputs = 14;
constexpr int DisabledOutputs = 15;

// One point of the scripted site. The zone, attributes and functions go into its configuration
// record, while pages names the maps its bit is set in; with no pages the point is enabled.
struct ScriptedPoint
{
    quint8 panel;
    ChannelAddress channel;
    quint8 point;
    quint8 zone;
    quint8 attributes;
    quint32 functions;
    QList<int> pages;
};

// Panel 1 with disabled and enabled points, and one disabled point of
// panel 2. Points 1, 3, 4 (its output disabled) and 6 of panel 1 and
// point 8 of panel 2 are disabled points a list shows.
const QList<ScriptedPoint> &disablementSite()
{
    // The arguments are kind, address and number: both channels have address 2 and differ only in
    // the number, 0 against 5.
    static const ChannelAddress loop2(12, 2, 0);
    static const ChannelAddress number5(12, 2, 5);
    // Points 2, 5 and 7 must stay out of the lists, each for its own reason: 2 is in no map, 5 is
    // marked but not offered, and 7 is marked but lies on channel number 5. Point 4 is marked as
    // an output only, which shows that the second map is read too.
    static const QList<ScriptedPoint> points{
        {1, loop2, 1, 3, Input, 0x01, {DisabledInputs}},
        {1, loop2, 2, 3, Input, 0x01, {}},
        {1, loop2, 3, 4, Output, 0x08, {DisabledOutputs}},
        {1, loop2, 4, 3, InputAndOutput, 0x01, {DisabledOutputs}},
        {1, loop2, 5, 3, NotOffered, 0x01, {DisabledInputs}},
        {1, loop2, 6, 4, Input, 0x02, {DisabledInputs}},
        {1, number5, 7, 3, Input, 0x01, {DisabledInputs}},
        {2, ChannelAddress(12, 1, 0), 8, 3, Input, 0x01, {DisabledInputs}},
    };
    return points;
}

// Points go in one by one in the order of the table, and the expected lists rely on that order.
// The panel number must be set by the test itself.
void scriptDisablementSite()
{
    for (const ScriptedPoint &p : disablementSite()) {
        ScriptedSite::addPoint(p.panel, p.channel, ScriptedSite::record(p.point, p.zone, 5, p.attributes, p.functions));
        for (int page : p.pages)
            markPoint(page, p.panel, p.channel, p.point);
    }
}

// Each row as panel/point.
QStringList pointsOf(const QAbstractItemModel &list)
{
    QStringList points;
    for (int row = 0; row < list.rowCount(); ++row)
        points << QStringLiteral("%1/%2").arg(role(list, row, 33).toInt()).arg(role(list, row, 35).toInt());
    return points;
}

// Posts the function instead of calling it, so it runs only once events are processed: inside a
// role read that waits, or at a later sendPostedEvents(). The functions capture locals by
// reference, so a test whose read does not wait has to send the posted events before it returns.
template <typename F> void whenWaiting(F function)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), function, Qt::QueuedConnection);
}

} // namespace

// The lists of disabled zones and points, the live values of a point row,
// and the codes of a disablement command.
class tst_DisablementModels final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each data row of a
    // function that has rows.
    void init();
    void cleanup();

    // Qt Test finds a data function by its name, the test's name with _data added, so the two must
    // be renamed together or QFETCH finds no rows.
    void disabledZonesOfOnePanel_data();
    void disabledZonesOfOnePanel();
    void disabledZonesOfAllPanels();
    void zoneRowRoles();
    void pointRowRoles();
    void rowsWithoutFetcherShowNoValues();
    void facadeFillsPointRowsInItsOrder();
    void summaryListsTakeTheirRowsAsOneInsertion();
    void summaryRowsAnswerAsDisablementRows_data();
    void summaryRowsAnswerAsDisablementRows();
    void summaryPointsListFillsAndEmptiesAsOneChange();
    void disabledPoints_data();
    void disabledPoints();
    void disabledPointRowsHaveTheFetcher();
    void replyAfterARefillFindsTheNewRow();
    void roleNames();

    void rowAsksForItsValuesOnce();
    void replyRedrawsItsRowOnly();
    void replyForAPointNotInTheModelEmitsNothing();
    void replyFindsItsRowAfterRowsMove();
    void pointRowIndexKeepsEachPointsFirstRow();
    void valuesRoleWaitsForTheRowsReply();
    void refillWhileARowWaitsIsSafe();

    void convertAction_data();
    void convertAction();
    void convertDirection_data();
    void convertDirection();
    void commandTexts_data();
    void commandTexts();

private:
    // Made anew for each test, so time starts at 0 and moves on when a test advances it.
    std::unique_ptr<FakeClock> m_clock;
    // Records the packets sent since init(); requestsSent() works out the count of requests from
    // it.
    std::unique_ptr<QSignalSpy> m_sent;
};

void tst_DisablementModels::init()
{
    // Comes first, so that nothing scripted by the previous test shows in this one.
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
    // Zones are shown by their three-digit number.
    TeskGlobalConfig::instance()->setLogicalZones(false);
    m_clock = std::make_unique<FakeClock>();
    // The spy counts only what is sent after it is made, so it must exist before a test body runs.
    m_sent = std::make_unique<QSignalSpy>(SyncClient::instance(), &SyncClient::SendPacket);
}

// Releases the two in the reverse of the order in which init() made them.
void tst_DisablementModels::cleanup()
{
    m_sent.reset();
    m_clock.reset();
}

void tst_DisablementModels::disabledZonesOfOnePanel_data()
{
    QTest::addColumn<QString>("zones");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("0110") << "0110" << QList<int>{1, 2};
    QTest::newRow("empty") << "" << QList<int>{};
    // Zone 3 carries a '2' and is still listed: the test is for a mark other than '0', not for
    // '1'.
    QTest::newRow("zone 0 and a mark other than 1") << "1002" << QList<int>{0, 3};
    QList<int> all;
    // The last zone listed is 254. With 300 marks, those at positions 255 to 299 must give no
    // rows.
    for (int zone = 0; zone < 255; ++zone)
        all << zone;
    QTest::newRow("longer than 255 zones") << QString(300, QLatin1Char('1')) << all;
}

void tst_DisablementModels::disabledZonesOfOnePanel()
{
    QFETCH(QString, zones);
    QFETCH(QList<int>, rows);
    disabledZones(4, zones);
    // A second panel with zones of its own shows that filling for panel 4 leaves the others out.
    disabledZones(5, QStringLiteral("1111"));
    DisablementsModel list;
    // Checks the model's signals and indexes at each change and reports a fault as a test failure.
    // It has to be attached before the fill to see it.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy counts(&list, &CountModel::countResult);
    list.fillDisabledZones(4);
    QCOMPARE(zonesOf(list), rows);
    for (int row = 0; row < list.rowCount(); ++row)
        QCOMPARE(role(list, row, 33).toInt(), 4);
    // One count for the whole fill, sent even when the list stays without rows, and carried as
    // text.
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toString(), QString::number(rows.size()));
}

void tst_DisablementModels::disabledZonesOfAllPanels()
{
    disabledZones(0, QStringLiteral("1"));
    disabledZones(4, QStringLiteral("0110"));
    disabledZones(99, QStringLiteral("001"));
    DisablementsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This row, in zone 3, is there to be replaced: the fill must clear the list, as the four
    // zones expected below do not include it.
    addLoopPoint(list, 9);
    QSignalSpy counts(&list, &CountModel::countResult);
    // 255 asks for every panel.
    list.fillDisabledZones(255);
    QCOMPARE(list.rowCount(), 4);
    QCOMPARE(zonesOf(list), (QList<int>{0, 1, 2, 2}));
    QCOMPARE(role(list, 3, 33).toInt(), 99);
    // Panels 0 to 99 each send a count, and each count is the running total of rows, not the
    // panel's own. After panel 0 it is 1, after panel 4 it is 1 + 2 = 3, and panel 99 brings it to
    // 4.
    QCOMPARE(counts.count(), 100);
    QCOMPARE(counts.at(0).at(0).toString(), QStringLiteral("1"));
    QCOMPARE(counts.at(4).at(0).toString(), QStringLiteral("3"));
    QCOMPARE(counts.last().at(0).toString(), QStringLiteral("4"));
}

void tst_DisablementModels::zoneRowRoles()
{
    disabledZones(4, QStringLiteral("0001"));
    DisablementsModel list;
    list.fillDisabledZones(4);
    // A zone row has no point, so its point texts and its individual address read "-", while the
    // point and channel numbers read 0.
    QCOMPARE(role(list, 0, 59).toString(), QStringLiteral("-"));
    QCOMPARE(role(list, 0, 60).toString(), QStringLiteral("-"));
    QCOMPARE(role(list, 0, 62).toString(), QStringLiteral("-"));
    QCOMPARE(role(list, 0, 65).toString(), QStringLiteral("-"));
    QVERIFY(role(list, 0, 58).toString().startsWith(QStringLiteral("003 ")));
    QCOMPARE(role(list, 0, 35).toInt(), 0);
    QCOMPARE(role(list, 0, 38).toInt(), 0);
    const auto *item = dynamic_cast<DisablementsModelItem *>(list.item(0));
    QVERIFY(item);
    QVERIFY(!item->isPoint());
    // Rows of the plain list carry no fetcher, so nothing they show can send a request.
    QVERIFY(!item->fetcher());
}

void tst_DisablementModels::pointRowRoles()
{
    DisablementsModel list;
    const ChannelAddress channel(0x3B, 7); // kind 11, number 3, address 7
    // The arguments are point 21, zone 5 and device type 60.
    const PointAddressKey record = ScriptedSite::record(21, 5, 60);
    list.addPoint(2, &channel, &record);
    addLoopPoint(list, 8, PointAddressKey::NoZone);
    QCOMPARE(role(list, 0, 33).toInt(), 2);
    QCOMPARE(role(list, 0, 34).toInt(), 5);
    QCOMPARE(role(list, 0, 35).toInt(), 21);
    QCOMPARE(role(list, 0, 38).toInt(), 7);
    QCOMPARE(role(list, 0, 43).toInt(), 3);
    QCOMPARE(role(list, 0, 70).toInt(), 11);
    // This address takes kind, channel address, number, point: 11, 7, 3, 21.
    QCOMPARE(role(list, 0, 65).value<PointIndividualAddress>(), PointIndividualAddress(11, 7, 3, 21));
    QVERIFY(role(list, 0, 58).toString().startsWith(QStringLiteral("005 ")));
    QVERIFY(!role(list, 0, 62).toString().isEmpty());
    QVERIFY(role(list, 0, 62).toString() != QStringLiteral("-"));
    QCOMPARE(role(list, 1, 58).toString(), QStringLiteral("-"));
    // Point 8 of loop 2 is not configured: it has no device.
    QCOMPARE(role(list, 1, 60).toString(), QStringLiteral("-"));
    // A role the row does not know gives an invalid QVariant, not the text "-".
    QCOMPARE(role(list, 0, 200), QVariant());
    const auto *item = dynamic_cast<DisablementsModelItem *>(list.item(0));
    QVERIFY(item->isPoint());
    QVERIFY(item->matchesPoint(SimplePointInfo{2, 11, 3, 7, 21}));
    // Differs from the row in the point number alone, so the comparison must go down to the last
    // field.
    QVERIFY(!item->matchesPoint(SimplePointInfo{2, 11, 3, 7, 22}));
}

void tst_DisablementModels::rowsWithoutFetcherShowNoValues()
{
    DisablementsModel list;
    addLoopPoint(list, 8);
    for (int valueRole : ValueRoles)
        QCOMPARE(role(list, 0, valueRole).toString(), QStringLiteral("-"));
    bool loopRan = false;
    // If reading role 136 processed events, this would run and set the flag.
    whenWaiting([&] {
        loopRan = true;
        m_clock->advance(1000);
    });
    // With no fetcher there is nothing to wait for, so the read must return at once and send
    // nothing.
    QCOMPARE(role(list, 0, 136), QVariant());
    QVERIFY(!loopRan);
    QCOMPARE(requestsSent(*m_sent), 0);
    // Runs the function still in the queue while loopRan exists; left there, it would run in a
    // later test with a dangling reference.
    QCoreApplication::sendPostedEvents();
}

void tst_DisablementModels::facadeFillsPointRowsInItsOrder()
{
    // A networked engine walks the panel asked for.
    TeskGlobalConfig::instance()->setPanelNumber(3);
    // The points are added out of numerical order on purpose: the list must show 4 before 2. Point
    // 9 is in zone 7, so the filter for zone 3 drops it.
    for (quint8 point : {4, 2, 9})
        ScriptedSite::addPoint(1, ScriptedSite::loop(2), ScriptedSite::record(point, point == 9 ? 7 : 3));
    DisablementsModel list;
    QVERIFY(list.isFunctionFilterOn());
    ModelFacade facade(&list, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({3})), 1);
    facade.run();
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(role(list, 0, 35).toInt(), 4);
    QCOMPARE(role(list, 1, 35).toInt(), 2);
}

// A summary fills its lists in one walk of a network's points: each list
// takes its rows, in the walk's order, as one insertion, or its views would
// follow every point on its own.
void tst_DisablementModels::summaryListsTakeTheirRowsAsOneInsertion()
{
    TeskGlobalConfig::instance()->setPanelNumber(3);
    for (quint8 point : {4, 2, 9, 5})
        ScriptedSite::addPoint(1, ScriptedSite::loop(2), ScriptedSite::record(point, point == 9 ? 7 : 3));
    DisablementsModel all;
    DisablementsModel zone3;
    QAbstractItemModelTester allTester(&all, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester zoneTester(&zone3, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy allInserted(&all, &QAbstractItemModel::rowsInserted);
    QSignalSpy zoneInserted(&zone3, &QAbstractItemModel::rowsInserted);
    {
        // The facade lives only inside these braces, so the checks below see the lists after it
        // has gone.
        MultiModelFilterFacade facade(&all, {{&zone3, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({3}))}}, 1);
        // This filter is for the main list, while zone3 has its own filter from the constructor.
        // Point 9, in zone 7, therefore reaches only the main list.
        facade.setFilter(QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({3, 7})));
        facade.run();
    }
    QCOMPARE(pointsOf(all), (QStringList{"1/4", "1/2", "1/9", "1/5"}));
    QCOMPARE(pointsOf(zone3), (QStringList{"1/4", "1/2", "1/5"}));
    QCOMPARE(allInserted.count(), 1);
    QCOMPARE(zoneInserted.count(), 1);
    // Argument 2 of rowsInserted is the last row, so 3 means that the one insertion covered rows 0
    // to 3.
    QCOMPARE(allInserted.at(0).at(2).toInt(), 3);
}

void tst_DisablementModels::summaryRowsAnswerAsDisablementRows_data()
{
    QTest::addColumn<int>("panel");
    // Channel number in the high nibble, kind in the low one.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("configured");
    // 0x0C is number 0 and kind 12, the channel of loop 2; 0x3B in the last case is number 3 and
    // kind 11.
    QTest::newRow("configured loop point") << 1 << 0x0C << 2 << 4 << 3 << 5 << true;
    QTest::newRow("point without a device") << 1 << 0x0C << 2 << 8 << 3 << 5 << false;
    // The column was added as int, and Qt Test wants values of exactly that type, hence the cast.
    QTest::newRow("point without a zone") << 1 << 0x0C << 2 << 9 << int(PointAddressKey::NoZone) << 5 << true;
    QTest::newRow("other channel kind") << 2 << 0x3B << 7 << 21 << 5 << 60 << true;
}

// A summary's compact row answers every role as the item row of a list
// without live values does, texts and types alike.
void tst_DisablementModels::summaryRowsAnswerAsDisablementRows()
{
    QFETCH(int, panel);
    QFETCH(int, channel);
    QFETCH(int, address);
    QFETCH(int, point);
    QFETCH(int, zone);
    QFETCH(int, deviceType);
    QFETCH(bool, configured);
    const ChannelAddress where{quint8(channel), quint8(address)};
    const PointAddressKey record = ScriptedSite::record(quint8(point), quint8(zone), quint8(deviceType));
    // Both lists get the same record either way; only the configuration they look the device up in
    // differs.
    if (configured)
        ScriptedSite::addPoint(quint8(panel), where, record);
    DisablementsModel items;
    SummaryPointsModel rows;
    items.addPoint(quint8(panel), &where, &record);
    rows.addPoint(quint8(panel), &where, &record);
    QCOMPARE(rows.rowCount(), 1);
    // Keeps the comparison below from passing merely because both sides are empty.
    QVERIFY(!role(rows, 0, 59).toString().isEmpty());
    // Covers the shared roles, the live value roles, the waiting role 136, and 32 and 200 beside
    // them, so that answers to roles without a value are compared too.
    const QList<int> roles{Qt::DisplayRole, 32, 33, 34, 35, 38, 43, 58, 59, 60, 62, 65, 70, 77, 78, 79, 81, 82, 83, 136,
                           200};
    for (int each : roles) {
        const QVariant expected = role(items, 0, each);
        const QVariant actual = role(rows, 0, each);
        // The types are compared first, since an invalid QVariant and an empty string could
        // otherwise pass for the same answer.
        QCOMPARE(actual.userType(), expected.userType());
        // Taken out as its own type, so that its operator== decides and not QVariant's general
        // comparison.
        if (expected.userType() == qMetaTypeId<PointIndividualAddress>())
            QCOMPARE(actual.value<PointIndividualAddress>(), expected.value<PointIndividualAddress>());
        else
            QCOMPARE(actual, expected);
    }
    QCOMPARE(rows.roleNames(), items.roleNames());
}

void tst_DisablementModels::summaryPointsListFillsAndEmptiesAsOneChange()
{
    TeskGlobalConfig::instance()->setPanelNumber(3);
    for (quint8 point : {4, 2, 9, 5})
        ScriptedSite::addPoint(1, ScriptedSite::loop(2), ScriptedSite::record(point, point == 9 ? 7 : 3));
    SummaryPointsModel all;
    SummaryPointsModel zone3;
    QAbstractItemModelTester allTester(&all, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester zoneTester(&zone3, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // One full refill: the main list is emptied, then both lists are filled in a single walk. The
    // checks after the second call look at the main list only.
    const auto walk = [&] {
        all.clearModel();
        MultiModelFilterFacade facade(&all, {{&zone3, QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({3}))}}, 1);
        facade.setFilter(QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({3, 7})));
        facade.run();
    };
    QSignalSpy inserted(&all, &QAbstractItemModel::rowsInserted);
    QSignalSpy zoneInserted(&zone3, &QAbstractItemModel::rowsInserted);
    walk();
    QCOMPARE(pointsOf(all), (QStringList{"1/4", "1/2", "1/9", "1/5"}));
    QCOMPARE(pointsOf(zone3), (QStringList{"1/4", "1/2", "1/5"}));
    QCOMPARE(zonesOf(all), (QList<int>{3, 3, 7, 3}));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(zoneInserted.count(), 1);

    // A refill shows the first row go, then a reset, then the new rows.
    QSignalSpy removed(&all, &QAbstractItemModel::rowsRemoved);
    // Made after the first walk, so the clearing of the still empty list is not counted.
    QSignalSpy reset(&all, &QAbstractItemModel::modelReset);
    walk();
    QCOMPARE(removed.count(), 1);
    // Arguments 1 and 2 are the first and last row removed: only row 0 is announced, and the other
    // three go with the reset.
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 0);
    QCOMPARE(reset.count(), 1);
    // One insertion for each of the two walks.
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(pointsOf(all), (QStringList{"1/4", "1/2", "1/9", "1/5"}));

    // A point handed in outside a walk goes at the end at once.
    addLoopPoint(all, 11, 7);
    // A third insertion straight after the call shows that the list does not hold the row back for
    // a walk to end.
    QCOMPARE(inserted.count(), 3);
    QCOMPARE(pointsOf(all), (QStringList{"1/4", "1/2", "1/9", "1/5", "1/11"}));
    QCOMPARE(role(all, 4, 34).toInt(), 7);

    all.clearModel();
    QCOMPARE(all.rowCount(), 0);
    QCOMPARE(reset.count(), 2);
}

void tst_DisablementModels::disabledPoints_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("functionFilterOn");
    QTest::addColumn<int>("functionMask");
    QTest::addColumn<QStringList>("rows");
    const QStringList panelOne{"1/1", "1/3", "1/4", "1/6"};
    // Zone 3 of panel 1 has points 1, 2, 4, 5 and 7. Leaving out 2 (enabled), 5 (not offered) and
    // 7 (channel number 5) gives 1 and 4. The mask -1 has every bit set, so it turns no function
    // away.
    QTest::newRow("one zone") << 1 << 3 << true << -1 << QStringList{"1/1", "1/4"};
    QTest::newRow("another zone") << 1 << 4 << true << -1 << QStringList{"1/3", "1/6"};
    QTest::newRow("255: every zone") << 1 << 255 << true << -1 << panelOne;
    // 241 and 255 both mean every zone. 240 is an ordinary zone number, and as no scripted point
    // is in it the list stays empty.
    QTest::newRow("241: every zone") << 1 << 241 << true << -1 << panelOne;
    QTest::newRow("240 is a zone") << 1 << 240 << true << -1 << QStringList{};
    // The mask is matched against the functions in the record: 0x08 is set for point 3 alone, 0x02
    // for point 6 alone and 0x40 for none.
    QTest::newRow("sounders") << 1 << 255 << true << 0x08 << QStringList{"1/3"};
    QTest::newRow("call points") << 1 << 255 << true << 0x02 << QStringList{"1/6"};
    QTest::newRow("no function matches") << 1 << 255 << true << 0x40 << QStringList{};
    // With the filter off the mask has no effect, so all four points come back.
    QTest::newRow("mask without the function filter") << 1 << 255 << false << 0x08 << panelOne;
    QTest::newRow("every panel") << 255 << 255 << true << -1 << (panelOne + QStringList{"2/8"});
    QTest::newRow("every panel, one zone") << 255 << 3 << true << -1 << QStringList{"1/1", "1/4", "2/8"};
    QTest::newRow("a panel without points") << 5 << 255 << true << -1 << QStringList{};
}

// Points held in either map of disabled points, only those that may be
// offered for disablement and never on channel number 5; in the
// configuration's order.
void tst_DisablementModels::disabledPoints()
{
    QFETCH(int, panel);
    QFETCH(int, zone);
    QFETCH(bool, functionFilterOn);
    QFETCH(int, functionMask);
    QFETCH(QStringList, rows);
    TeskGlobalConfig::instance()->setPanelNumber(3);
    scriptDisablementSite();
    DisablementsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Filter and mask are set before the fill, as they decide which points become rows.
    list.setFunctionFilterOn(functionFilterOn);
    list.setFunctionMask(functionMask);
    // A refill shows only the latest points.
    list.fillDisabledPoints(1, 255);
    // Made after the first fill, so the single count expected belongs to the second.
    QSignalSpy counts(&list, &CountModel::countResult);
    list.fillDisabledPoints(quint8(panel), quint8(zone));
    QCOMPARE(pointsOf(list), rows);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toString(), QString::number(rows.size()));
    for (int row = 0; row < list.rowCount(); ++row) {
        const auto *item = dynamic_cast<DisablementsModelItem *>(list.item(row));
        QVERIFY(item);
        QVERIFY(item->isPoint());
        QVERIFY(!item->fetcher());
    }
}

void tst_DisablementModels::disabledPointRowsHaveTheFetcher()
{
    TeskGlobalConfig::instance()->setPanelNumber(3);
    scriptDisablementSite();
    DisablementsAndStatusModel list;
    list.fillDisabledPoints(1, 4);
    QCOMPARE(pointsOf(list), (QStringList{"1/3", "1/6"}));
    QCOMPARE(role(list, 0, 34).toInt(), 4);
    QCOMPARE(role(list, 0, 38).toInt(), 2);
    QCOMPARE(role(list, 0, 70).toInt(), 12);
    const auto *item = dynamic_cast<DisablementsModelItem *>(list.item(1));
    QVERIFY(item);
    // All rows point to the one fetcher held by the list, so replies can be handled in one place.
    QCOMPARE(item->fetcher(), &list.fetcher());
    list.uiItemChangedUpdate(list.index(1, 0));
    QCOMPARE(requestsSent(*m_sent), 1);
}

// The fetcher keeps its requests across a refill: the reply reaches the
// point's row in the new list.
void tst_DisablementModels::replyAfterARefillFindsTheNewRow()
{
    TeskGlobalConfig::instance()->setPanelNumber(3);
    scriptDisablementSite();
    DisablementsAndStatusModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.fillDisabledPoints(1, 255);
    // Row 3 of the points 1, 3, 4, 6 is point 6. After the refill for zone 4 the list is 3, 6, so
    // the reply to this request must land on row 1.
    list.uiItemChangedUpdate(list.index(3, 0));
    list.fillDisabledPoints(1, 4);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy updated(&list, &DisablementsAndStatusModel::updatedPointValueModel);
    reply(loopPoint(6), normalValues());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), list.index(1, 0));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(role(list, 1, 81).toString(), QStringLiteral("_NORMAL_POINTVALUE"));
    // Point 3 was never asked for, so its row still shows "-".
    QCOMPARE(role(list, 0, 81).toString(), QStringLiteral("-"));
}

void tst_DisablementModels::roleNames()
{
    const DisablementsModel plain;
    const QList<int> plainRoles = plain.roleNames().keys();
    // Compared as sets, because the keys of a QHash come in no fixed order.
    QCOMPARE(QSet<int>(plainRoles.begin(), plainRoles.end()), (QSet<int>{58, 59, 60, 62}));
    const DisablementsAndStatusModel live;
    const QList<int> liveRoles = live.roleNames().keys();
    QCOMPARE(QSet<int>(liveRoles.begin(), liveRoles.end()), (QSet<int>{58, 59, 60, 62, 77, 78, 79, 81, 82, 83}));
    // Holds only while the class has its own Q_OBJECT; without it the name of the base class would
    // be returned.
    QCOMPARE(QString::fromLatin1(live.metaObject()->className()), QStringLiteral("DisablementsAndStatusModel"));
}

void tst_DisablementModels::rowAsksForItsValuesOnce()
{
    DisablementsAndStatusModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addLoopPoint(list, 8);
    addLoopPoint(list, 9);
    list.uiItemChangedUpdate(list.index(1, 0));
    QCOMPARE(requestsSent(*m_sent), 1);
    // The first request is still unanswered, so asking again must not send another.
    list.uiItemChangedUpdate(list.index(1, 0));
    QCOMPARE(requestsSent(*m_sent), 1);
    for (int valueRole : ValueRoles)
        QCOMPARE(role(list, 1, valueRole).toString(), QStringLiteral("-"));

    PointValueDetails values = normalValues();
    // Changes the normal values so that the input and output roles show different states; 0x0D
    // sets bits 0, 2 and 3.
    values.statusBits = 0x0D;
    values.setByte(20, 1);
    values.setByte(22, 1);
    reply(loopPoint(9), values);
    QCOMPARE(role(list, 1, 81).toString(), QStringLiteral("_NORMAL_POINTVALUE"));
    QCOMPARE(role(list, 1, 82).toString(), QStringLiteral("_FORCED_POINTVALUE"));
    QCOMPARE(role(list, 1, 83).toString(), QStringLiteral("_DISABLED_POINTVALUE"));
    QCOMPARE(role(list, 1, 77).toString(), QStringLiteral("_OFF_POINTVALUE"));
    QCOMPARE(role(list, 1, 78).toString(), QStringLiteral("_FORCED_ON_POINTVALUE"));
    QCOMPARE(role(list, 1, 79).toString(), QStringLiteral("_DISABLED_POINTVALUE"));
    QCOMPARE(role(list, 0, 81).toString(), QStringLiteral("-"));
    // Once the reply is in, the point may be asked for again, so a second request goes out.
    list.uiItemChangedUpdate(list.index(1, 0));
    QCOMPARE(requestsSent(*m_sent), 2);
}

void tst_DisablementModels::replyRedrawsItsRowOnly()
{
    DisablementsAndStatusModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (quint8 point = 1; point <= 5; ++point)
        addLoopPoint(list, point);
    // Points start at 1 and rows at 0, so row 3 is point 4.
    list.uiItemChangedUpdate(list.index(3, 0));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy updated(&list, &DisablementsAndStatusModel::updatedPointValueModel);
    reply(loopPoint(4), normalValues());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), list.index(3, 0));
    // Arguments 0 and 1 are the corners of the changed area; being equal, they cover just this
    // row.
    QCOMPARE(changed.at(0).at(1).toModelIndex(), list.index(3, 0));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).value<SimplePointInfo>(), loopPoint(4));
}

void tst_DisablementModels::replyForAPointNotInTheModelEmitsNothing()
{
    DisablementsAndStatusModel list;
    addLoopPoint(list, 1);
    PointValueDetails values;
    // Asked of the fetcher directly, since there is no row for point 30 that could ask.
    list.fetcher().fetch(loopPoint(30), values);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy updated(&list, &DisablementsAndStatusModel::updatedPointValueModel);
    QSignalSpy fetched(&list.fetcher(), &PointValueFetcher::updatedPointValue);
    reply(loopPoint(30), normalValues());
    // Proves that the reply did arrive, so the zero counts below mean the list ignored it and not
    // that it was lost.
    QCOMPARE(fetched.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(updated.count(), 0);
}

// The point-to-row index follows rows that leave or come in before others.
void tst_DisablementModels::replyFindsItsRowAfterRowsMove()
{
    DisablementsAndStatusModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (quint8 point = 1; point <= 5; ++point)
        addLoopPoint(list, point);
    PointValueDetails values;
    // Both requests are open before any row moves, so the replies have to find their rows by the
    // positions at that later time.
    list.fetcher().fetch(loopPoint(4), values);
    list.fetcher().fetch(loopPoint(2), values);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    // Takes out points 1 and 2, leaving 3, 4, 5, so point 4 moves from row 3 to row 1.
    list.removeRows(0, 2);
    reply(loopPoint(4), normalValues());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), list.index(1, 0));
    // The removed row's point has no row now.
    reply(loopPoint(2), normalValues());
    QCOMPARE(changed.count(), 1);

    // Point 4 now has two rows, 0 and 2, and the reply must redraw only the first. The model takes
    // ownership of the new item.
    list.insertRow(0, new DisablementsModelItem(&list.fetcher(), loopPoint(4), 3));
    list.fetcher().fetch(loopPoint(4), values);
    reply(loopPoint(4), normalValues());
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toModelIndex(), list.index(0, 0));

    list.clearModel();
    list.fetcher().fetch(loopPoint(4), values);
    reply(loopPoint(4), normalValues());
    // The cleared list has no row for point 4, so the count stays at 2.
    QCOMPARE(changed.count(), 2);
}

void tst_DisablementModels::pointRowIndexKeepsEachPointsFirstRow()
{
    // The items are on the stack, so the index may only refer to them and never delete them.
    QStandardItem first;
    QStandardItem second;
    QStandardItem other;
    PointRowIndex index;
    QCOMPARE(index.row(loopPoint(4)), nullptr);
    index.addRow(loopPoint(4), &first);
    // A second row for a point already held is ignored; the first stays.
    index.addRow(loopPoint(4), &second);
    QCOMPARE(index.row(loopPoint(4)), &first);
    // The same point number on other channels and panels is another point.
    const QList<SimplePointInfo> neighbours{{1, 12, 0, 3, 4}, {1, 12, 1, 2, 4}, {1, 0, 0, 2, 4}, {2, 12, 0, 2, 4}};
    for (const SimplePointInfo &neighbour : neighbours)
        QCOMPARE(index.row(neighbour), nullptr);
    index.addRow(neighbours.first(), &other);
    // The highest point number is stored in its own place, and point 0 further down must still be
    // unknown.
    index.addRow(loopPoint(255), &second);
    QCOMPARE(index.row(neighbours.first()), &other);
    QCOMPARE(index.row(loopPoint(4)), &first);
    QCOMPARE(index.row(loopPoint(255)), &second);
    QCOMPARE(index.row(loopPoint(0)), nullptr);
    index.clear();
    QCOMPARE(index.row(loopPoint(4)), nullptr);
    // After clear() the earlier first row is forgotten, so the second item can now become the
    // first.
    index.addRow(loopPoint(4), &second);
    QCOMPARE(index.row(loopPoint(4)), &second);
}

void tst_DisablementModels::valuesRoleWaitsForTheRowsReply()
{
    DisablementsAndStatusModel list;
    addLoopPoint(list, 6);
    // Posted before the read below, which processes events while it waits; the reply therefore
    // arrives during the wait and ends it.
    whenWaiting([&] { reply(loopPoint(6), normalValues()); });
    // The role answers with no value even after a reply. It is read for its wait, and the values
    // are then taken from the other roles.
    QCOMPARE(role(list, 0, 136), QVariant());
    // Time has not moved, so it was the reply that ended the wait and not the time limit.
    QCOMPARE(m_clock->now(), qint64(0));
    QCOMPARE(role(list, 0, 81).toString(), QStringLiteral("_NORMAL_POINTVALUE"));
    // Held values: no wait.
    bool loopRan = false;
    whenWaiting([&] {
        loopRan = true;
        m_clock->advance(1000);
    });
    QCOMPARE(role(list, 0, 136), QVariant());
    QVERIFY(!loopRan);
    // The read did not wait, so the function is still queued; it has to run while loopRan is
    // alive.
    QCoreApplication::sendPostedEvents();
}

// A screen may refill the list from a slot that runs while a row waits
// for its values; the waiting row is deleted under the wait.
void tst_DisablementModels::refillWhileARowWaitsIsSafe()
{
    DisablementsAndStatusModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    addLoopPoint(list, 6);
    addLoopPoint(list, 7);
    // Runs inside the wait of row 0. The refill deletes that row and puts point 6 at row 1, where
    // the reply must then show, while the waiting read must return without touching the deleted
    // item.
    whenWaiting([&] {
        list.clearModel();
        addLoopPoint(list, 7);
        addLoopPoint(list, 6);
        reply(loopPoint(6), normalValues());
    });
    QCOMPARE(role(list, 0, 136), QVariant());
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(role(list, 1, 81).toString(), QStringLiteral("_NORMAL_POINTVALUE"));

    // Row 0 is now point 7, still without values, so the read waits again. This time no reply
    // comes: the row is deleted and the clock moves on by the full waiting time, so the wait ends
    // by its limit.
    whenWaiting([&] {
        list.clearModel();
        m_clock->advance(DisablementsModelItem::ValueWaitMs);
    });
    QCOMPARE(role(list, 0, 136), QVariant());
    QCOMPARE(list.rowCount(), 0);
}

void tst_DisablementModels::convertAction_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("warned");
    QTest::newRow("1 disables") << 1 << 1 << false;
    QTest::newRow("2 enables") << 2 << 0 << false;
    // 3 gives the same action as an unknown selector but is a known one, so it must not warn.
    QTest::newRow("3 enables silently") << 3 << 0 << false;
    QTest::newRow("7 enables with a warning") << 7 << 0 << true;
    QTest::newRow("0 enables with a warning") << 0 << 0 << true;
}

void tst_DisablementModels::convertAction()
{
    QFETCH(int, selector);
    QFETCH(int, action);
    QFETCH(bool, warned);
    // Has to exist before the call, as it collects the warnings logged from then on.
    MessageCapture messages;
    QCOMPARE(SyncDisableLoader::convertAction(selector), action);
    QCOMPARE(messages.warnings().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(messages.warnings().first(),
                 QStringLiteral("SyncDisableLoader::convertAction : Defaulting DISABLEM_ENABLE"));
    }
}

void tst_DisablementModels::convertDirection_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("warned");
    // The directions 1, 2 and 3 pass through unchanged. 0 and 4, the values on either side of
    // them, fall back to 1 and warn.
    for (int kept : {1, 2, 3})
        QTest::addRow("%d kept", kept) << kept << kept << false;
    QTest::newRow("0 gives inputs") << 0 << 1 << true;
    QTest::newRow("4 gives inputs") << 4 << 1 << true;
}

void tst_DisablementModels::convertDirection()
{
    QFETCH(int, selector);
    QFETCH(int, direction);
    QFETCH(bool, warned);
    MessageCapture messages;
    QCOMPARE(SyncDisableLoader::convertDirection(selector), direction);
    QCOMPARE(messages.warnings().size(), warned ? 1 : 0);
    if (warned) {
        QCOMPARE(messages.warnings().first(),
                 QStringLiteral("SyncDisableLoader::convertDirection : Defaulting disablementScope ID didn't "
                                "recognise direction given"));
    }
}

void tst_DisablementModels::commandTexts_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("title");
    QTest::newRow("enable") << 0 << "_DISABLE_OFF_214_18_INFOTEXTSTYLE"
                            << "_DISABLE_OFF_PROGRESS_POPUPTITLE";
    QTest::newRow("disable") << 1 << "_DISABLE_ON_214_18_INFOTEXTSTYLE"
                             << "_DISABLE_ON_PROGRESS_POPUPTITLE";
    // 2 and -1 lie outside the two actions that convertAction() gives in its cases.
    QTest::newRow("2") << 2 << ""
                       << "";
    QTest::newRow("-1") << -1 << ""
                        << "";
}

// Both functions take the converted action and not the selector: selector 2, which enables, must
// be passed here as 0.
void tst_DisablementModels::commandTexts()
{
    QFETCH(int, action);
    QFETCH(QString, info);
    QFETCH(QString, title);
    QCOMPARE(disableActionInfoText(action), info);
    QCOMPARE(disableProgressTitle(action), title);
}

// Makes a QCoreApplication without a GUI, which the posted functions and waiting reads need. The
// moc file is included after it because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(tst_DisablementModels)
#include "tst_disablementmodels.moc"
