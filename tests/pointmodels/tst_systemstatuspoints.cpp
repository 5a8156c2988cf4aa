/*
 * Tests the list of points with their live values: what each role shows, how a row asks for
 * values, and which row is redrawn when they arrive. A row starts with an address only; zone and
 * device names come from the scripted site, while measured values come with a reply. The order is
 * to add the point, ask through uiItemChangedUpdate() or the fetch role, call reply(), and then
 * read the roles. A reply reaches the view as dataChanged for one row, together with
 * updatedPointValueModel. The remaining tests fill the list from single points, a log query or the
 * disablements factory.
 */
#include "../eventlog/EventFixtures.h"
#include "PointValueReplies.h"
#include "ScriptedSite.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/LkNetworkStats.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusPointsModelItem.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>
#include <QtTest>

using PointValueReplies::reply;
using R = SystemStatusPointsModelItem;

namespace {

constexpr int DeviceDescriptionsBucket = 12;
constexpr int ZoneNamesBucket = 6;
constexpr int GlobalBucket = 41;
constexpr quint8 Panel = 1;

// The fields are panel, channel kind, channel number, channel address and point, with the loop as
// the address: loopPoint(17) is {1, 12, 0, 2, 17}.
SimplePointInfo loopPoint(quint8 point, quint8 loop = 2)
{
    return {Panel, 12, 0, loop, point};
}

// The values a reply brings, by the name of a table row.
PointValueDetails valuesFor(const QString &name)
{
    // Each name changes only the fields it needs on top of the normal values; a name without a
    // branch, such as "normal", gets them unchanged.
    PointValueDetails values = PointValueReplies::normalValues();
    if (name == QLatin1String("temperature")) {
        // Byte 8 selects the kind of reading, here a temperature, and the 70 in byte 11 is
        // expected to show as 20 degrees.
        values.setByte(8, 1);
        values.setByte(11, 70);
    } else if (name == QLatin1String("preformatted")) {
        values.setByte(8, 1);
        // With the extension present, its 2155 is shown as 21.55 in place of a reading worked out
        // from the bytes.
        values.extensionPresent = 1;
        values.extension[0] = {2, 2155};
    } else if (name == QLatin1String("loop current")) {
        // On device 46 with type 9 the reading is a current: the 45 in byte 2 shows as 4.5 mA,
        // followed by the unit text scripted for type 9, giving "4.5 mA (bar)".
        values.configuredDeviceType = 46;
        values.setByte(8, 9);
        values.setByte(2, 45);
    } else if (name == QLatin1String("loop current, no unit")) {
        values.configuredDeviceType = 46;
        // Type 11 has no unit text in the scripted site, so the reading is expected to be empty
        // and not a bare number.
        values.setByte(8, 7 + 4);
    } else if (name == QLatin1String("device fault")) {
        // The type is that of a temperature, so it is the fault alone that turns the value into a
        // dash and empties the title.
        values.setByte(8, 1);
        values.detectedDeviceType = PointValueDetails::DeviceFault;
    } else if (name == QLatin1String("tested")) {
        values.testDateFlags = 1;
        // Times count seconds from the start of 1992, so 86400, one day, shows as 2 January 1992.
        values.testDate = 86400;
    } else if (name == QLatin1String("untested")) {
        // The flag says that test data is present, but the date stays as the normal values have
        // it, which must read as untested.
        values.testDateFlags = 1;
    } else if (name == QLatin1String("sounder failed")) {
        // For a sounder the time comes from value14 and the result from byte 27; 3 means failed,
        // while the 7 in the next branch has no text and shows as a dash.
        values.value14 = 86400;
        values.setByte(27, 3);
    } else if (name == QLatin1String("sounder unknown")) {
        values.value14 = 86400;
        values.setByte(27, 7);
    }
    return values;
}

QString text(const QVariant &value)
{
    // An invalid value gets a text of its own, because toString() would make it look the same as
    // an empty string, which some roles do return.
    if (!value.isValid())
        return QStringLiteral("<invalid>");
    // The exact type is compared as well, since canConvert() is also true for types that merely
    // convert to an address.
    if (value.canConvert<PointIndividualAddress>() && value.userType() == qMetaTypeId<PointIndividualAddress>()) {
        const auto address = value.value<PointIndividualAddress>();
        return QStringLiteral("%1/%2/%3/%4")
            .arg(address.channel().kind())
            .arg(address.channel().number())
            .arg(address.channel().address())
            .arg(address.point());
    }
    return value.toString();
}

} // namespace

class TestSystemStatusPoints final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void item_data();
    void item();
    void item_fetchRoleOnlyAsks();
    void nodeRows_statusAndStatistics();

    void model_configuredPointBecomesItsRow();
    void model_addPointsAndDetails();
    void model_fillFromQuery();
    void model_replyRedrawsItsRowOnly();
    void model_replyForAnUnlistedPointEmitsNothing();
    void model_settledCardAsksForValues();
    void model_factoryFillsIt();

private:
    QTemporaryDir m_dataDir;
};

void TestSystemStatusPoints::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
}

void TestSystemStatusPoints::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setCurrentLang(1);
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    // Zone 3 and device 33 in this record are the numbers under which the zone and device names
    // below are found.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(2), ScriptedSite::record(17, 3, 33, 0x03, 0x04));
    ScriptedSite::setValue(DeviceDescriptionsBucket, "33|1", "Optical");
    // No point is configured with device 5; its name is there for the detected device that a
    // normal reply brings.
    ScriptedSite::setValue(DeviceDescriptionsBucket, "5|1", "Heat");
    ScriptedSite::setValue(ZoneNamesBucket, "1|3|1", "Stairs");
    ScriptedSite::setValue(GlobalBucket, "measureUnitTyp|9|1", "bar");
    // Statistics set by one test would otherwise still be there in the next.
    LkNetworkStats::destroyInstance();
}

// Point 17 of loop 2 is configured (zone 3, device 33); point 18 is not.
void TestSystemStatusPoints::item_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("shown");

    QTest::newRow("panel") << 17 << "" << 33 << "1";
    QTest::newRow("point") << 17 << "" << 35 << "17";
    QTest::newRow("loop") << 17 << "" << 38 << "2";
    QTest::newRow("channel number") << 17 << "" << 43 << "0";
    QTest::newRow("channel number again") << 17 << "" << 66 << "0";
    QTest::newRow("channel kind") << 17 << "" << 70 << "12";
    // The text here only describes the address; item() replaces it before comparing.
    QTest::newRow("individual address") << 17 << "" << 65 << "kind 12, number 0, address 2, point 17";
    QTest::newRow("zone") << 17 << "" << 58 << "003 Stairs";
    QTest::newRow("zone 254") << 18 << "" << 58 << "-";
    QTest::newRow("configured device") << 17 << "" << 60 << "Optical";
    QTest::newRow("configured device 128") << 18 << "" << 60 << "-";
    QTest::newRow("detected device, no reply") << 17 << "" << 61 << "-";
    QTest::newRow("detected device") << 17 << "normal" << 61 << "Heat";
    QTest::newRow("input state, no reply") << 17 << "" << 81 << "-";
    // Dirtiness is empty without a reply, where the other value roles around it show a dash.
    QTest::newRow("dirtiness, no reply") << 17 << "" << 94 << "";
    QTest::newRow("an unknown role") << 17 << "normal" << 99 << "-";
    QTest::newRow("analogue title") << 17 << "temperature" << 85 << "_TEMPERATURE_SYSSTATUSTITLE";
    QTest::newRow("analogue value") << 17 << "temperature" << 86 << "20 _DegC_POINTVALUE";
    QTest::newRow("analogue value, second channel") << 17 << "temperature" << 89 << "";
    QTest::newRow("analogue value, no reply") << 17 << "" << 86 << "-";
    QTest::newRow("analogue value, preformatted") << 17 << "preformatted" << 86 << "21.55 _DegC_POINTVALUE";
    QTest::newRow("analogue value, device fault") << 17 << "device fault" << 86 << "-";
    QTest::newRow("analogue title, device fault") << 17 << "device fault" << 85 << "";
    QTest::newRow("type 9 on device 46: milliamps") << 17 << "loop current" << 86 << "4.5 mA (bar)";
    QTest::newRow("type 9 on device 46: no title") << 17 << "loop current" << 85 << "";
    QTest::newRow("device 46 without a unit") << 17 << "loop current, no unit" << 86 << "";
    QTest::newRow("test time, no reply") << 17 << "" << 145 << "-";
    QTest::newRow("test time, tested") << 17 << "tested" << 145 << "Thu 02-Jan-92 00:00:00";
    QTest::newRow("test state, tested") << 17 << "tested" << 146 << "_TESTED_EVENTINFO";
    QTest::newRow("test state, untested") << 17 << "untested" << 146 << "_UNTESTED_EVENTINFO";
    QTest::newRow("test time, untested") << 17 << "untested" << 145 << "-";
    QTest::newRow("test state, sounder failed") << 17 << "sounder failed" << 146 << "_FAILED_EVENTINFO";
    QTest::newRow("test time, sounder failed") << 17 << "sounder failed" << 145 << "Thu 02-Jan-92 00:00:00";
    QTest::newRow("test state, sounder result unknown") << 17 << "sounder unknown" << 146 << "-";
    // Roles 148 and 160 belong to network node rows, so a loop point shows a dash even after a
    // normal reply.
    QTest::newRow("node status on a point") << 17 << "normal" << 148 << "-";
    QTest::newRow("node statistic on a point") << 17 << "normal" << 160 << "-";
}

void TestSystemStatusPoints::item()
{
    QFETCH(int, point);
    QFETCH(QString, values);
    QFETCH(int, role);
    QFETCH(QString, shown);

    // The role returns an address object and not a string, so the expected text is made by the
    // same text() helper as the actual one.
    if (role == R::IndividualAddressRole)
        shown = text(QVariant::fromValue(PointIndividualAddress(12, 2, 0, 17)));
    SystemStatusPointsModel list;
    list.addPoints({loopPoint(quint8(point))});
    // An empty name means no reply at all, which is how the "no reply" rows see the list before
    // any values arrive.
    if (!values.isEmpty()) {
        // Asking comes first, so that the list's fetcher holds the point by the time the reply is
        // delivered.
        list.uiItemChangedUpdate(list.index(0, 0));
        reply(loopPoint(quint8(point)), valuesFor(values));
    }
    QCOMPARE(text(list.index(0, 0).data(role)), shown);
}

void TestSystemStatusPoints::item_fetchRoleOnlyAsks()
{
    SystemStatusPointsModel list;
    list.addPoints({loopPoint(17)});
    QVERIFY(!list.fetcher().holds(loopPoint(17)));
    QSignalSpy updated(&list, &SystemStatusPointsModel::updatedPointValueModel);
    // Returns at once, having only asked.
    QCOMPARE(text(list.index(0, 0).data(R::FetchValuesRole)), QStringLiteral("<invalid>"));
    // Reading the role has a side effect: the fetcher now holds the point, although no value and
    // no signal came back.
    QVERIFY(list.fetcher().holds(loopPoint(17)));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(text(list.index(0, 0).data(R::InputStateRole)), QStringLiteral("-"));
    reply(loopPoint(17), valuesFor(QStringLiteral("normal")));
    QCOMPARE(updated.count(), 1);
    QVERIFY(text(list.index(0, 0).data(R::InputStateRole)) != QStringLiteral("-"));
}

// Node rows carry no fetcher: their values are unknown; only rows of the
// panel network have a status and statistics.
void TestSystemStatusPoints::nodeRows_statusAndStatistics()
{
    LkNetworkStats *stats = LkNetworkStats::instance();
    stats->setNodeStatistics(4, 0x02, 4, 1, 1000, 2, 3, 4, 2000, 5, 6, 7, 300, 400, 50, 60, 70, 80, 90, 0);
    const SystemStatusPointsModelItem panelNode(nullptr, {Panel, 15, 1, 0, 4});
    const SystemStatusPointsModelItem ethernetNode(nullptr, {Panel, 15, 1, 5, 4});
    // Node 6 is on the panel network but was given no statistics, so its status is unknown and not
    // good or faulty.
    const SystemStatusPointsModelItem silentNode(nullptr, {Panel, 15, 1, 0, 6});
    QCOMPARE(text(panelNode.data(148)), QStringLiteral("_GOOD_STATUSINFO"));
    QCOMPARE(text(panelNode.data(149)), QStringLiteral("_FAULT_STATUSINFO"));
    QCOMPARE(text(silentNode.data(149)), QStringLiteral("-"));
    QCOMPARE(text(ethernetNode.data(149)), QStringLiteral("-"));
    // Role 155 is the first statistic, index 0, and must pass on the value unchanged, hence the
    // comparison without text().
    QCOMPARE(panelNode.data(155), stats->statValue(4, 0));
    QCOMPARE(text(ethernetNode.data(155)), QStringLiteral("-"));
    for (const int role : {61, 77, 81, 86, 145, 146})
        QCOMPARE(text(panelNode.data(role)), QStringLiteral("-"));
    // These roles stay empty where the ones above show a dash, so the two groups cannot be merged.
    for (const int role : {85, 94, 95})
        QCOMPARE(text(panelNode.data(role)), QString());
}

void TestSystemStatusPoints::model_configuredPointBecomesItsRow()
{
    SystemStatusPointsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const ChannelAddress loop2 = ScriptedSite::loop(2);
    const PointAddressKey record = ScriptedSite::record(17, 3);
    // The panel, the channel and the point record arrive separately here; the row has to join them
    // into the five address values compared below.
    list.addPoint(Panel, &loop2, &record);
    const QModelIndex row = list.index(0, 0);
    QCOMPARE(QVector<int>({row.data(33).toInt(), row.data(70).toInt(), row.data(43).toInt(), row.data(38).toInt(),
                           row.data(35).toInt()}),
             QVector<int>({1, 12, 0, 2, 17}));
    // Fixes the size of the role table: a role added to or taken from the model needs this number
    // changed too.
    QCOMPARE(list.roleNames().size(), 20);
    QVERIFY(list.roleNames().contains(146));
}

void TestSystemStatusPoints::model_addPointsAndDetails()
{
    SystemStatusPointsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reported(&list, &CountModel::countResult);
    // A point of another panel, 3, shows that the list is not limited to this one.
    list.addPointDetails(3, 12, 0, 4, 9);
    list.addPoints({loopPoint(1), loopPoint(2)});
    list.addPoints({});
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(list.index(0, 0).data(33).toInt(), 3);
    QCOMPARE(list.index(2, 0).data(35).toInt(), 2);
    // The three calls above make two reports between them, and the last must give the total of
    // three rows, not the number just added.
    QCOMPARE(reported.count(), 2);
    QCOMPARE(reported.last().first().toString(), QStringLiteral("3"));
}

void TestSystemStatusPoints::model_fillFromQuery()
{
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (const quint8 point : {5, 6}) {
        EventLog::EventData event = EventFixtures::makeEvent(point, EventLog::CategoryFire, Panel, 3, point);
        // Channel 12 and address 2 make the event one of a point on loop 2, which is what role 38
        // reads back.
        event.channel = 12;
        event.channelAddr = 2;
        QVERIFY(log->insertData(&event, false));
    }
    SystemStatusPointsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reported(&list, &CountModel::countResult);
    // Sequence numbers equal the point numbers, so descending order puts point 6 in row 0.
    list.fillFromQuery(QStringLiteral("SELECT * FROM EventLog ORDER BY seqNo DESC"));
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.index(0, 0).data(35).toInt(), 6);
    QCOMPARE(list.index(1, 0).data(38).toInt(), 2);
    QCOMPARE(reported.count(), 1);

    // Each fill replaces the rows; a query that finds nothing leaves an empty list.
    list.fillFromQuery(QStringLiteral("SELECT * FROM EventLog WHERE seqNo > 100"));
    QCOMPARE(list.rowCount(), 0);
    list.addPoints({loopPoint(1)});
    // A failing statement empties the list as well, in contrast to the list of faulty network
    // nodes, which keeps its rows.
    list.fillFromQuery(QStringLiteral("SELECT * FROM NoSuchTable"));
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(reported.count(), 2);
}

void TestSystemStatusPoints::model_replyRedrawsItsRowOnly()
{
    SystemStatusPointsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Point 2 is listed twice, in rows 1 and 3, to settle which of them a reply redraws.
    list.addPoints({loopPoint(1), loopPoint(2), loopPoint(3), loopPoint(2)});
    for (int row = 0; row < list.rowCount(); ++row)
        list.uiItemChangedUpdate(list.index(row, 0));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    QSignalSpy updated(&list, &SystemStatusPointsModel::updatedPointValueModel);
    reply(loopPoint(2), valuesFor(QStringLiteral("normal")));
    QCOMPARE(changed.count(), 1);
    // The first row of the point.
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.first().first().value<SimplePointInfo>(), loopPoint(2));
    // A reset would make a view drop its selection and scroll position on each reply.
    QCOMPARE(reset.count(), 0);

    // Rows taken out before it: the reply still finds its row.
    list.removeRow(0);
    reply(loopPoint(3), valuesFor(QStringLiteral("normal")));
    QCOMPARE(changed.last().first().toModelIndex().row(), 1);
}

void TestSystemStatusPoints::model_replyForAnUnlistedPointEmitsNothing()
{
    SystemStatusPointsModel list;
    list.addPoints({loopPoint(1)});
    SystemStatusPointsModel other;
    other.addPoints({loopPoint(9)});
    // The second list asks for point 9, so that the reply is really awaited by someone while the
    // first list does not show the point.
    other.uiItemChangedUpdate(other.index(0, 0));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy updated(&list, &SystemStatusPointsModel::updatedPointValueModel);
    reply(loopPoint(9), valuesFor(QStringLiteral("normal")));
    // Calling the slot directly for a point that is not listed must be ignored in the same way.
    list.updatedPointValueModelData(loopPoint(9));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(updated.count(), 0);
}

void TestSystemStatusPoints::model_settledCardAsksForValues()
{
    SystemStatusPointsModel list;
    list.addPoints({loopPoint(1), loopPoint(2)});
    list.uiItemChangedUpdate(list.index(1, 0));
    // An invalid index has no row to ask for and must be ignored.
    list.uiItemChangedUpdate(QModelIndex());
    QVERIFY(!list.fetcher().holds(loopPoint(1)));
    QVERIFY(list.fetcher().holds(loopPoint(2)));
}

void TestSystemStatusPoints::model_factoryFillsIt()
{
    // Marks point 17 of loop 2 in the map that the disablements list is filled from; it is also
    // the point init() configures.
    ScriptedSite::setLoopMap(14, Panel, 2, {17});
    SystemStatusPointsModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fillDisablementsModel(&list);
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(list.index(0, 0).data(35).toInt(), 17);
    list.uiItemChangedUpdate(list.index(0, 0));
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    reply(loopPoint(17), valuesFor(QStringLiteral("normal")));
    QCOMPARE(changed.count(), 1);
    // A refilled list: the reply finds the new row.
    fillDisablementsModel(&list);
    // No new request is made after the refill, so this reply is still served by the one sent
    // before it.
    reply(loopPoint(17), valuesFor(QStringLiteral("normal")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().first().toModelIndex(), list.index(0, 0));
}

QTEST_GUILESS_MAIN(TestSystemStatusPoints)
#include "tst_systemstatuspoints.moc"
