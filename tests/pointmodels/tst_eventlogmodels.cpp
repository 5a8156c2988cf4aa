/*
 * Exercises the event log models against a small stored log and against runs of more than 65,536
 * events, where sequence numbers start to repeat. A table of events is written to the log once,
 * and the query, warnings and view item tests read it back through model roles. The lapped tests
 * swap in an empty log for their own run and store the table again afterwards. The outstanding
 * tests mostly feed events straight into the model, whose list is shared by its instances, so it
 * is emptied before every test. Addresses, template, user level and names come from process-wide
 * singletons, which is why tests that change them put them back or rely on the reset before the
 * next test.
 */
#include "../eventlog/EventFixtures.h"
#include "ScriptedSite.h"
#include "core/DateTime.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/OutstandingEventsModel.h"
#include "pointmodels/ViewEventLogModelItem.h"
#include "pointmodels/WarningsModel.h"
#include "pointmodels/model.h"
#include "screens/status/SlicedLogCount.h"
#include "session/Security.h"
#include "session/SystemState.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using EventFixtures::makeEvent;
using EventLog::EventData;
using R = EventLogQueryModel;

namespace {

// These bucket numbers are the keys under which the scripted site answers lookups, so they must
// equal the ones the code under test asks for; otherwise the names stored in initTestCase() are
// not found.
constexpr int ZoneNamesBucket = 6;
constexpr int DeviceDescriptionsBucket = 12;
constexpr int InformationBucket = 18;
constexpr int EventNamesBucket = 19;
constexpr int GlobalBucket = 41;
// Passed as the panel filter to read events of every panel; a real number narrows it, as with
// panel 2, which has no events in the fixture.
constexpr quint8 AllPanels = 255;

// The fixture log: one event per sequence number, each changed from the
// plain fault of makeEvent in one way the role table reacts to.
struct FixtureRow
{
    EventLog::SeqNum_t seqNo;
    // Changes the plain event in place before it is stored. The lambdas of the table capture
    // nothing, so they convert to this plain function pointer.
    void (*shape)(EventData &);
};

// Event 4 is left plain and serves as the baseline of many role rows; its accept status is 3, the
// unaccepted one. Other tests count on the contents too: the date range expects events 5 to 8, the
// warnings expect just 13 and 14, and the first outstanding event is 4. Adding or changing a row
// means checking those numbers.
const FixtureRow fixture[] = {
    {1, [](EventData &e) { e.acceptStatus = 0; }},
    {2, [](EventData &e) { e.acceptStatus = 1; }},
    {3, [](EventData &e) { e.acceptStatus = 2; }},
    {4, [](EventData &) {}},
    {5, [](EventData &e) { e.acceptStatus = 4; }},
    {6, [](EventData &e) { e.deviceType = 128; }},
    {7, [](EventData &e) { e.deviceType = 33; }},
    {8, [](EventData &e) { e.zone = 240; }},
    {9, [](EventData &e) { e.zone = 241; }},
    {10, [](EventData &e) { e.extDataProvided = 3; }},
    {11, [](EventData &e) { e.extDataProvided = 5; }},
    {12, [](EventData &e) { e.extDataProvided = 4, e.infoTextID = 7; }},
    {13, [](EventData &e) { e.eventCat = 1; }},
    {14, [](EventData &e) { e.eventCat = 6; }},
};

// Searches by the sequence number role because the models list the newest event first, so a row
// number does not follow from the table's order. Returns -1 when no row has the number; roles()
// checks for that before it reads the row.
int rowOf(const QAbstractItemModel &model, int seqNo)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(R::SeqNoRole).toInt() == seqNo)
            return row;
    }
    return -1;
}

// The fixture log of initTestCase, stored afresh.
bool storeFixture()
{
    // The instance is fetched here and not kept between calls, since callers destroy it just
    // before storing the fixture again.
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    for (const FixtureRow &row : fixture) {
        EventData event = makeEvent(row.seqNo);
        // The shape runs after makeEvent(), so it overrides the defaults, and before insertData(),
        // so the log receives the changed event.
        row.shape(event);
        if (!db->insertData(&event, false))
            return false;
    }
    return true;
}

// An empty log for a test of its own; the fixture log is stored again at
// its end.
struct FreshLog
{
    // Declare it first in a test, before the database pointer and any model. Locals are destroyed
    // in reverse order, so the models are then gone before the destructor replaces the log, and a
    // pointer fetched after this constructor belongs to the new instance.
    FreshLog() { EL_EventLogDBbase::destroyInstance(); }
    ~FreshLog()
    {
        EL_EventLogDBbase::destroyInstance();
        storeFixture();
    }
    // A copy would run the destructor a second time and replace the log while the test still uses
    // it.
    Q_DISABLE_COPY(FreshLog)
};

// A run of live events told apart by their index, each its own point (no
// two a lap apart have the same number, point, code and time), all stamped
// in one second: only the order they came in says which is newer.
struct LappedRun
{
    // The single stamp shared by the whole run, so time cannot order the events. The date test
    // uses it as both ends of its range.
    static constexpr quint32 Second = 1009843200u;

    // Spreads the index over three bytes, low byte in the point number, next in the channel
    // address, top in the channel. Index 65537 becomes point 1, channel address 0, channel 1,
    // while index 1 is point 1, channel address 0, channel 0. Their sequence numbers are both 1,
    // as the cast wraps after 65535, so the channel is what tells them apart.
    static EventData event(int index, quint8 category)
    {
        EventData data = makeEvent(EventLog::SeqNum_t(index), category, 1, quint8(index % 240 + 1), quint8(index));
        data.channelAddr = quint8(index >> 8);
        data.channel = quint8(index >> 16);
        data.timeAndDate = Second;
        return data;
    }
    // Puts the three bytes of event() together again from the columns of a stored row. The shift
    // binds tighter than the bitwise or, so each byte is moved before it is merged: 1 | 0 << 8 | 1
    // << 16 gives 65537.
    static int indexOf(const QSqlRecord &record)
    {
        const auto column = [&record](const char *name) { return record.value(QLatin1String(name)).toInt(); };
        return column("pointNum") | column("channelAddr") << 8 | column("channel") << 16;
    }
    // The same inverse for an event held in memory, so that lists and log rows can be compared by
    // index.
    static int indexOf(const EventData &event)
    {
        return event.pointNum | event.channelAddr << 8 | event.channel << 16;
    }
};

QVector<int> seqNos(const QVector<EventData> &list)
{
    QVector<int> values;
    for (const EventData &event : list)
        values << event.seqNo;
    return values;
}

// Builds an event for the outstanding list with its ranking inputs chosen by the caller. Accept
// status stays at the unaccepted default of makeEvent(), without which the list would not take it.
// Tests that settle by point need distinct point numbers.
EventData outstanding(EventLog::SeqNum_t seqNo, quint8 priority, quint8 pointNum, quint8 eventCat = 4)
{
    EventData event = makeEvent(seqNo, eventCat, 1, 1, pointNum);
    event.priority = priority;
    return event;
}

} // namespace

// Qt Test calls initTestCase() once, then init() before each test function and before each row of
// its data table. The log, the site values and the outstanding list outlive a single test, so
// init() and the restoring code in the tests keep them independent of each other.
class TestEventLogModels final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void roles_data();
    void roles();
    void roleNames_areTheConstructorsRoles();
    void engineerSeesLogicalThenPhysicalAddress_data();
    void engineerSeesLogicalThenPhysicalAddress();
    void loadAndCount();
    void commonQuery_selectorAppliesAtTheNextRun();
    void viewItem_data();
    void viewItem();
    void lappedLog_listsEveryEventNewestFirst_data();
    void lappedLog_listsEveryEventNewestFirst();
    void lappedLog_outstandingCountsTheFiresALapBack();
    void lappedLog_topEventIsTheOldestOutstanding_data();
    void lappedLog_topEventIsTheOldestOutstanding();
    void lappedLog_listedAsTheLogHoldsThem_data();
    void lappedLog_listedAsTheLogHoldsThem();

    void outstanding_order_data();
    void outstanding_order();
    void outstanding_template1FiresFirst();
    void outstanding_settledByAccept_data();
    void outstanding_settledByAccept();
    void outstanding_settledByPoint();
    void outstanding_clearing();
    void outstanding_boundTrimsTheLeastImportant();
    void outstanding_followsTheLogsSignals();
    void topEventText();

private:
    // Deletes its directory when the test object goes, which is after cleanupTestCase() has
    // destroyed the log instance.
    QTemporaryDir m_dataDir;
};

void TestEventLogModels::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    // Makes the temporary directory the current one before the log is first opened, so that files
    // created by relative path land there and disappear with it.
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
    // The reset comes before the values below, which would otherwise be lost with it.
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setCurrentLang(1);
    // The role rows depend on these entries: zones 1 and 240, device type 33, information texts 7
    // and 255, and event code 100. Zone 241 and device type 128 have none on purpose, and their
    // rows expect a dash.
    ScriptedSite::setValue(ZoneNamesBucket, "1|1|1", "Hall");
    ScriptedSite::setValue(ZoneNamesBucket, "1|240|1", "Roof");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "33|1", "Optical sensor");
    ScriptedSite::setValue(InformationBucket, "1|7|1", "Call the engineer");
    ScriptedSite::setValue(InformationBucket, "1|255|1", "See the plan");
    ScriptedSite::setValue(EventNamesBucket, "100|1", "Fault");
    QVERIFY(storeFixture());
}

void TestEventLogModels::init()
{
    // The fire flag must drop before the list is cleared, because clearOutstandingEvents() keeps
    // the list while a fire is active.
    SystemState::instance()->setFireActive(false);
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "0");
    // The list belongs to the class and not to the instance, so a short-lived model is enough to
    // empty it for the next test.
    OutstandingEventsModel model(AllPanels, nullptr);
    model.clearOutstandingEvents();
}

void TestEventLogModels::cleanupTestCase()
{
    EL_EventLogDBbase::destroyInstance();
}

// Each row names a fixture event, a role number and the text expected for it. Zone role 58 gives
// the number padded to three digits and the name, "001 Hall", while role 0 gives the bare name
// "Hall". Accept statuses 0 and 4 lie outside the three that have a text and give an empty string.
void TestEventLogModels::roles_data()
{
    QTest::addColumn<int>("seqNo");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QString nothing;
    QTest::newRow("accept 0") << 1 << 73 << QVariant(nothing);
    QTest::newRow("accept 1") << 2 << 73 << QVariant("_LOCALLY_ACCEPTED_INFOTEXT");
    QTest::newRow("accept 2") << 3 << 73 << QVariant("_REMOTELY_ACCEPTED_INFOTEXT");
    QTest::newRow("accept 3") << 4 << 73 << QVariant("_UNACCEPTED_INFOTEXT");
    QTest::newRow("accept 4") << 5 << 73 << QVariant(nothing);
    QTest::newRow("device 128") << 6 << 60 << QVariant("-");
    QTest::newRow("device 33") << 7 << 60 << QVariant("Optical sensor");
    QTest::newRow("zone 240") << 8 << 58 << QVariant("240 Roof");
    QTest::newRow("zone 241") << 9 << 58 << QVariant("-");
    QTest::newRow("zone 1") << 4 << 58 << QVariant("001 Hall");
    QTest::newRow("information, ext 3") << 10 << 64 << QVariant(nothing);
    QTest::newRow("information, ext 5") << 11 << 64 << QVariant("See the plan");
    QTest::newRow("information, ext 4") << 12 << 64 << QVariant("Call the engineer");
    QTest::newRow("role 0 is the zone name") << 4 << 0 << QVariant("Hall");
    QTest::newRow("role 185 is empty") << 4 << 185 << QVariant(nothing);
    QTest::newRow("event text") << 4 << 63 << QVariant("Fault");
    QTest::newRow("date and time") << 4 << 56 << QVariant("Wed 08-Jul-20 16:00:04");
    QTest::newRow("panel number") << 4 << 33 << QVariant(1);
    QTest::newRow("point number") << 4 << 35 << QVariant(1u);
    QTest::newRow("sequence number") << 9 << 71 << QVariant(9);
    QTest::newRow("event code") << 4 << 72 << QVariant(100);
}

void TestEventLogModels::roles()
{
    QFETCH(int, seqNo);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    EventLogQueryModel model(nullptr, {});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A mask with every category bit set and an offset of -1 lists the whole fixture without
    // paging, which the row count below confirms.
    model.loadEventsByCategory(0xFFFF, -1, false, AllPanels);
    QCOMPARE(model.rowCount(), int(std::size(fixture)));
    const int row = rowOf(model, seqNo);
    QVERIFY(row >= 0);
    // Every column of the row answers alike.
    for (int column : {0, 5}) {
        const QVariant value = model.index(row, column).data(role);
        // Both sides are compared as text, so the integer type a role answers with does not
        // matter. An invalid variant also becomes an empty string and therefore matches the rows
        // that expect nothing.
        QCOMPARE(value.toString(), expected.toString());
    }
}

// The list given to the constructor decides what roleNames() publishes, not what data() answers:
// the address role is read here although only 56 and 63 were given.
void TestEventLogModels::roleNames_areTheConstructorsRoles()
{
    EventLogQueryModel none(nullptr, {});
    QVERIFY(none.roleNames().isEmpty());
    EventLogQueryModel two(nullptr, {56, 63});
    QList<int> roles = two.roleNames().keys();
    // roleNames() is a hash and its keys come in no fixed order, so they are sorted before the
    // comparison.
    std::sort(roles.begin(), roles.end());
    QCOMPARE(roles, QList<int>({56, 63}));
    const PointIndividualAddress address = [&] {
        two.loadEventsByCategory(0xFFFF, -1, false, AllPanels);
        return two.index(rowOf(two, 4), 0).data(R::IndividualAddressRole).value<PointIndividualAddress>();
    }();
    QCOMPARE(address, PointIndividualAddress(0, 1, 0, 1));
}

// The physical address is added in one combination only, logical addressing seen at user level 11.
// Level 3 does not get it, and with physical addressing there is no second address to add.
void TestEventLogModels::engineerSeesLogicalThenPhysicalAddress_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<bool>("logical");
    QTest::addColumn<bool>("physicalShown");
    QTest::newRow("engineer, logical") << 11 << true << true;
    QTest::newRow("operator, logical") << 3 << true << false;
    QTest::newRow("engineer, physical") << 11 << false << false;
}

void TestEventLogModels::engineerSeesLogicalThenPhysicalAddress()
{
    QFETCH(int, userLevel);
    QFETCH(bool, logical);
    QFETCH(bool, physicalShown);
    Security::instance()->permissionsUpdate(5, quint8(userLevel));
    TeskGlobalConfig::instance()->setLogicalAddr(logical);
    PrintableAddress::instance()->clearZoneTextCache();
    EventLogQueryModel model(nullptr, {});
    // The mode is worked out from the user level and the addressing set above, so this call has to
    // follow both, and the events are loaded after it.
    model.updateAddressMode();
    QCOMPARE(model.showsPhysicalAddress(), physicalShown);
    model.loadEventsByCategory(0xFFFF, -1, false, AllPanels);
    const QString address = model.index(rowOf(model, 4), 0).data(R::AddressRole).toString();
    // The address text is already copied, so the settings can go back here, before the comparison
    // that could leave the function early. The expected text below is then built with physical
    // addressing in force.
    TeskGlobalConfig::instance()->setLogicalAddr(false);
    Security::instance()->permissionsUpdate(0, 0);
    quint8 panel = 1, kind = 0, number = 0, channelAddress = 1, point = 1;
    const QString physical = PrintableAddress::instance()->addressText(panel, kind, number, channelAddress, point, 1,
                                                                       false, 0, 0, true, 251, false, true, -1, true);
    // An empty text would turn the expected ending into a pair of empty brackets, and the
    // comparison below would prove little.
    QVERIFY(!physical.isEmpty());
    QCOMPARE(address.endsWith(QStringLiteral(" (") + physical + QLatin1Char(')')), physicalShown);
}

void TestEventLogModels::loadAndCount()
{
    EventLogQueryModel model(nullptr, {});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QDateTime from = DateTime::fromPanelSeconds(900000005u);
    const QDateTime to = DateTime::fromPanelSeconds(900000008u);
    // Both ends of the range count: the seconds ending in 5 to 8 hold events 5, 6, 7 and 8.
    // Counting loads nothing, so the model still has no rows after it.
    QCOMPARE(model.countEventsByDate(from, to), 4u);
    QCOMPARE(model.rowCount(), 0);
    model.loadEventsByDate(from, to, -1);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, 0).data(R::SeqNoRole).toInt(), 8);
    // Categories are chosen by bit and not by value: 1 << 6 selects category 6, which only event
    // 14 has.
    QCOMPARE(model.countEventsByCategory(1 << 6, false, AllPanels), 1u);
    model.loadEventsByCategory(1 << 6, -1, false, AllPanels);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data(R::SeqNoRole).toInt(), 14);
}

void TestEventLogModels::commonQuery_selectorAppliesAtTheNextRun()
{
    WarningsModel warnings(AllPanels, nullptr);
    QAbstractItemModelTester tester(&warnings, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Unaccepted, unrestored, not a fault: the warnings are events 13 and 14.
    QCOMPARE(warnings.queryCount(), 2u);
    warnings.runQuery();
    QCOMPARE(warnings.rowCount(), 2);
    // The selector is not a category number: 1 leaves event 14 of category 6 and drops event 13 of
    // category 1. The count follows it at once, while the rows already loaded stay at two until
    // runQuery() is called again.
    warnings.setCategorySelector(1);
    QCOMPARE(warnings.rowCount(), 2);
    QCOMPARE(warnings.queryCount(), 1u);
    warnings.runQuery();
    QCOMPARE(warnings.rowCount(), 1);
    QCOMPARE(warnings.index(0, 0).data(R::SeqNoRole).toInt(), 14);
    // The fixture events belong to panel 1, so a model limited to panel 2 counts none.
    QCOMPARE(WarningsModel(2, nullptr).queryCount(), 0u);
}

void TestEventLogModels::viewItem_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("zone 240") << 240 << 58 << QVariant("240 Roof");
    QTest::newRow("zone 241") << 241 << 58 << QVariant("-");
    QTest::newRow("role 0 is the item's own") << 1 << 0 << QVariant("own");
    QTest::newRow("accept text") << 1 << 73 << QVariant("_UNACCEPTED_INFOTEXT");
    QTest::newRow("information") << 1 << 64 << QVariant("Call the engineer");
    QTest::newRow("sequence number") << 1 << 71 << QVariant(42);
    QTest::newRow("device") << 1 << 60 << QVariant("Optical sensor");
}

// The item answers from the fields it was built with and needs no log row. Names still come from
// the scripted site: node 1 with information text 7 finds "Call the engineer". Role 0 returns the
// item's own text, unlike the query model, which answers it with the zone name.
void TestEventLogModels::viewItem()
{
    QFETCH(int, zone);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    ViewEventLogModelItem::Fields fields;
    fields.node = 1;
    fields.zone = quint8(zone);
    fields.deviceType = 33;
    fields.channelAddr = 1;
    fields.pointNum = 1;
    fields.informationProvided = true;
    fields.infoTextID = 7;
    fields.seqNo = 42;
    fields.acceptStatus = 3;
    ViewEventLogModelItem item(fields);
    item.setText(QStringLiteral("own"));
    QCOMPARE(item.data(role).toString(), expected.toString());
}

// Sequence numbers repeat after 65,536 events. Fire 65536 is numbered 0 and takes no other event's
// number; fire 65537 is numbered 1, as the first one was. In the two fault rows the fault is event
// 65537, so it takes the number of the first fire, which must stay listed.
void TestEventLogModels::lappedLog_listsEveryEventNewestFirst_data()
{
    QTest::addColumn<int>("fires");
    QTest::addColumn<bool>("faultALapOn");
    QTest::addColumn<int>("categoryMask");
    const int fires = 1 << EventLog::CategoryFire;
    const int firesAndFaults = fires | 1 << EventLog::CategoryFault;
    QTest::newRow("65,535 fires") << 65535 << false << fires;
    QTest::newRow("65,536 fires: the newest numbered 0") << 65536 << false << fires;
    QTest::newRow("65,537 fires: the first one's number taken") << 65537 << false << fires;
    QTest::newRow("65,538 fires") << 65538 << false << fires;
    QTest::newRow("a fault a lap after the first fire, fires listed") << 65536 << true << fires;
    QTest::newRow("a fault a lap after the first fire, both listed") << 65536 << true << firesAndFaults;
}

// The log keeps one event under each number, a lap of them; the fires that
// stand from a lap before are listed all the same, as the fire screens
// list them, and the event that took a number is newer than those the
// lap before left, whatever the number.
void TestEventLogModels::lappedLog_listsEveryEventNewestFirst()
{
    QFETCH(int, fires);
    QFETCH(bool, faultALapOn);
    QFETCH(int, categoryMask);
    const FreshLog freshLog;
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    QVector<int> newestFirst;
    // Stores an event and records it as expected only if its category is in the mask, so a fault
    // outside the mask is in the log but not in the list. Prepending keeps the expected order
    // newest first. The result is returned for QVERIFY, which would leave only the lambda if it
    // were used inside.
    const auto store = [&](int index, quint8 category) {
        const EventData event = LappedRun::event(index, category);
        if ((categoryMask >> category) & 1)
            newestFirst.prepend(index);
        return db->insertData(&event, true);
    };
    for (int index = 1; index <= fires; ++index)
        QVERIFY(store(index, EventLog::CategoryFire));
    if (faultALapOn)
        QVERIFY(store(fires + 1, EventLog::CategoryFault));

    EventLogQueryModel model(nullptr, {});
    QCOMPARE(int(model.countEventsByCategory(quint16(categoryMask), true, 1)), newestFirst.size());
    // The whole list, as a saved report reads it.
    QSqlQuery whole;
    // Must be set before the query is executed. It spares the driver from caching more than 65,000
    // rows that are read once.
    whole.setForwardOnly(true);
    QVERIFY(EventLogQueries::categoryEvents(whole, quint16(categoryMask), -1, true, false, 1));
    QVector<int> listed;
    while (whole.next())
        listed << LappedRun::indexOf(whole.record());
    // Sizes are compared before first(), which must not be called on an empty vector.
    QCOMPARE(listed.size(), newestFirst.size());
    QCOMPARE(listed.first(), newestFirst.first());
    QCOMPARE(listed, newestFirst);
    // A page of cards reads the same rows as the whole list.
    for (const int offset : {0, newestFirst.size() / 2, newestFirst.size() * 3 / 4, newestFirst.size() - 2}) {
        model.loadEventsByCategory(quint16(categoryMask), offset, true, 1);
        QVector<int> page;
        for (int row = 0; row < model.rowCount(); ++row)
            page << LappedRun::indexOf(model.record(row));
        QCOMPARE(page, newestFirst.mid(offset, EventLogQueries::PageRows));
    }
    const QDateTime second = DateTime::fromPanelSeconds(LappedRun::Second);
    // The date query takes no category mask, so the fault counts here even in the row that lists
    // fires only. It is also the newest event and so stands in row 0.
    QCOMPARE(int(model.countEventsByDate(second, second)), faultALapOn ? fires + 1 : fires);
    model.loadEventsByDate(second, second, 0);
    QCOMPARE(LappedRun::indexOf(model.record(0)), faultALapOn ? fires + 1 : fires);
}

// The outstanding events are counted as the lists list them, the fires a
// lap back with the log's rows, by the same clause: 65,538 fires, the
// first two lapped, the second of them accepted.
void TestEventLogModels::lappedLog_outstandingCountsTheFiresALapBack()
{
    constexpr int Fires = 65538;
    constexpr int AcceptedFire = 2;
    const FreshLog freshLog;
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    for (int index = 1; index <= Fires; ++index) {
        EventData fire = LappedRun::event(index, EventLog::CategoryFire);
        if (index == AcceptedFire)
            fire.acceptStatus = 1;
        QVERIFY(db->insertData(&fire, true));
    }
    // Fires 65537 and 65538 take the numbers of fires 1 and 2. Fire 1 is still outstanding and
    // fire 2 is accepted, so 65,537 remain.
    const unsigned outstanding = Fires - 1;

    OutstandingEventsModel model(AllPanels, nullptr);
    QCOMPARE(model.queryCount(), outstanding);
    // The home screen's count, a range of the log's rows a turn.
    SlicedLogCount homeCount(EventLogQueries::outstandingEventsWhere(true, 0, AllPanels), nullptr);
    // The spy is connected before start() so that no signal is missed. wait() succeeds only for a
    // signal that arrives while it runs, so the count has to be delivered from the event loop and
    // not from within start().
    QSignalSpy counted(&homeCount, &SlicedLogCount::counted);
    homeCount.start();
    QVERIFY(counted.wait());
    QCOMPARE(counted.takeFirst().at(0).toUInt(), outstanding);
}

void TestEventLogModels::lappedLog_topEventIsTheOldestOutstanding_data()
{
    QTest::addColumn<int>("fires");
    QTest::addColumn<bool>("live");
    QTest::newRow("65,536 fires, the newest numbered 0, listed as they come") << 65536 << true;
    QTest::newRow("65,537 fires, the first lapped, listed as they come") << 65537 << true;
    QTest::newRow("65,537 fires, the first lapped, listed from the log") << 65537 << false;
}

// The home screen's top event is the oldest of the most important: past a
// lap of numbers, the first fire, whether the list took the fires as they
// came or reads them from the log afterwards.
void TestEventLogModels::lappedLog_topEventIsTheOldestOutstanding()
{
    QFETCH(int, fires);
    QFETCH(bool, live);
    const FreshLog freshLog;
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    // The optional lets a model exist during the inserts only in the live rows. Being declared
    // after freshLog, it is destroyed before the log is replaced.
    std::optional<OutstandingEventsModel> listening;
    if (live)
        listening.emplace(AllPanels, nullptr);
    for (int index = 1; index <= fires; ++index) {
        const EventData fire = LappedRun::event(index, EventLog::CategoryFire);
        QVERIFY(db->insertData(&fire, true));
    }
    // The inserts reach the list only through a living model. Without one it is still empty here,
    // and topEventText() below has to fill it from the log.
    QCOMPARE(OutstandingEventsModel::outstandingList().isEmpty(), !live);

    OutstandingEventsModel model(AllPanels, nullptr);
    QVERIFY(!model.topEventText().isEmpty());
    const QVector<EventData> listed = OutstandingEventsModel::outstandingList();
    QCOMPARE(listed.size(), OutstandingEventsModel::MaxRecords);
    // The list keeps the oldest fires of equal priority, so it runs from index 1 to MaxRecords.
    // Comparing indexes and not sequence numbers matters, since fire 65537 is also numbered 1.
    QCOMPARE(LappedRun::indexOf(listed.first()), 1);
    QCOMPARE(LappedRun::indexOf(listed.last()), OutstandingEventsModel::MaxRecords);
}

void TestEventLogModels::lappedLog_listedAsTheLogHoldsThem_data()
{
    QTest::addColumn<int>("faults");
    QTest::addColumn<int>("fires");
    QTest::addColumn<bool>("firesAccepted");
    QTest::addColumn<int>("acceptedLater");
    QTest::addColumn<bool>("live");
    QTest::addColumn<int>("top");
    QTest::newRow("65,537 fires, the newer numbered 1 accepted, listed as they come")
        << 0 << 65537 << false << 65537 << true << 1;
    QTest::newRow("65,537 fires, the older numbered 1 accepted, listed as they come")
        << 0 << 65537 << false << 1 << true << 2;
    QTest::newRow("65,537 fires, the newer numbered 1 accepted, listed from the log")
        << 0 << 65537 << false << 65537 << false << 1;
    // These rows store 40 + 65534 = 65574 events. Events 65537 to 65574 take the numbers 1 to 38,
    // so faults 1 to 38 leave the log, and fault 39 is the oldest still outstanding because the
    // fires were stored as accepted.
    QTest::newRow("40 faults, 38 of them a lap back under accepted fires, listed as they come")
        << 40 << 65534 << true << 0 << true << 39;
    QTest::newRow("40 faults, 38 of them a lap back under accepted fires, listed from the log")
        << 40 << 65534 << true << 0 << false << 39;
}

// The home screen shows what the log holds, whether the list took the
// events as they came or reads them from the log afterwards: an accept
// settles the event the log settled, not another of its number a lap
// back, and an event the log let go a lap on is gone from the list too.
void TestEventLogModels::lappedLog_listedAsTheLogHoldsThem()
{
    QFETCH(int, faults);
    QFETCH(int, fires);
    QFETCH(bool, firesAccepted);
    QFETCH(int, acceptedLater);
    QFETCH(bool, live);
    QFETCH(int, top);
    const FreshLog freshLog;
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    std::optional<OutstandingEventsModel> listening;
    if (live)
        listening.emplace(AllPanels, nullptr);
    for (int index = 1; index <= faults + fires; ++index) {
        const bool fire = index > faults;
        EventData event = LappedRun::event(index, fire ? EventLog::CategoryFire : EventLog::CategoryFault);
        if (fire && firesAccepted)
            event.acceptStatus = 1;
        QVERIFY(db->insertData(&event, true));
    }
    OutstandingEventsModel model(AllPanels, nullptr);
    // Fills the list from the log in the rows without a listening model, so that the accept below
    // acts on a filled list in every row.
    QVERIFY(!model.topEventText().isEmpty());
    if (acceptedLater > 0) {
        // Rebuilds the event with the same index and so the same channel, which is what separates
        // fires 1 and 65537. Accepting 65537 leaves fire 1 on top; accepting 1 makes fire 2 the
        // top.
        EventData accepted = LappedRun::event(acceptedLater, EventLog::CategoryFire);
        accepted.acceptStatus = 1;
        QVERIFY(db->markAccepted(accepted));
    }
    QVERIFY(!model.topEventText().isEmpty());
    const auto indexes = [] {
        QVector<int> listed;
        for (const EventData &event : OutstandingEventsModel::outstandingList())
            listed << LappedRun::indexOf(event);
        return listed;
    };
    const QVector<int> shown = indexes();
    QCOMPARE(shown.first(), top);

    // A restart reads the list from the log afresh: the live list may hold
    // fewer, the accepted gone from it, but none the log does not list.
    model.clearOutstandingEvents();
    QVERIFY(!model.topEventText().isEmpty());
    // The fresh list is cut to the length of the one shown before, so it may go on further but
    // must begin with the same events in the same order.
    QCOMPARE(indexes().mid(0, shown.size()), shown);
}

// The point number of each event is its position plus one. In the last row, sequence number 10
// therefore comes first for point 1 and then for point 3, and is still listed once.
void TestEventLogModels::outstanding_order_data()
{
    QTest::addColumn<QVector<int>>("priorities");
    QTest::addColumn<QVector<int>>("seqNos");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("equal priority by seqNo") << QVector<int>{5, 5} << QVector<int>{20, 10} << QVector<int>{10, 20};
    QTest::newRow("higher priority first")
        << QVector<int>{5, 5, 9} << QVector<int>{10, 20, 30} << QVector<int>{30, 10, 20};
    QTest::newRow("a listed seqNo is not added twice")
        << QVector<int>{5, 7, 5} << QVector<int>{10, 11, 10} << QVector<int>{11, 10};
}

void TestEventLogModels::outstanding_order()
{
    QFETCH(QVector<int>, priorities);
    QFETCH(QVector<int>, seqNos);
    QFETCH(QVector<int>, expected);
    OutstandingEventsModel model(AllPanels, nullptr);
    for (int i = 0; i < priorities.size(); ++i) {
        const EventData event = outstanding(EventLog::SeqNum_t(seqNos[i]), quint8(priorities[i]), quint8(i + 1));
        model.newEventLogRegistered(&event);
    }
    // An accepted event is never listed: with priority 200 it would otherwise stand first.
    EventData accepted = outstanding(99, 200, 50);
    accepted.acceptStatus = 1;
    model.newEventLogRegistered(&accepted);
    // The fetched variable seqNos hides the helper of the same name, hence the leading colons.
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), expected);
}

void TestEventLogModels::outstanding_template1FiresFirst()
{
    OutstandingEventsModel model(AllPanels, nullptr);
    const EventData fault = outstanding(10, 12, 1);
    const EventData fire = outstanding(11, 2, 2, 9);
    model.newEventLogRegistered(&fault);
    model.newEventLogRegistered(&fire);
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), QVector<int>({10, 11}));

    // The same two events are registered again, and a listed sequence number is not added twice,
    // so the list has to be emptied before the new template can show its order.
    model.clearOutstandingEvents();
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "1");
    // Confirms that the notified value has reached the template model, on which the ranking below
    // depends: the category 9 fire now precedes the fault although its priority is 2 against 12.
    QVERIFY(model::instance()->isTemplate1());
    model.newEventLogRegistered(&fault);
    model.newEventLogRegistered(&fire);
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), QVector<int>({11, 10}));
}

// With the default priorities the list starts as 10, 0, 20: event 10 leads by priority and the
// other two are ordered by number. A first event of priority 12 lets the accept through, while one
// of priority 13 blocks it, even though the accepted event itself has priority 1. Number 0 is an
// ordinary number and not a missing one.
void TestEventLogModels::outstanding_settledByAccept_data()
{
    QTest::addColumn<int>("headPriority");
    QTest::addColumn<int>("seqNo");
    QTest::addColumn<int>("channelAddr");
    QTest::addColumn<int>("eventCode");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("accepted is removed") << 12 << 20 << 1 << 100 << QVector<int>{10, 0};
    QTest::newRow("priority 13 holds the list") << 13 << 20 << 1 << 100 << QVector<int>{10, 0, 20};
    QTest::newRow("the event numbered 0 is removed") << 12 << 0 << 1 << 100 << QVector<int>{10, 20};
    QTest::newRow("unknown seqNo") << 12 << 30 << 1 << 100 << QVector<int>{10, 0, 20};
    QTest::newRow("its number at another channel address") << 12 << 20 << 2 << 100 << QVector<int>{10, 0, 20};
    QTest::newRow("its number with another code") << 12 << 20 << 1 << 101 << QVector<int>{10, 0, 20};
}

// The list lets go what the log accepted: every event of the accepted
// one's panel, channel, channel address, number and code.
void TestEventLogModels::outstanding_settledByAccept()
{
    QFETCH(int, headPriority);
    QFETCH(int, seqNo);
    QFETCH(int, channelAddr);
    QFETCH(int, eventCode);
    QFETCH(QVector<int>, expected);
    OutstandingEventsModel model(AllPanels, nullptr);
    for (const EventData &event :
         {outstanding(10, quint8(headPriority), 1), outstanding(20, 1, 2), outstanding(0, 1, 3)})
        model.newEventLogRegistered(&event);
    // The accepted event keeps the point number of makeEvent(), although listed event 20 is at
    // point 2: the point plays no part in this match.
    EventData accepted = makeEvent(EventLog::SeqNum_t(seqNo));
    accepted.channelAddr = quint8(channelAddr);
    accepted.eventCode = quint16(eventCode);
    accepted.acceptStatus = 1;
    model.outstandingEventAccepted(&accepted);
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), expected);
}

void TestEventLogModels::outstanding_settledByPoint()
{
    OutstandingEventsModel model(AllPanels, nullptr);
    for (const EventData &event :
         {outstanding(10, 5, 1), outstanding(11, 4, 2), outstanding(12, 4, 2), outstanding(13, 3, 3)})
        model.newEventLogRegistered(&event);
    // Settling goes by point and not by sequence number: the restoral is numbered 50, and both
    // events of point 2, 11 and 12, leave the list.
    const EventData restoral = outstanding(50, 0, 2);
    model.outstandingEventSettled(&restoral);
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), QVector<int>({10, 13}));

    // Once an event of priority 20 leads the list, settling point 1 no longer removes event 10.
    // The first event holds the list here as it does against an accept.
    const EventData alarm = outstanding(14, 20, 4);
    model.newEventLogRegistered(&alarm);
    const EventData point1 = outstanding(51, 0, 1);
    model.outstandingEventSettled(&point1);
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), QVector<int>({14, 10, 13}));
}

void TestEventLogModels::outstanding_clearing()
{
    OutstandingEventsModel model(AllPanels, nullptr);
    const EventData event = outstanding(10, 5, 1);
    model.newEventLogRegistered(&event);
    // While a fire is active, neither a direct clear nor a state change may empty the list.
    SystemState::instance()->setFireActive(true);
    model.clearOutstandingEvents();
    emit SystemState::instance()->stateChanged();
    QCOMPARE(OutstandingEventsModel::outstandingList().size(), 1);
    // The flag drops before fireReset() goes out, so the reset empties it.
    SystemState::instance()->setFireActive(false);
    QCOMPARE(OutstandingEventsModel::outstandingList().size(), 0);
}

void TestEventLogModels::outstanding_boundTrimsTheLeastImportant()
{
    OutstandingEventsModel model(AllPanels, nullptr);
    // Fills the list to its limit with events 100 to 129, all of priority 5, so the highest number
    // is the least important and the first to leave: 129 goes for the urgent event, then 128 for
    // the fire.
    for (int i = 0; i < OutstandingEventsModel::MaxRecords; ++i) {
        const EventData event = outstanding(EventLog::SeqNum_t(100 + i), 5, quint8(i + 1));
        model.newEventLogRegistered(&event);
    }
    // Higher than all: the last of the 30 leaves, whatever its priority byte.
    const EventData urgent = outstanding(7, 9, 200);
    model.newEventLogRegistered(&urgent);
    const auto list = [] { return OutstandingEventsModel::outstandingList(); };
    QCOMPARE(list().size(), OutstandingEventsModel::MaxRecords);
    QCOMPARE(int(list().first().seqNo), 7);
    QCOMPARE(int(list().last().seqNo), 128);

    // A template-1 fire of priority byte 1 ranks first and is kept; the
    // least important record leaves instead.
    ScriptedSite::setValueAndNotify(GlobalBucket, "tmplateID", "1");
    const EventData fire = outstanding(8, 1, 201, 9);
    model.newEventLogRegistered(&fire);
    QCOMPARE(list().size(), OutstandingEventsModel::MaxRecords);
    QCOMPARE(int(list().first().seqNo), 8);
    QCOMPARE(int(list().last().seqNo), 127);

    // Ranking below all of them, a new event never enters a full list.
    const EventData minor = outstanding(300, 1, 202);
    model.newEventLogRegistered(&minor);
    QCOMPARE(list().size(), OutstandingEventsModel::MaxRecords);
    QCOMPARE(int(list().last().seqNo), 127);
}

// The signals are emitted by hand, so the log itself stores nothing. Two models are alive and
// share the list, and one emission must still leave a single entry. The list is checked right
// after each emit, so the models have to handle the signals directly and not through the event
// loop.
void TestEventLogModels::outstanding_followsTheLogsSignals()
{
    OutstandingEventsModel first(AllPanels, nullptr);
    OutstandingEventsModel second(AllPanels, nullptr);
    EL_EventLogDBbase *db = EL_EventLogDBbase::instance();
    const EventData event = outstanding(10, 5, 1);
    emit db->newEventLogRegistered(&event);
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()), QVector<int>({10}));
    EventData accepted = event;
    accepted.acceptStatus = 1;
    emit db->outstandingEventAccepted(&accepted);
    QVERIFY(OutstandingEventsModel::outstandingList().isEmpty());
    emit db->newEventLogRegistered(&event);
    emit db->clearOutstandingEventsOnReset();
    QVERIFY(OutstandingEventsModel::outstandingList().isEmpty());
}

void TestEventLogModels::topEventText()
{
    {
        // Nothing outstanding on panel 2 of the log: no text.
        OutstandingEventsModel none(2, nullptr);
        QCOMPARE(none.topEventText(), QString());
        QVERIFY(OutstandingEventsModel::outstandingList().isEmpty());
    }
    OutstandingEventsModel model(AllPanels, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // An empty list with outstanding events in the table is refilled from it:
    // all fixture events have priority 0, so the lowest seqNo comes first.
    const QString text = model.topEventText();
    // Events 1 to 3 have accept statuses other than 3 and are not outstanding, which makes 4 the
    // lowest number left.
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()).first(), 4);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The text has four lines; the second is the zone name and the fourth the event text.
    QCOMPARE(lines.size(), 4);
    QVERIFY(!lines.at(0).isEmpty());
    QCOMPARE(lines.at(1), QStringLiteral("Hall"));
    QCOMPARE(lines.at(3), QStringLiteral("Fault"));

    // With a listed event the log holds, its text is shown without a reload.
    const auto restoreFixture = qScopeGuard([] {
        EL_EventLogDBbase::destroyInstance();
        storeFixture();
    });
    const EventData roof = [] {
        EventData event = outstanding(60, 50, 9);
        event.zone = 241;
        return event;
    }();
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&roof, true));
    // The insert reaches the list through the living model, and priority 50 puts the event ahead
    // of the fixture's, which have 0. Its zone 241 has no name, so the zone line shows a dash.
    QCOMPARE(::seqNos(OutstandingEventsModel::outstandingList()).first(), 60);
    QCOMPARE(model.topEventText().split(QLatin1Char('\n')).at(1), QStringLiteral("-"));
}

// The test class is defined in this source file, so the generated moc file has to be included
// below for its slots to be found.
QTEST_MAIN(TestEventLogModels)
#include "tst_eventlogmodels.moc"
