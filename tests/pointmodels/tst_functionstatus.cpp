/*
 * Checks, against a SQLite event log and a scripted site, how logged events and configured points
 * are matched by packed key. EventLogStatusFilter gathers keys from unrestored events,
 * EventLogFacade gathers them from points, and FunctionStatusQueryModel writes the keys of one
 * function's points to TempStatTable and lists the faults that match them. The log is one shared
 * instance, opened in initTestCase(), emptied after each test and destroyed at the end, while
 * init() configures the same five points each time. Tests store their events before they build a
 * filter or refresh a model.
 */
#include "../eventlog/EventFixtures.h"
#include "ScriptedSite.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/EventLogStatusFilter.h"
#include "pointmodels/EventLogFacade.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/FunctionStatusQueryModel.h"
#include "pointmodels/ZoneCfgFilter.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using EventLog::EventData;

namespace {

constexpr quint8 Panel = 3;
constexpr quint16 Faults = 1 << EventLog::CategoryFault;
constexpr int Sounders = 0x08;
constexpr int Detectors = 0x01;
const ChannelAddress Loop2(12, 2, 0);
const ChannelAddress Local2(0, 2, 0);

// The three channel fields are set after makeEvent(), which is given no channel. A time of 0 keeps
// the time that makeEvent() chose.
EventData pointEvent(EventLog::SeqNum_t seqNo, quint8 node, const ChannelAddress &channel, quint8 point,
                     quint8 zone = 1, quint8 category = EventLog::CategoryFault, quint32 time = 0)
{
    EventData event = EventFixtures::makeEvent(seqNo, category, node, zone, point);
    event.channel = channel.kind();
    event.pointCat = channel.number();
    event.channelAddr = channel.address();
    if (time != 0)
        event.timeAndDate = time;
    return event;
}

// QVERIFY returns from the function it stands in, so a failed insert ends this helper and not the
// calling test, which is still recorded as failed.
void store(const QList<EventData> &events)
{
    for (const EventData &event : events)
        QVERIFY(EL_EventLogDBbase::instance()->insertData(&event, false));
}

void execute(const QString &statement)
{
    // Without a connection argument a QSqlQuery runs on Qt's default one. SQLite shows temporary
    // tables only to the connection that made them, so these helpers depend on the log using that
    // same connection.
    QSqlQuery query;
    QVERIFY2(query.exec(statement), qPrintable(statement));
}

// The record gets a point number and nothing else, so the answer rests on panel, channel and
// point, not on the zone or function configured in init().
bool accepts(const SimplePointFilter &filter, quint8 panel, const ChannelAddress &channel, quint8 point)
{
    const PointAddressKey record = ScriptedSite::record(point);
    return filter.acceptsAll(panel, &channel, &record);
}

bool tempTableExists(const QString &name)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(name);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

QVector<qint64> pointTable()
{
    return EventFixtures::column(QStringLiteral("SELECT packedKey FROM TempStatTable ORDER BY packedKey"));
}

QList<int> seqNosOf(const QAbstractItemModel &model)
{
    QList<int> seqNos;
    for (int row = 0; row < model.rowCount(); ++row)
        seqNos << model.index(row, 0).data(EventLogQueryModel::SeqNoRole).toInt();
    return seqNos;
}

} // namespace

class TestFunctionStatus final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void statusFilter_data();
    void statusFilter();
    void statusFilter_everyZoneCounts();
    void statusFilter_twoAliveKeepTheirOwnPoints();
    void statusFilter_leavesNoTable();

    void facade_packedKey();
    void facade_withoutChainCollectsNothing();

    void functionStatus_otherModesOnlyClear_data();
    void functionStatus_otherModesOnlyClear();
    void functionStatus_faultsNewestFirst();
    void functionStatus_maskWithoutPointsListsNothing();
    void functionStatus_failingDeleteListsNothing();
    void functionStatus_faultCountsReadTheSameTable();
    void functionStatus_underTheModelTester();
    void functionStatus_tableFollowsThePointsAndTheLog_data();
    void functionStatus_tableFollowsThePointsAndTheLog();

private:
    QTemporaryDir m_dataDirectory;
};

void TestFunctionStatus::initTestCase()
{
    // Has to come before the first instance() call, so that a log file opened by a relative path
    // lands in the temporary directory and not where the test was started.
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
    QVERIFY(EL_EventLogDBbase::instance()->isUsable());
}

void TestFunctionStatus::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setPanelNumber(1);
    // Panel 3: two sounders and a detector; panel 4: a sounder.
    ScriptedSite::addPoint(Panel, Local2, ScriptedSite::record(7, 1, 5, 0x05, Sounders));
    ScriptedSite::addPoint(Panel, Loop2, ScriptedSite::record(8, 1, 5, 0x05, Sounders));
    ScriptedSite::addPoint(Panel, Loop2, ScriptedSite::record(9, 2, 5, 0x03, Detectors));
    ScriptedSite::addPoint(Panel, ChannelAddress(12, 2, 5), ScriptedSite::record(10, 2, 5, 0x03, Detectors));
    ScriptedSite::addPoint(4, ScriptedSite::loop(1), ScriptedSite::record(3, 1, 5, 0x05, Sounders));
}

void TestFunctionStatus::cleanup()
{
    // Removes the log's rows and leaves the shared instance open. TempStatTable is not touched
    // here, so a test has to refresh a model before it reads that table.
    execute(QStringLiteral("DELETE FROM EventLog"));
}

void TestFunctionStatus::cleanupTestCase()
{
    EL_EventLogDBbase::destroyInstance();
}

void TestFunctionStatus::statusFilter_data()
{
    QTest::addColumn<QList<EventData>>("events");
    // A streamed value needs exactly the type of its column, hence the literal 3 and the int()
    // casts; statusFilter() converts both back to the narrower types.
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("accepted");
    // The count tells an empty filter from one that holds a key, but not for the point asked
    // about: panel 3, Loop2, point 8.
    QTest::addColumn<int>("keys");
    const EventData fault = pointEvent(1, Panel, Loop2, 8);
    QTest::newRow("no event") << QList<EventData>{} << 3 << int(Faults) << false << 0;
    QTest::newRow("unrestored fault") << QList<EventData>{fault} << 3 << int(Faults) << true << 1;
    // Zones 1 and 3 but the same point: the zone is no part of the key, so both events give one
    // key.
    QTest::newRow("two events of the point")
        << QList<EventData>{fault, pointEvent(2, Panel, Loop2, 8, 3)} << 3 << int(Faults) << true << 1;
    QTest::newRow("another category") << QList<EventData>{fault} << 3 << int(1 << 8) << false << 0;
    QTest::newRow("category in a wider mask") << QList<EventData>{fault} << 3 << 0xFFFF << true << 1;
    QTest::newRow("another panel's event")
        << QList<EventData>{pointEvent(1, 4, Loop2, 8)} << 3 << int(Faults) << false << 0;
    // The filter for panel 4 does hold a key, but statusFilter() asks about panel 3, so the count
    // is 1 and the answer is still no.
    QTest::newRow("built for another panel")
        << QList<EventData>{pointEvent(1, 4, Loop2, 8)} << 4 << int(Faults) << false << 1;
    QTest::newRow("another point") << QList<EventData>{pointEvent(1, Panel, Loop2, 9)} << 3 << int(Faults) << false
                                   << 1;
}

void TestFunctionStatus::statusFilter()
{
    QFETCH(QList<EventData>, events);
    QFETCH(int, node);
    QFETCH(int, mask);
    QFETCH(bool, accepted);
    QFETCH(int, keys);
    store(events);
    const EventLogStatusFilter filter{quint8(node), quint16(mask)};
    QCOMPARE(filter.keyCount(), keys);
    QCOMPARE(accepts(filter, Panel, Loop2, 8), accepted);
}

void TestFunctionStatus::statusFilter_everyZoneCounts()
{
    // Four events give two keys: number 3 is marked restored below and number 4 is on channel
    // number 5, which leaves points 8 and 9 from zones 1 and 2.
    store({pointEvent(1, Panel, Loop2, 8, 1), pointEvent(2, Panel, Loop2, 9, 2), pointEvent(3, Panel, Local2, 7, 200),
           pointEvent(4, Panel, ChannelAddress(12, 2, 5), 10, 1)});
    execute(QStringLiteral("UPDATE EventLog SET restoredEventStatus = 1 WHERE seqNo = 3"));
    const EventLogStatusFilter filter(Panel, Faults);
    QVERIFY(accepts(filter, Panel, Loop2, 8));
    QVERIFY(accepts(filter, Panel, Loop2, 9));
    // Restored, and channel number 5.
    QVERIFY(!accepts(filter, Panel, Local2, 7));
    QVERIFY(!accepts(filter, Panel, ChannelAddress(12, 2, 5), 10));
    QCOMPARE(filter.keyCount(), 2);
}

void TestFunctionStatus::statusFilter_twoAliveKeepTheirOwnPoints()
{
    store({pointEvent(1, Panel, Loop2, 8), pointEvent(2, 4, ScriptedSite::loop(1), 3)});
    // On the heap so that it can be destroyed while second is alive. If both filters shared one
    // table, the two panels' keys would mix, or second would lose its key with the delete.
    auto *first = new EventLogStatusFilter(Panel, Faults);
    const EventLogStatusFilter second(4, Faults);
    QVERIFY(accepts(*first, Panel, Loop2, 8));
    QVERIFY(!accepts(*first, 4, ScriptedSite::loop(1), 3));
    QVERIFY(accepts(second, 4, ScriptedSite::loop(1), 3));
    QVERIFY(!accepts(second, Panel, Loop2, 8));
    delete first;
    QVERIFY(accepts(second, 4, ScriptedSite::loop(1), 3));
    // Built while second still holds panel 4's key; a count of 1 shows that nothing was carried
    // over.
    const EventLogStatusFilter third(Panel, Faults);
    QVERIFY(accepts(third, Panel, Loop2, 8));
    QCOMPARE(third.keyCount(), 1);
}

void TestFunctionStatus::statusFilter_leavesNoTable()
{
    store({pointEvent(1, Panel, Loop2, 8)});
    {
        const EventLogStatusFilter filter(Panel, Faults);
        QVERIFY(accepts(filter, Panel, Loop2, 8));
    }
    QVERIFY(!tempTableExists(QStringLiteral("tempStatusTable")));
}

void TestFunctionStatus::facade_packedKey()
{
    QVariantList keys;
    {
        // The zone filter lets points 7 and 8 of panel 3 through; 9 and 10 are in zone 2. The keys
        // are read after the facade is gone.
        EventLogFacade facade(&keys, Panel);
        facade.setFilter(QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({1})));
        facade.run();
    }
    QCOMPARE(keys.size(), 2);
    // The key of point 7 on Local2: panel 3 in the lowest byte, the channel's 2 times 65536 and
    // the point times 16777216, so 3 + 131072 + 117440512 = 117571587.
    QCOMPARE(keys.at(0).toUInt(), 117571587u);
    QCOMPARE(keys.at(0).toUInt(), 3u + 2u * 65536u + 7u * 16777216u);
    // A key made from a configured point has to equal the one packed from an event of that point,
    // or log rows and points would not match.
    QCOMPARE(keys.at(1).toUInt(), pointEvent(1, Panel, Loop2, 8).packedKey());
}

void TestFunctionStatus::facade_withoutChainCollectsNothing()
{
    QVariantList keys;
    EventLogFacade facade(&keys, TC::cAllPanels);
    facade.run();
    QVERIFY(keys.isEmpty());
}

void TestFunctionStatus::functionStatus_otherModesOnlyClear_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
}

void TestFunctionStatus::functionStatus_otherModesOnlyClear()
{
    QFETCH(int, mode);
    store({pointEvent(1, Panel, Loop2, 8)});
    FunctionStatusQueryModel filling(Sounders, FunctionStatusQueryModel::FillingMode);
    filling.refresh();
    // The three sounder keys, two from panel 3 and one from panel 4. The second model must leave
    // them alone although its mask asks for detectors.
    const QVector<qint64> keys = pointTable();
    QCOMPARE(keys.size(), 3);
    FunctionStatusQueryModel other(Detectors, mode);
    // Gives the model a row to lose; without it the count of 0 after refresh() would also hold for
    // a refresh() that does nothing.
    other.loadEventsByCategory(0xFFFF, -1, false, 255);
    QCOMPARE(other.rowCount(), 1);
    other.refresh();
    QCOMPARE(other.rowCount(), 0);
    QCOMPARE(pointTable(), keys);
}

void TestFunctionStatus::functionStatus_faultsNewestFirst()
{
    const quint32 base = 900000000u;
    // Left out are 12, on a detector, 13, of category 6, and 14, restored below. The others sort
    // by time, newest first: 10 at +300, 16 and 11 both at +200, 15 at +100. In the tie the higher
    // sequence number comes first.
    store({pointEvent(10, Panel, Loop2, 8, 1, EventLog::CategoryFault, base + 300),
           pointEvent(11, Panel, Local2, 7, 1, EventLog::CategoryFault, base + 200),
           pointEvent(12, Panel, Loop2, 9, 2, EventLog::CategoryFault, base + 400),
           pointEvent(13, Panel, Loop2, 8, 1, 6, base + 500),
           pointEvent(14, Panel, Loop2, 8, 1, EventLog::CategoryFault, base + 600),
           pointEvent(15, 4, ScriptedSite::loop(1), 3, 1, EventLog::CategoryFault, base + 100),
           pointEvent(16, Panel, Loop2, 8, 1, EventLog::CategoryFault, base + 200)});
    execute(QStringLiteral("UPDATE EventLog SET restoredEventStatus = 1 WHERE seqNo = 14"));
    FunctionStatusQueryModel model(Sounders, FunctionStatusQueryModel::FillingMode);
    model.refresh();
    QCOMPARE(seqNosOf(model), (QList<int>{10, 16, 11, 15}));
    FunctionStatusQueryModel detectors(Detectors, FunctionStatusQueryModel::FillingMode);
    detectors.refresh();
    // Detectors are inputs: the outputs-only filter keeps none of them.
    QCOMPARE(detectors.rowCount(), 0);
}

void TestFunctionStatus::functionStatus_maskWithoutPointsListsNothing()
{
    store({pointEvent(1, Panel, Loop2, 8)});
    FunctionStatusQueryModel sounders(Sounders, FunctionStatusQueryModel::FillingMode);
    sounders.refresh();
    QCOMPARE(sounders.rowCount(), 1);
    // No configured point has this function bit, so refresh() empties the table. The sounders
    // model then has to write its keys again instead of counting on its earlier ones.
    FunctionStatusQueryModel nothing(0x40000000, FunctionStatusQueryModel::FillingMode);
    nothing.refresh();
    QCOMPARE(nothing.rowCount(), 0);
    QVERIFY(pointTable().isEmpty());
    sounders.refresh();
    QCOMPARE(sounders.rowCount(), 1);
}

void TestFunctionStatus::functionStatus_failingDeleteListsNothing()
{
    store({pointEvent(1, Panel, Loop2, 8)});
    FunctionStatusQueryModel sounders(Sounders, FunctionStatusQueryModel::FillingMode);
    sounders.refresh();
    QCOMPARE(sounders.rowCount(), 1);
    // The trigger fires for each row about to be deleted, so the refresh above has to fill the
    // table first. ABORT undoes the failing statement, and all three keys stay.
    execute(QStringLiteral("CREATE TEMP TRIGGER keepPoints BEFORE DELETE ON TempStatTable "
                           "BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    FunctionStatusQueryModel outputs(0x80, FunctionStatusQueryModel::FillingMode);
    outputs.refresh();
    // Dropped before the checks, because a failed QCOMPARE returns at once and would leave the
    // trigger in place for later tests.
    execute(QStringLiteral("DROP TRIGGER keepPoints"));
    // The sounders' keys are still in the table: they must not show as
    // faults of the points with function 0x80.
    QCOMPARE(pointTable().size(), 3);
    QCOMPARE(outputs.rowCount(), 0);
}

void TestFunctionStatus::functionStatus_faultCountsReadTheSameTable()
{
    store({pointEvent(1, Panel, Loop2, 8), pointEvent(2, Panel, Local2, 7), pointEvent(3, Panel, Loop2, 9),
           pointEvent(4, Panel, Loop2, 8, 1, 6)});
    FunctionStatusQueryModel sounders(Sounders, FunctionStatusQueryModel::FillingMode);
    sounders.refresh();
    QCOMPARE(sounders.rowCount(), 2);
    QSqlQuery count;
    // The queries are not told which points to use: they read the keys that the refresh left in
    // TempStatTable. Events 1 and 2 match; 3 is on a detector and 4 has category 6.
    QVERIFY(EventLogQueries::countFilteredEvents(count, 0, true, EventLogQueries::AllPanels));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 2);
    QSqlQuery rows;
    QVERIFY(EventLogQueries::selectFilteredEvents(rows, 0, true, EventLogQueries::AllPanels, -1));
    QList<int> seqNos;
    while (rows.next())
        seqNos << rows.value(QStringLiteral("seqNo")).toInt();
    QCOMPARE(seqNos, (QList<int>{2, 1}));
}

void TestFunctionStatus::functionStatus_underTheModelTester()
{
    store({pointEvent(1, Panel, Loop2, 8), pointEvent(2, Panel, Local2, 7)});
    FunctionStatusQueryModel model(Sounders, FunctionStatusQueryModel::FillingMode);
    // Attached before the first refresh(), so it watches the model go from empty to 2 rows, then
    // to 3, then through a refresh without changes, and reports wrong model signals as test
    // failures.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.refresh();
    QCOMPARE(model.rowCount(), 2);
    store({pointEvent(3, 4, ScriptedSite::loop(1), 3)});
    model.refresh();
    QCOMPARE(model.rowCount(), 3);
    model.refresh();
    QCOMPARE(model.rowCount(), 3);
}

enum class Between { Nothing, PointAdded, NewLog, OtherFunction };
Q_DECLARE_METATYPE(Between)

void TestFunctionStatus::functionStatus_tableFollowsThePointsAndTheLog_data()
{
    QTest::addColumn<Between>("between");
    QTest::addColumn<int>("keys");
    QTest::newRow("the same points") << Between::Nothing << 3;
    QTest::newRow("a sounder added") << Between::PointAdded << 4;
    QTest::newRow("a new event log") << Between::NewLog << 3;
    QTest::newRow("another function's summary") << Between::OtherFunction << 3;
}

// A second refresh lists the faults of the sounders configured then, in
// whatever log is current then, whatever filled the table before it.
void TestFunctionStatus::functionStatus_tableFollowsThePointsAndTheLog()
{
    QFETCH(Between, between);
    QFETCH(int, keys);
    store({pointEvent(1, Panel, Loop2, 8)});
    {
        FunctionStatusQueryModel first(Sounders, FunctionStatusQueryModel::FillingMode);
        first.refresh();
        QCOMPARE(first.rowCount(), 1);
    }
    const ChannelAddress added(12, 3, 0);
    switch (between) {
    case Between::Nothing:
        break;
    case Between::PointAdded:
        ScriptedSite::addPoint(Panel, added, ScriptedSite::record(11, 1, 5, 0x05, Sounders));
        store({pointEvent(2, Panel, added, 11)});
        break;
    case Between::NewLog:
        // The fault is stored after the log is reopened, so that second has something to list in
        // the log that is current by then.
        EL_EventLogDBbase::destroyInstance();
        QVERIFY(EL_EventLogDBbase::instance()->isUsable());
        store({pointEvent(1, Panel, Loop2, 8)});
        break;
    case Between::OtherFunction: {
        FunctionStatusQueryModel other(0x80, FunctionStatusQueryModel::FillingMode);
        other.refresh();
        QVERIFY(pointTable().isEmpty());
        break;
    }
    }
    FunctionStatusQueryModel second(Sounders, FunctionStatusQueryModel::FillingMode);
    second.refresh();
    QCOMPARE(pointTable().size(), keys);
    // Three sounders are configured and one has a fault, so two keys have no row: 3 - 2 = 1. The
    // added sounder brings its own fault: 4 - 2 = 2.
    QCOMPARE(second.rowCount(), keys - 2);
}

QTEST_MAIN(TestFunctionStatus)
#include "tst_functionstatus.moc"
