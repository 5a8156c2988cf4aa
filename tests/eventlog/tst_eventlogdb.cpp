#include "DbSignalLog.h"
#include "EventFixtures.h"
#include "MessageCapture.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <initializer_list>

using EventFixtures::fireReset;
using EventFixtures::makeEvent;
using EventFixtures::range;
using EventFixtures::restoral;
using EventFixtures::rowCount;
using EventFixtures::storedSeqNos;
using EventLog::EventData;

namespace {

EL_EventLogDBbase *db()
{
    return EL_EventLogDBbase::instance();
}

// When the live event under test was stored, against the historic copy.
enum class LiveStore { BeforeTheCopy, DuringTheCopy, HeldDuringTheCopy, DuringAnEndedCopy };

bool insertLive(const EventData &data)
{
    return db()->insertData(&data, true);
}

bool insertHistoric(const EventData &data)
{
    return db()->insertData(&data, false);
}

// Ends the copy; a complete one is stored a slice at a time, and the
// window settled once it is all stored.
void endCopy(bool complete = true)
{
    db()->endHistoricCopy(complete);
    QVERIFY(QTest::qWaitFor([] { return !db()->isStoringCopy(); }, 60000));
}

// A complete copy of a controller's log that holds these events alone.
bool storeCopyOf(std::initializer_list<EventData> events)
{
    db()->beginHistoricCopy();
    for (const EventData &event : events) {
        if (!insertHistoric(event))
            return false;
    }
    endCopy();
    return true;
}

// Rows put straight into the table, as a store of the past would have left
// them: the window knows nothing of them.
void putRows(const QVector<int> &seqNos)
{
    for (int seqNo : seqNos)
        QVERIFY(db()->execStatement(
            QStringLiteral(
                "INSERT INTO EventLog (seqNo, packedKey, eventCat, restoredEventStatus) VALUES (?, 999, 4, 0)"),
            {seqNo}));
}

bool insertHeld(const EventData &data)
{
    return db()->insertData(&data, true, EL_EventLogDBbase::Commit::Held);
}

// What waits for the held events, in order, with the answer each had.
struct CommitWaiter
{
    void waitFor(const QString &name)
    {
        db()->afterCommit([this, name](bool committed) { log << name + (committed ? " stored" : " refused"); });
    }

    QStringList log;
};

// Fills the table with events first..last in one statement, as a full log
// would be before the events under test arrive. It goes through the store,
// as every write of the engine does, so the store knows its rows. Their
// columns besides the number take 'values' (x: the number).
void fill(int first, int last, const QString &columns = QStringLiteral("packedKey, eventCat, restoredEventStatus"),
          const QString &values = QStringLiteral("999, 4, 0"))
{
    QVERIFY(db()->execStatement(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT ? UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                       "INSERT INTO EventLog (seqNo, %1) SELECT x, %2 FROM n")
            .arg(columns, values),
        {first, last}));
}

// The same, with the rows of the faults makeEvent() makes: the events the
// controller sends again are the same events.
void fillFaults(int first, int last)
{
    const EventData made = makeEvent(0);
    fill(first, last, QStringLiteral("packedKey, eventCode, timeAndDate, eventCat, restoredEventStatus"),
         QStringLiteral("%1, %2, %3 + x, %4, 0")
             .arg(made.packedKey())
             .arg(made.eventCode)
             .arg(made.timeAndDate)
             .arg(made.eventCat));
}

// Makes a commit that would store the event numbered seqNo fail: its row
// leaves behind one that a deferred foreign key refuses at the commit.
void refuseCommitOf(int seqNo)
{
    QSqlQuery query;
    const QString statements[] = {
        QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("CREATE TABLE Parent (id INTEGER PRIMARY KEY)"),
        QStringLiteral("CREATE TABLE Child (parent INTEGER REFERENCES Parent (id) DEFERRABLE INITIALLY DEFERRED)"),
        QStringLiteral("CREATE TRIGGER orphan AFTER INSERT ON EventLog WHEN NEW.seqNo = %1 "
                       "BEGIN INSERT INTO Child VALUES (42); END")
            .arg(seqNo)};
    for (const QString &statement : statements)
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
}

// Holds the events of these numbers, each with its waiter.
void holdEach(std::initializer_list<int> seqNos, CommitWaiter &waiter)
{
    for (int seqNo : seqNos) {
        QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(seqNo))));
        waiter.waitFor(QString::number(seqNo));
    }
}

qint64 unrestoredCount()
{
    return EventFixtures::column(QStringLiteral("SELECT COUNT(*) FROM EventLog WHERE restoredEventStatus = 0"))
        .value(0, -1);
}

} // namespace

Q_DECLARE_METATYPE(LiveStore)

class TestEventLogDb final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tableStatements();
    void insert_storesEveryField();
    void insert_splitsBits_data();
    void insert_splitsBits();
    void insert_replacesSameSeqNo();
    void eviction_data();
    void eviction();
    void eviction_countsReplacedEventsOnce();
    void eviction_byAgeFromNewest_data();
    void eviction_byAgeFromNewest();
    void eviction_ofBurstsFollowsTheTable_data();
    void eviction_ofBurstsFollowsTheTable();
    void restoral_marksOpenEventsOfItsPoint();
    void restoral_inACopyMarksWhatCameBefore();
    void liveSignals_data();
    void liveSignals();
    void historicEvents_data();
    void historicEvents();
    void historicPlace_data();
    void historicPlace();
    void historicCopy_keepsTheNewerRow_data();
    void historicCopy_keepsTheNewerRow();
    void historicCopy_endStoresTheHeldLiveEventsFirst();
    void historicCopy_inTheControllersOrder_data();
    void historicCopy_inTheControllersOrder();
    void historicCopy_fireUnderALiveFiresNumberKeepsItsOwnRow();
    void historicCopy_storedASliceAtATime();
    void historicCopy_takesTheLogsPlaceBetweenLiveFires();
    void historicCopy_takesWhatTheLiveEventsSinceDid();
    void historicCopy_beingStoredGivenUp_data();
    void historicCopy_beingStoredGivenUp();
    void firesWindow_data();
    void firesWindow();
    void fireStanding_data();
    void fireStanding();
    void trimKeepsTheFiresSinceTheReset();
    void firesKeepTheirRowsWhenTheirNumbersComeRound();
    void firstLiveEvent_opensWindow();
    void fireZones_followLiveFires();
    void failedInsert_changesNothing();
    void closedDatabase_refusesInserts();
    void fireReset_firstIsAccepted();
    void fireReset_onlyOfThisPanelAndCode_data();
    void fireReset_onlyOfThisPanelAndCode();
    void fireReset_needsCompleteLog_data();
    void fireReset_needsCompleteLog();
    void fireReset_justPastWrap();
    void fireReset_afterARefusedOneIsStillChecked();
    void execStatement_bindsValues();
    void execStatement_trims();
    void execStatement_failure();
    void execStatement_failedTransaction_data();
    void execStatement_failedTransaction();
    void insert_refusedTransaction();
    void held_sameAsAtOnce_data();
    void held_sameAsAtOnce();
    void held_refusedCommitStoresNone();
    void held_refusedEventLeavesTheOthers_data();
    void held_refusedEventLeavesTheOthers();
    void held_replacedEventsAreCountedOnce();
    void held_refusedEvictionKeepsTheEvents();
    void held_fireIndicationsAreNotHeld_data();
    void held_fireIndicationsAreNotHeld();
    void held_laterFiresOfAReadWaitForIt();
    void held_eventsOfTheReadAreSentAgain_data();
    void held_eventsOfTheReadAreSentAgain();
    void held_eventsSentAgainAreAcknowledgedTogether_data();
    void held_eventsSentAgainAreAcknowledgedTogether();
    void held_fireWithEventsAfterItIsToldAtTheReadsEnd_data();
    void held_fireWithEventsAfterItIsToldAtTheReadsEnd();
    void held_fireSentAgainBehindTheReadsEventsIsPlaced();
    void held_resetSentAgainBehindTheReadsEventsIsPlaced_data();
    void held_resetSentAgainBehindTheReadsEventsIsPlaced();
    void held_fireSentAgainBehindMoreThanTheLogKeepsKeepsItsRow();
    void held_eventsSentAgainBeyondTheLogsRowsWriteNone_data();
    void held_eventsSentAgainBeyondTheLogsRowsWriteNone();
    void held_fireIntoAFullLog();
    void held_fireStoredWhenTheReadIsRefused();
    void held_otherWritesCommitFirst_data();
    void held_otherWritesCommitFirst();
    void clearTable();
    void leftoverFile_data();
    void leftoverFile();

private:
    QTemporaryDir m_dataDir;
    // What fireStandingChanged told, in order.
    QList<bool> m_standing;
};

void TestEventLogDb::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
    // This panel is 1; its fire resets are codes 0x0301 and 0x0302.
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setResetEventCode1(0x0301);
    config->setResetEventCode2(0x0302);
}

void TestEventLogDb::init()
{
    EL_EventLogDBbase::destroyInstance();
    QVERIFY(db());
    m_standing.clear();
    connect(db(), &EL_EventLogDBbase::fireStandingChanged, this, [this](bool standing) { m_standing << standing; });
}

void TestEventLogDb::cleanup()
{
    EL_EventLogDBbase::destroyInstance();
}

void TestEventLogDb::tableStatements()
{
    QCOMPARE(EventLogTable::createStatement(),
             QStringLiteral("CREATE TABLE IF NOT EXISTS EventLog (seqNo INTEGER PRIMARY KEY,packedKey INTEGER,"
                            "node INTEGER,channel INTEGER,channelAddr INTEGER,pointCat INTEGER,pointNum INTEGER,"
                            "logicalPointNum INTEGER,logicalPointZone INTEGER,deviceType INTEGER,eventCode INTEGER,"
                            "zone INTEGER,sector INTEGER,timeAndDate INTEGER,priority INTEGER,stdPriority INTEGER,"
                            "eventCat INTEGER,restoredEventStatus INTEGER,activeEventStatus INTEGER,"
                            "acceptStatus INTEGER,pointInput INTEGER,pointOutput INTEGER,eventChannel INTEGER,"
                            "clientID INTEGER,totalNoEvents INTEGER,eventPosTotal INTEGER,extDataProvided INTEGER,"
                            "infoTextID INTEGER,soloDetector INTEGER)"));
    QCOMPARE(EventLogTable::indexStatement(),
             QStringLiteral("CREATE INDEX IF NOT EXISTS packedKeyIndex ON EventLog (packedKey,restoredEventStatus)"));
    QVERIFY(EventLogTable::insertStatement().startsWith(
        QStringLiteral("INSERT OR REPLACE INTO EventLog (seqNo,packedKey,node,channel,")));
    QVERIFY(EventLogTable::insertStatement().endsWith(QStringLiteral("soloDetector) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,"
                                                                     "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);")));
    // The database has them.
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                                                  "('EventLog', 'packedKeyIndex', 'timeIndex')")),
             QVector<qint64>{3});
}

void TestEventLogDb::insert_storesEveryField()
{
    EventData data;
    data.node = 5;
    data.channel = 12;
    data.channelAddr = 7;
    data.pointCat = 3;
    data.pointNum = 200;
    data.logicalPointNum = 21;
    data.logicalPointZone = 22;
    data.deviceType = 23;
    data.eventCode = 0xBEEF;
    data.seqNo = 65535;
    data.zone = 240;
    data.sector = 24;
    data.timeAndDate = 0xFFFFFFF0u;
    data.priority = 25;
    data.stdPriority = 26;
    data.eventCat = 0x84;
    data.acceptStatus = 2;
    data.clientID = 0xABCD;
    data.totalNoEvents = 40000;
    data.eventPosTotal = 39999;
    data.extDataProvided = 4;
    data.infoTextID = 77;

    QVERIFY(storeCopyOf({data}));

    QSqlQuery query(QStringLiteral("SELECT * FROM EventLog"));
    QVERIFY(query.next());
    const QSqlRecord row = query.record();
    const QList<QPair<const char *, qint64>> expected{
        {"seqNo", 65535},       {"packedKey", 0xC8073C05u},   {"node", 5},
        {"channel", 12},        {"channelAddr", 7},           {"pointCat", 3},
        {"pointNum", 200},      {"logicalPointNum", 21},      {"logicalPointZone", 22},
        {"deviceType", 23},     {"eventCode", 0xBEEF},        {"zone", 240},
        {"sector", 24},         {"timeAndDate", 0xFFFFFFF0u}, {"priority", 25},
        {"stdPriority", 26},    {"eventCat", 0x84},           {"acceptStatus", 2},
        {"clientID", 0xABCD},   {"totalNoEvents", 40000},     {"eventPosTotal", 39999},
        {"extDataProvided", 4}, {"infoTextID", 77},
    };
    for (const auto &[name, value] : expected)
        QVERIFY2(row.value(QLatin1String(name)).toLongLong() == value, name);
    QCOMPARE(row.count(), 29);
}

void TestEventLogDb::insert_splitsBits_data()
{
    QTest::addColumn<int>("statusBits");
    QTest::addColumn<int>("pointBits");
    QTest::addColumn<int>("extDataProvided");
    // restored, active, input, output, channel, solo, infoTextID
    QTest::addColumn<QVector<qint64>>("columns");

    QTest::newRow("all clear") << 0x00 << 0x00 << 4 << QVector<qint64>{0, 0, 0, 0, 0, 0, 9};
    QTest::newRow("restored") << 0x01 << 0x00 << 4 << QVector<qint64>{1, 0, 0, 0, 0, 0, 9};
    QTest::newRow("active 3") << 0x06 << 0x00 << 4 << QVector<qint64>{0, 3, 0, 0, 0, 0, 9};
    QTest::newRow("status high bits ignored") << 0xF8 << 0x00 << 4 << QVector<qint64>{0, 0, 0, 0, 0, 0, 9};
    QTest::newRow("point output") << 0x00 << 0x01 << 4 << QVector<qint64>{0, 0, 0, 1, 0, 0, 9};
    QTest::newRow("event channel") << 0x00 << 0x02 << 4 << QVector<qint64>{0, 0, 0, 0, 1, 0, 9};
    QTest::newRow("solo detector") << 0x00 << 0x04 << 4 << QVector<qint64>{0, 0, 0, 0, 0, 1, 9};
    QTest::newRow("input 7") << 0x00 << 0x38 << 4 << QVector<qint64>{0, 0, 7, 0, 0, 0, 9};
    QTest::newRow("input 8 from bit 7") << 0x00 << 0x80 << 4 << QVector<qint64>{0, 0, 8, 0, 0, 0, 9};
    QTest::newRow("input 15, bit 6 unused") << 0x00 << 0xF8 << 4 << QVector<qint64>{0, 0, 15, 0, 0, 0, 9};
    QTest::newRow("no info text") << 0x00 << 0x00 << 0 << QVector<qint64>{0, 0, 0, 0, 0, 0, 255};
    QTest::newRow("other extended data") << 0x00 << 0x00 << 5 << QVector<qint64>{0, 0, 0, 0, 0, 0, 255};
}

void TestEventLogDb::insert_splitsBits()
{
    QFETCH(int, statusBits);
    QFETCH(int, pointBits);
    QFETCH(int, extDataProvided);
    EventData data = makeEvent(1);
    data.statusBits = quint8(statusBits);
    data.pointBits = quint8(pointBits);
    data.extDataProvided = quint8(extDataProvided);
    data.infoTextID = 9;

    QVERIFY(storeCopyOf({data}));

    QSqlQuery query(QStringLiteral("SELECT restoredEventStatus, activeEventStatus, pointInput, pointOutput, "
                                   "eventChannel, soloDetector, infoTextID FROM EventLog"));
    QVERIFY(query.next());
    QVector<qint64> columns;
    for (int i = 0; i < 7; ++i)
        columns << query.value(i).toLongLong();
    QTEST(columns, "columns");
}

void TestEventLogDb::insert_replacesSameSeqNo()
{
    QVERIFY(insertLive(makeEvent(42, EventLog::CategoryFault, 1, 1, 1)));
    QVERIFY(insertLive(makeEvent(42, EventLog::CategoryFire, 2, 3, 4)));

    QCOMPARE(rowCount(), 1);
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT node * 10000 + zone * 100 + eventCat FROM EventLog")),
             QVector<qint64>{20308});
}

void TestEventLogDb::eviction_data()
{
    QTest::addColumn<int>("fillFirst");
    QTest::addColumn<int>("fillLast");
    QTest::addColumn<QVector<int>>("live");
    // Rows put into the table after the live events, not through the window.
    QTest::addColumn<QVector<int>>("put");
    QTest::addColumn<QVector<qint64>>("kept");
    QTest::addColumn<QVector<qint64>>("dropped");

    QTest::newRow("10001st live event drops the lowest") << 2 << 10001 << QVector<int>{10002} << QVector<int>{}
                                                         << QVector<qint64>{3, 10001, 10002} << QVector<qint64>{2};
    QTest::newRow("10001st row put drops the lowest")
        << 1 << 10000 << QVector<int>{} << QVector<int>{0} << QVector<qint64>{1, 10000} << QVector<qint64>{0};
    QTest::newRow("10000 events keep all")
        << 1 << 9999 << QVector<int>{10000} << QVector<int>{} << QVector<qint64>{1, 10000} << QVector<qint64>{};
    // The window wrapped through 65535: the numbers just past the wrap are
    // the newest, the ones above the latest bound the oldest.
    QTest::newRow("after a wrap 0, 1, 2 survive")
        << 55537 << 65534 << QVector<int>{55536, 65535, 0, 1, 2} << QVector<int>{}
        << QVector<qint64>{0, 1, 2, 55539, 65535} << QVector<qint64>{55536, 55537, 55538};
    QTest::newRow("after a wrap a row outside the window goes first")
        << 55537 << 65534 << QVector<int>{55536, 65535, 0} << QVector<int>{30000} << QVector<qint64>{0, 55537, 65535}
        << QVector<qint64>{30000, 55536};
}

void TestEventLogDb::eviction()
{
    QFETCH(int, fillFirst);
    QFETCH(int, fillLast);
    QFETCH(QVector<int>, live);
    QFETCH(QVector<int>, put);
    QFETCH(QVector<qint64>, kept);
    QFETCH(QVector<qint64>, dropped);
    fill(fillFirst, fillLast);

    for (int seqNo : live)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));
    putRows(put);

    QCOMPARE(rowCount(),
             qMin<qint64>(EL_EventLogDBbase::MaxEvents, fillLast - fillFirst + 1 + live.size() + put.size()));
    const QVector<qint64> stored = storedSeqNos();
    for (qint64 seqNo : kept)
        QVERIFY2(std::binary_search(stored.cbegin(), stored.cend(), seqNo), qPrintable(QString::number(seqNo)));
    for (qint64 seqNo : dropped)
        QVERIFY2(!std::binary_search(stored.cbegin(), stored.cend(), seqNo), qPrintable(QString::number(seqNo)));
}

// An event sent again replaces its row and adds none: a full log that takes
// it again and again keeps every other event, and the next new one drops
// exactly one.
void TestEventLogDb::eviction_countsReplacedEventsOnce()
{
    fill(1, EL_EventLogDBbase::MaxEvents);
    for (int again = 0; again < 3; ++again)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents))));
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents);
    QCOMPARE(storedSeqNos().first(), 1);
    QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents + 1))));
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents);
    QCOMPARE(storedSeqNos().first(), 2);
    // A cleared table is counted afresh.
    QVERIFY(db()->clearTable(QStringLiteral("EventLog")));
    fill(1, EL_EventLogDBbase::MaxEvents - 1);
    QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents))));
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents);
    QCOMPARE(storedSeqNos().first(), 1);
}

// The controller's numbers wrapped past 65535 while the window is not
// wrapped: right after a fire reset, or at start, when the window opens at
// the first live event and the history arrives afterwards. The oldest events
// are those furthest back from the newest number, not the lowest numbers.
void TestEventLogDb::eviction_byAgeFromNewest_data()
{
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("reset after a wrap") << true;
    QTest::newRow("start after a wrap") << false;
}

void TestEventLogDb::eviction_byAgeFromNewest()
{
    QFETCH(bool, resetFirst);
    if (resetFirst) {
        for (int seqNo = 56000; seqNo < 65536 + 464; ++seqNo)
            QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));
        QVERIFY(insertLive(fireReset(464)));
        QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(464));
    } else {
        QVERIFY(insertLive(makeEvent(464)));
        fill(56000, 65535);
        fill(0, 463);
    }

    for (int seqNo = 465; seqNo <= 2464; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));

    // The window itself has not wrapped.
    QVERIFY(db()->currResetOrOldestSeqNo() <= db()->latestCurrSeqNo());
    // The newest 10000: 2464 back to 58001 through the wrap.
    QCOMPARE(storedSeqNos(), range(0, 2464) + range(58001, 65535));
}

// Live events into a full log evict the oldest row as the table holds it,
// whatever came between them: a wrap, a number sent again, a gap, a newest
// number past older ones, a fire reset, a copy of the log that runs, a row
// gone behind the log's back. The steps: F the table filled from..to, A live
// at once, L live held, R a fire reset, K a copy begun, H fetched by it
// (stored only when it ends), D deleted directly, C the held events
// committed.
void TestEventLogDb::eviction_ofBurstsFollowsTheTable_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QVector<qint64>>("stored");

    QTest::newRow("a burst through the wrap")
        << "F55536-65534 A65535 L0 L1 L2 L3 C A4 L5 C" << range(0, 5) + range(55542, 65535);
    // The read makes room for three: the two numbers left above the newest
    // from before the wrap go first, then the lowest after it.
    QTest::newRow("a read's room through the wrap")
        << "F65533-65535 F0-9996 A9997 L9998 L9999 L10000 C" << range(1, 10000);
    QTest::newRow("a number again and a gap")
        << "F1-10000 A10001 L10002 L10002 L10003 L10005 L10006 C" << range(6, 10003) + QVector<qint64>{10005, 10006};
    QTest::newRow("a newest number past older ones") << "F60000-65535 D60005 F0-4464 A4465 A60005 L4466 C"
                                                     << range(0, 4466) + range(60002, 60005) + range(60007, 65535);
    QTest::newRow("a fire reset in the burst") << "F1-10000 A10001 L10002 R10003 L10004 L10005 C" << range(6, 10005);
    QTest::newRow("a fetched event in the burst") << "F1-10000 A10001 K L10002 H20000 L10003 C" << range(4, 10003);
    // The number taken for the oldest row has none: the next live event
    // finds the log holding its full number of rows.
    QTest::newRow("a row deleted behind the log's back") << "F1-10000 A10001 D2 A10002 C" << range(3, 10002);
    // The window reads 0/0 before the first live event and after one
    // numbered 0: the event is the newest, and a full log makes room for it.
    QTest::newRow("a first live event numbered 0") << "F1-10000 A0" << range(0, 0) + range(2, 10000);
    QTest::newRow("a first held event numbered 0") << "F1-10000 L0 L1 C" << range(0, 1) + range(3, 10000);
}

void TestEventLogDb::eviction_ofBurstsFollowsTheTable()
{
    QFETCH(QString, steps);
    QFETCH(QVector<qint64>, stored);

    for (const QString &step : steps.split(' ')) {
        const QStringList numbers = step.mid(1).split('-');
        const auto seqNo = EventLog::SeqNum_t(numbers.first().toInt());
        switch (step.at(0).toLatin1()) {
        case 'F':
            fill(seqNo, numbers.last().toInt());
            break;
        case 'A':
            QVERIFY(insertLive(makeEvent(seqNo)));
            break;
        case 'L':
            QVERIFY(insertHeld(makeEvent(seqNo)));
            break;
        case 'R':
            QVERIFY(insertHeld(fireReset(seqNo)));
            break;
        case 'K':
            db()->beginHistoricCopy();
            break;
        case 'H':
            QVERIFY(insertHistoric(makeEvent(seqNo)));
            break;
        case 'D':
            QVERIFY(QSqlQuery().exec(QStringLiteral("DELETE FROM EventLog WHERE seqNo = %1").arg(seqNo)));
            break;
        default:
            QVERIFY(db()->commitHeld());
        }
    }

    QCOMPARE(storedSeqNos(), stored);
}

void TestEventLogDb::restoral_marksOpenEventsOfItsPoint()
{
    QVERIFY(insertLive(makeEvent(1, EventLog::CategoryFault, 1, 1, 1)));
    QVERIFY(insertLive(makeEvent(2, EventLog::CategoryFire, 1, 1, 1)));
    QVERIFY(insertLive(makeEvent(3, EventLog::CategoryFault, 1, 1, 2)));
    QVERIFY(insertLive(makeEvent(4, EventLog::CategoryFault, 2, 1, 1)));

    QVERIFY(insertLive(restoral(5, EventLog::CategoryFault, EventLog::CategoryNone, 1)));

    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT restoredEventStatus FROM EventLog ORDER BY seqNo")),
             (QVector<qint64>{1, 1, 0, 0, 1}));
}

// A copy marks the events its restorals restore, in its own order, as they
// would have been marked live. A point with a live event since the copy was
// asked for keeps its events open: the copy cannot tell what the live event
// restored, and an open event is never hidden.
void TestEventLogDb::restoral_inACopyMarksWhatCameBefore()
{
    QVERIFY(insertLive(makeEvent(1, EventLog::CategoryFault, 1, 1, 1)));
    QVERIFY(insertLive(makeEvent(2, EventLog::CategoryFire, 1, 1, 1)));
    db()->beginHistoricCopy();
    QVERIFY(insertLive(makeEvent(8, EventLog::CategoryFault, 1, 1, 2)));
    for (const EventData &event :
         {makeEvent(1, EventLog::CategoryFault, 1, 1, 1), makeEvent(2, EventLog::CategoryFire, 1, 1, 1),
          restoral(3, EventLog::CategoryFault, EventLog::CategoryNone, 1),
          makeEvent(4, EventLog::CategoryFault, 1, 1, 1), makeEvent(5, EventLog::CategoryFault, 1, 1, 2),
          restoral(7, EventLog::CategoryFault, EventLog::CategoryNone, 2)})
        QVERIFY(insertHistoric(event));
    endCopy();

    QCOMPARE(
        EventFixtures::column(QStringLiteral("SELECT seqNo * 10 + restoredEventStatus FROM EventLog ORDER BY seqNo")),
        (QVector<qint64>{11, 21, 31, 40, 50, 71, 80}));
    // The window's own row of the fire, which came live, says so too.
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT seqNo * 10 + restoredEventStatus FROM %1")
                                       .arg(QLatin1String(EventLogTable::windowFiresName))),
             QVector<qint64>{21});
}

void TestEventLogDb::liveSignals_data()
{
    QTest::addColumn<int>("eventCat");
    QTest::addColumn<int>("statusBits");
    QTest::addColumn<QStringList>("emitted");

    const QStringList tail{"warnings", "new10", "outstanding", "logUpdated"};
    QTest::newRow("fire") << 0x08 << 0 << QStringList{"fires"} + tail;
    QTest::newRow("fault") << 0x04 << 0 << QStringList{"faults"} + tail;
    QTest::newRow("disablement") << 0x03 << 0 << QStringList{"disablements", "settled10"} + tail;
    QTest::newRow("other category") << 0x01 << 0 << tail;
    QTest::newRow("category 0") << 0x00 << 0 << tail;
    QTest::newRow("no category") << 0x0F << 0 << QStringList{"outstanding", "logUpdated"};
    QTest::newRow("restoral of a fire") << 0x81 << 1 << QStringList{"fires"} + tail;
    QTest::newRow("restoral of a fault, no own category")
        << 0x4F << 1 << QStringList{"faults", "outstanding", "logUpdated"};
    QTest::newRow("restoral of a disablement")
        << 0x3F << 1 << QStringList{"disablements", "settled10", "outstanding", "logUpdated"};
    QTest::newRow("high bits without the restored flag") << 0x84 << 0 << QStringList{"faults"} + tail;
    QTest::newRow("fire wins over fault") << 0x48 << 1 << QStringList{"fires"} + tail;
}

void TestEventLogDb::liveSignals()
{
    QFETCH(int, eventCat);
    QFETCH(int, statusBits);
    EventData data = makeEvent(10, quint8(eventCat));
    data.statusBits = quint8(statusBits);
    // The controller's log copied, empty: the live event asks for no copy.
    db()->beginHistoricCopy();
    endCopy();
    DbSignalLog signalLog(db());

    QVERIFY(insertLive(data));

    QTEST(signalLog.categories(), "emitted");
}

namespace {

// One step: "copy" begins a historic copy, "end" ends it complete, "cut"
// ends it short; else "<live|read|historic> <fire|fault|reset> <seqNo>[-<last>]
// [zone] [lap] [log=<position>/<total>]", one event a number, fires and
// faults on panel 1: "lap" makes the event one of an earlier lap (another
// time), and "log=" gives the first one its place in the controller's log.
// A "read" event is live, held in a read that the caller ends.
bool insertStep(const QString &step)
{
    if (step == QLatin1String("copy")) {
        db()->beginHistoricCopy();
        return true;
    }
    if (step == QLatin1String("end") || step == QLatin1String("cut")) {
        endCopy(step == QLatin1String("end"));
        return true;
    }
    const QStringList words = step.split(QLatin1Char(' '));
    const QStringList numbers = words.at(2).split(QLatin1Char('-'));
    const int first = numbers.first().toInt();
    const int last = numbers.last().toInt();
    const auto zone = quint8(words.value(3, QStringLiteral("1")).toUInt());
    for (int number = first; number <= last; ++number) {
        const auto seqNo = EventLog::SeqNum_t(number);
        EventData event = fireReset(seqNo);
        if (words.at(1) == QLatin1String("fire"))
            event = makeEvent(seqNo, EventLog::CategoryFire, 1, zone);
        else if (words.at(1) == QLatin1String("fault"))
            event = makeEvent(seqNo, EventLog::CategoryFault, 1, zone);
        if (words.contains(QLatin1String("lap")))
            event.timeAndDate -= 100000;
        for (const QString &word : words) {
            if (word.startsWith(QLatin1String("log="))) {
                const QStringList place = word.mid(4).split(QLatin1Char('/'));
                event.eventPosTotal = quint16(place.at(0).toInt() + number - first);
                event.totalNoEvents = quint16(place.at(1).toInt());
            }
        }
        const QString &store = words.at(0);
        const bool stored = store == QLatin1String("live")   ? insertLive(event)
                            : store == QLatin1String("read") ? insertHeld(event)
                                                             : insertHistoric(event);
        if (!stored)
            return false;
    }
    return true;
}

// A step as insertStep() takes it, or the controller's fire status
// ("status fire", "status none"), or "lost": the controller can no longer
// hear.
void takeStep(const QString &step)
{
    if (step.startsWith(QLatin1String("status ")))
        db()->noteControllerFireStatus(step.endsWith(QLatin1String("fire")));
    else if (step == QLatin1String("lost"))
        db()->connectionEnded();
    else
        QVERIFY2(insertStep(step), qPrintable(step));
}

// The fires the fire screens list, oldest first.
QVector<qint64> listedFires()
{
    return EventFixtures::column(QStringLiteral("SELECT seqNo FROM %1 WHERE (eventCat & 15) = %2 ORDER BY position")
                                     .arg(QLatin1String(EventLogTable::windowFiresName))
                                     .arg(EventLog::CategoryFire));
}

} // namespace

// A copy's events are stored once it is complete, and its order settles
// the window: a reset it brings restarts it, the fires after it are listed
// and their zones marked. None of it touches the indications, which the
// controller's statuses set since.
void TestEventLogDb::historicEvents_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QVector<qint64>>("fires");
    QTest::addColumn<int>("firstFireZone");

    QTest::newRow("a gap filled") << QStringList{"live fault 10",      "live fault 20",     "copy", "historic fault 10",
                                                 "historic fire 15 3", "historic fault 20", "end"}
                                  << "L10 B10 L10 L20" << QVector<qint64>{15} << 3;
    QTest::newRow("fire while the link was down")
        << QStringList{"live fault 10", "copy", "historic fault 9-10", "historic fire 11 7", "end"}
        << "L10 B10 L10 B9 L11" << QVector<qint64>{11} << 7;
    QTest::newRow("reset and fire while the link was down")
        << QStringList{"live fire 10 3", "copy", "historic fire 10 3", "historic reset 11", "historic fire 12 7", "end"}
        << "L10 B10 L10 B11 L12 L12" << QVector<qint64>{12} << 7;
    QTest::newRow("whole log after a start")
        << QStringList{"copy", "historic fire 1 3", "historic reset 2", "historic fire 3 7", "end"} << "L3 B2 L3"
        << QVector<qint64>{3} << 7;
    QTest::newRow("nothing before the copy's end")
        << QStringList{"copy", "historic fire 1 3", "historic reset 2", "historic fire 3 7"} << "" << QVector<qint64>{}
        << -1;
}

void TestEventLogDb::historicEvents()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, bounds);
    QFETCH(QVector<qint64>, fires);
    QFETCH(int, firstFireZone);

    DbSignalLog signalLog(db());
    for (const QString &step : steps)
        QVERIFY2(insertStep(step), qPrintable(step));
    QCOMPARE(signalLog.bounds(), bounds);
    QCOMPARE(listedFires(), fires);
    QCOMPARE(db()->firstFireZone().set, firstFireZone >= 0);
    if (firstFireZone >= 0)
        QCOMPARE(db()->firstFireZone().key, quint16(1 << 8 | firstFireZone));
    // No fetched reset is told as one; a fire stands while the window holds one.
    QVERIFY(!signalLog.log.join(' ').contains(QLatin1String("reset")));
    QCOMPARE(db()->isFireStanding(), !fires.isEmpty());
}

// A complete copy is the controller's whole log: it replaces the table,
// but for the live events stored since it was asked for, which are newer,
// and keeps its newest events, as many as the table holds. A cut one
// stores nothing. The steps: F the table filled from..to, A live, K a copy
// begun, H fetched from..to, E the copy ended complete, X cut.
void TestEventLogDb::historicPlace_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QVector<qint64>>("stored");
    QTest::addColumn<int>("latest");

    QTest::newRow("rows outside the controller's log go") << "F1-300 A301 K H200-301 E" << range(200, 301) << 301;
    QTest::newRow("live events since stay")
        << "F1-300 K H200-300 A400 A401 E" << range(200, 300) + range(400, 401) << 401;
    QTest::newRow("the newest as many as the table holds") << "K H1-12000 E" << range(2001, 12000) << 12000;
    QTest::newRow("through the wrap") << "K H60000-65535 H0-4463 E" << range(0, 4463) + range(60000, 65535) << 4463;
    QTest::newRow("a cut copy stores nothing") << "F1-10 A11 K H1-200 X" << range(1, 11) << 11;
}

void TestEventLogDb::historicPlace()
{
    QFETCH(QString, steps);
    for (const QString &step : steps.split(' ')) {
        const QStringList numbers = step.mid(1).split('-');
        const int first = numbers.first().toInt();
        switch (step.at(0).toLatin1()) {
        case 'F':
            fill(first, numbers.last().toInt());
            break;
        case 'A':
            QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(first))));
            break;
        case 'K':
            db()->beginHistoricCopy();
            break;
        case 'H':
            for (int number = first; number <= numbers.last().toInt(); ++number)
                QVERIFY(insertHistoric(makeEvent(EventLog::SeqNum_t(number))));
            break;
        default:
            endCopy(step == QLatin1String("E"));
        }
    }
    QTEST(storedSeqNos(), "stored");
    QTEST(int(db()->latestCurrSeqNo()), "latest");
}

// A complete copy's event under the number of a stored one: the same event
// again leaves the stored row (and what the engine learnt of it since);
// another event replaces it, whatever its time, for the copy is the
// controller's log as it stands: but for a live event stored since the copy
// was asked for, which is newer than anything the copy brings.
void TestEventLogDb::historicCopy_keepsTheNewerRow_data()
{
    QTest::addColumn<int>("fetchedTimeShift");
    QTest::addColumn<int>("fetchedPoint");
    QTest::addColumn<LiveStore>("live");
    QTest::addColumn<QVector<qint64>>("stored");

    // node * 10000 + pointNum * 100 + restoredEventStatus
    QTest::newRow("the same event again") << 0 << 3 << LiveStore::BeforeTheCopy << QVector<qint64>{10301};
    QTest::newRow("another, of an earlier time") << -3600 << 7 << LiveStore::BeforeTheCopy << QVector<qint64>{10700};
    QTest::newRow("another at the same time") << 0 << 7 << LiveStore::BeforeTheCopy << QVector<qint64>{10700};
    QTest::newRow("another, of a later time") << 3600 << 7 << LiveStore::BeforeTheCopy << QVector<qint64>{10700};
    QTest::newRow("another at the same time, live during the copy")
        << 0 << 7 << LiveStore::DuringTheCopy << QVector<qint64>{10301};
    QTest::newRow("a later time, live during the copy")
        << 3600 << 7 << LiveStore::DuringTheCopy << QVector<qint64>{10301};
    QTest::newRow("another at the same time, held during the copy")
        << 0 << 7 << LiveStore::HeldDuringTheCopy << QVector<qint64>{10301};
    // Live during a copy that ended: the next copy is the log as it stands.
    QTest::newRow("another, live during a copy that ended")
        << 3600 << 7 << LiveStore::DuringAnEndedCopy << QVector<qint64>{10700};
}

void TestEventLogDb::historicCopy_keepsTheNewerRow()
{
    QFETCH(int, fetchedTimeShift);
    QFETCH(int, fetchedPoint);
    QFETCH(LiveStore, live);
    if (live != LiveStore::BeforeTheCopy)
        db()->beginHistoricCopy();
    // A fire is never held: a fault stands in for it there.
    const bool held = live == LiveStore::HeldDuringTheCopy;
    const quint8 category = held ? EventLog::CategoryFault : EventLog::CategoryFire;
    const EventData stored = makeEvent(42, category, 1, 1, 3);
    QVERIFY(held ? insertHeld(stored) : insertLive(stored));
    if (live == LiveStore::DuringAnEndedCopy) {
        endCopy();
        db()->beginHistoricCopy();
    }
    QVERIFY(db()->commitHeld());
    QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE EventLog SET restoredEventStatus = 1")));

    EventData fetched = makeEvent(42, category, 1, 1, quint8(fetchedPoint));
    fetched.timeAndDate = quint32(qint64(fetched.timeAndDate) + fetchedTimeShift);
    if (live == LiveStore::BeforeTheCopy)
        db()->beginHistoricCopy();
    QVERIFY(insertHistoric(fetched));
    endCopy();

    QCOMPARE(rowCount(), 1);
    QTEST(EventFixtures::column(
              QStringLiteral("SELECT node * 10000 + pointNum * 100 + restoredEventStatus FROM EventLog")),
          "stored");
}

// Live events of a read still held when the copy ends came since it was
// asked for: they are stored first, and the copy does not replace them.
void TestEventLogDb::historicCopy_endStoresTheHeldLiveEventsFirst()
{
    db()->beginHistoricCopy();
    QVERIFY(insertHistoric(makeEvent(1)));
    QVERIFY(insertHistoric(makeEvent(2, EventLog::CategoryFault, 1, 1, 7)));
    QVERIFY(insertHeld(makeEvent(2)));
    QVERIFY(insertHeld(makeEvent(3)));

    endCopy();

    QVERIFY(!db()->holdsEvents());
    QCOMPARE(storedSeqNos(), (QVector<qint64>{1, 2, 3}));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT pointNum FROM EventLog WHERE seqNo = 2")),
             QVector<qint64>{1});
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(3));
}

namespace {

// One step of a road through the controller's order: "listed <seqNo>,..."
// (or "listed -") checks the fires listed then, "logged <seqNo>,..." that
// the log holds rows under those numbers; any other step is stored as
// insertStep() takes it ("fetched" for historic).
QString runOrderStep(const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    if (words.at(0) != QLatin1String("listed") && words.at(0) != QLatin1String("logged"))
        return insertStep(step) ? QString() : QStringLiteral("%1: not stored").arg(step);
    QVector<qint64> expected;
    for (const QString &number : words.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        expected << number.toLongLong();
    if (words.at(1) == QLatin1String("-"))
        expected.clear();
    const QVector<qint64> found =
        words.at(0) == QLatin1String("listed")
            ? listedFires()
            : EventFixtures::column(
                QStringLiteral("SELECT seqNo FROM EventLog WHERE seqNo IN (%1) ORDER BY seqNo").arg(words.at(1)));
    if (found == expected)
        return {};
    QStringList shown;
    for (qint64 seqNo : found)
        shown << QString::number(seqNo);
    return QStringLiteral("%1: found %2").arg(step, shown.join(QLatin1Char(',')));
}

} // namespace

// A copy brings the controller's log in its order: every event after
// another is newer, whatever the numbers. Once complete, a reset it brings
// behind the window's live events restarts the window; a fire missed under
// the window's numbers is listed, one of an earlier lap is not; and no copy
// changes what is listed before it has ended.
void TestEventLogDb::historicCopy_inTheControllersOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QVector<qint64>>("fires");
    QTest::addColumn<int>("oldest");
    QTest::addColumn<int>("firstFireZone");

    QTest::newRow("a reset missed behind a live fire") << QStringList{"live reset 100",
                                                                      "live fire 101 2",
                                                                      "live fire 103 3",
                                                                      "listed 101,103",
                                                                      "copy",
                                                                      "fetched reset 100",
                                                                      "fetched fire 101 2",
                                                                      "fetched reset 102",
                                                                      "listed 101,103",
                                                                      "fetched fire 103 3",
                                                                      "end"}
                                                       << QVector<qint64>{103} << 102 << 3;
    QTest::newRow("a reset missed behind a live fire, with a gap before it")
        << QStringList{"live reset 100",    "live fire 104 2",    "copy", "fetched reset 100",
                       "fetched reset 103", "fetched fire 104 2", "end"}
        << QVector<qint64>{104} << 103 << 2;
    QTest::newRow("a fire missed under the window's cut numbers")
        << QStringList{"live reset 100 1 log=100/10301",
                       "live fault 10200-10300 1 log=10200/10301",
                       "copy",
                       "fetched reset 100 1 log=100/10301",
                       "fetched fire 5000 4 log=5000/10301",
                       "fetched fault 10200-10300 1 log=10200/10301",
                       "end"}
        << QVector<qint64>{5000} << 100 << 4;
    QTest::newRow("an earlier lap's fire under the window's cut numbers")
        << QStringList{"live reset 100 1 log=65534/65535",
                       "live fault 10200-10300 1 log=0/1",
                       "copy",
                       "fetched fire 5000 4 lap log=5000/10301",
                       "fetched reset 100 1 log=100/10301",
                       "fetched fault 10200-10300 1 log=10200/10301",
                       "end"}
        << QVector<qint64>{} << 100 << 0;
    QTest::newRow("a fresh engine's copy of a log longer than the numbers") << QStringList{"copy",
                                                                                           "fetched fire 0 1 lap",
                                                                                           "fetched fault 1 1 lap",
                                                                                           "fetched fire 2 1 lap",
                                                                                           "fetched fire 0 2",
                                                                                           "listed -",
                                                                                           "fetched reset 1",
                                                                                           "fetched fire 2 3",
                                                                                           "listed -",
                                                                                           "end"}
                                                                            << QVector<qint64>{2} << 1 << 3;
    QTest::newRow("a fresh engine's copy in which a fire's number comes round again")
        << QStringList{"copy", "fetched fire 0 2 lap", "fetched fault 1-65535 1 lap", "fetched fault 0", "end"}
        << QVector<qint64>{0} << 55537 << 2;
    QTest::newRow("a fresh engine's copy, a fire before its last reset") << QStringList{"copy",
                                                                                        "fetched fire 10 2",
                                                                                        "fetched fault 11",
                                                                                        "listed -",
                                                                                        "fetched reset 12",
                                                                                        "fetched fire 13 3",
                                                                                        "fetched fire 14 4",
                                                                                        "end"}
                                                                         << QVector<qint64>{13, 14} << 12 << 3;
    QTest::newRow("a fresh engine's copy cut short")
        << QStringList{"copy", "fetched fire 5 2", "cut", "listed -", "live fire 7 3"} << QVector<qint64>{7} << 7 << 3;
    // The live fire owns the log's row under its number: the copy's fire a
    // lap before it is listed all the same, with its own texts.
    QTest::newRow("a live fire during a fresh engine's copy, under the number of a copied fire a lap before")
        << QStringList{"copy",
                       "fetched fire 9 2 lap",
                       "fetched fault 10-65535 1 lap",
                       "fetched fault 0-8",
                       "live fire 9 3",
                       "end"}
        << QVector<qint64>{9, 9} << 55546 << 2;
    QTest::newRow("a live fire during a fresh engine's copy")
        << QStringList{"copy", "fetched fire 5 2", "live fire 9 3", "listed 9", "fetched reset 6", "fetched fault 7",
                       "end"}
        << QVector<qint64>{9} << 6 << 3;
    // A lap on, with the panel's clock stopped, a live reset and fire have
    // the identity of those sent a lap before and are taken as sent again:
    // the copy, which lacks them, settles the window from the reset on, the
    // fire listed from its row of the log.
    QTest::newRow("a reset and fire during the copy, taken as sent again")
        << QStringList{"live reset 1",  "live fire 2 3", "live reset 3",       "listed -", "copy",      "live reset 1",
                       "live fire 2 3", "listed -",      "fetched fault 4-10", "end",      "logged 1,2"}
        << QVector<qint64>{2} << 1 << 3;
}

void TestEventLogDb::historicCopy_inTheControllersOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QVector<qint64>, fires);
    QFETCH(int, firstFireZone);
    for (const QString &step : steps) {
        const QString failure = runOrderStep(step);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    QCOMPARE(listedFires(), fires);
    QTEST(int(db()->currResetOrOldestSeqNo()), "oldest");
    QCOMPARE(db()->firstFireZone().set, firstFireZone != 0);
    if (firstFireZone != 0)
        QCOMPARE(int(db()->firstFireZone().zone()), firstFireZone);
}

// A fire of the copy whose number a live fire since took a lap on is listed
// with its own texts, not the live fire's, which holds the log's row.
void TestEventLogDb::historicCopy_fireUnderALiveFiresNumberKeepsItsOwnRow()
{
    for (const QString &step : {QStringLiteral("copy"), QStringLiteral("fetched fire 9 2 lap"),
                                QStringLiteral("fetched fault 10-65535 1 lap"), QStringLiteral("fetched fault 0-8"),
                                QStringLiteral("live fire 9 3"), QStringLiteral("end")})
        QVERIFY2(insertStep(step), qPrintable(step));
    QCOMPARE(
        EventFixtures::column(
            QStringLiteral("SELECT zone FROM %1 ORDER BY position").arg(QLatin1String(EventLogTable::windowFiresName))),
        (QVector<qint64>{2, 3}));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT zone FROM EventLog WHERE seqNo = 9")), QVector<qint64>{3});
}

namespace {

// Whether the spare tables, which a copy is stored in and the log's tables
// go to once it takes their place, hold no row.
bool spareTablesEmpty()
{
    const EventLogTable::Tables spare = EventLogTable::Tables::spare();
    return EventFixtures::column(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1) + (SELECT COUNT(*) FROM %2)")
                                     .arg(spare.log, spare.fires))
           == QVector<qint64>{0};
}

} // namespace

// A copy of more than a slice's rows is stored over turns of the event loop:
// meanwhile the screens read the log as it was, and a live fire is stored
// and listed at once; then the copy's fires are listed before it, and the
// rows of the log's tables it took the place of go.
void TestEventLogDb::historicCopy_storedASliceAtATime()
{
    for (const char *step :
         {"live reset 1", "copy", "historic reset 1", "historic fire 2-5001 3", "historic fault 5002"})
        QVERIFY2(insertStep(QLatin1String(step)), step);
    db()->endHistoricCopy();
    QVERIFY(db()->isStoringCopy());
    QCOMPARE(listedFires(), QVector<qint64>{});

    QVERIFY(insertLive(makeEvent(5003, EventLog::CategoryFire, 1, 4)));
    QCOMPARE(listedFires(), QVector<qint64>{5003});
    QVERIFY(db()->isStoringCopy());

    QVERIFY(QTest::qWaitFor([] { return !db()->isStoringCopy(); }, 60000));
    const QVector<qint64> fires = listedFires();
    QCOMPARE(fires.size(), 5001);
    QCOMPARE(fires.first(), 2);
    QCOMPARE(fires.last(), 5003);
    QCOMPARE(db()->windowFires().size(), 5001);
    QCOMPARE(int(db()->firstFireZone().zone()), 3);
    QCOMPARE(rowCount(), 5003);
    QVERIFY(QTest::qWaitFor(spareTablesEmpty, 60000));
}

namespace {

// Where a copy being stored stands, as a live fire that comes finds it.
QString copyStage(int copiedFires, bool copyEndTold)
{
    if (copyEndTold)
        return QStringLiteral("told");
    if (db()->windowFires().size() >= copiedFires)
        return QStringLiteral("settled");
    const QVector<qint64> stored =
        EventFixtures::column(QStringLiteral("SELECT COUNT(*) FROM %1").arg(EventLogTable::Tables::spare().fires));
    return stored == QVector<qint64>{copiedFires} ? QStringLiteral("stored") : QStringLiteral("storing");
}

} // namespace

// A live fire goes between any two steps of a copy of many fires: after its
// last rows are stored and before it takes the log's place, and after it
// takes that place and settles the window and before the screens read it
// again. A live fire comes every turn of the event loop; each is stored,
// acknowledged and listed after the copy's fires.
void TestEventLogDb::historicCopy_takesTheLogsPlaceBetweenLiveFires()
{
    constexpr int CopiedFires = 5000;
    for (const char *step : {"live reset 1", "copy", "historic reset 1", "historic fire 2-5001 3"})
        QVERIFY2(insertStep(QLatin1String(step)), step);
    QSignalSpy copyEnded(db(), &EL_EventLogDBbase::historicCopyEnded);
    QStringList stages;
    QVector<qint64> liveFires;
    int acknowledged = 0;
    std::function<void()> liveFire = [&] {
        const QString stage = copyStage(CopiedFires, !copyEnded.isEmpty());
        if (stages.isEmpty() || stages.constLast() != stage)
            stages << stage;
        if (!copyEnded.isEmpty())
            return;
        const auto seqNo = EventLog::SeqNum_t(CopiedFires + 2 + liveFires.size());
        const EventData fire = makeEvent(seqNo, EventLog::CategoryFire, 1, 4);
        QVERIFY(db()->insertData(&fire, true, EL_EventLogDBbase::Commit::AtOnce, [&acknowledged] { ++acknowledged; }));
        liveFires << seqNo;
        QMetaObject::invokeMethod(db(), liveFire, Qt::QueuedConnection);
    };
    db()->endHistoricCopy();
    QVERIFY(db()->isStoringCopy());
    QMetaObject::invokeMethod(db(), liveFire, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(stages.contains(QStringLiteral("told")), 60000);

    QCOMPARE(stages, (QStringList{"storing", "stored", "settled", "told"}));
    QCOMPARE(acknowledged, liveFires.size());
    QCOMPARE(listedFires(), range(2, CopiedFires + 1) + liveFires);
    QCOMPARE(db()->windowFires().size(), CopiedFires + liveFires.size());
}

// What the live events since the copy was asked for did to the events it
// brings holds in its tables: a restoral restores the older events of its
// point, the user's acceptance the event accepted, a reset every event
// before it; the live events' own rows are the log's.
void TestEventLogDb::historicCopy_takesWhatTheLiveEventsSinceDid()
{
    for (const char *step : {"copy", "live fault 3000", "historic fault 1-2999"})
        QVERIFY2(insertStep(QLatin1String(step)), step);
    db()->endHistoricCopy();
    QVERIFY(db()->isStoringCopy());
    EventData accepted = makeEvent(7);
    accepted.acceptStatus = 1;
    QVERIFY(db()->markAccepted(accepted));
    QVERIFY(insertLive(restoral(3001, EventLog::CategoryFault, EventLog::CategoryNone, 1)));
    QVERIFY(QTest::qWaitFor([] { return !db()->isStoringCopy(); }, 60000));

    const auto status = [](const char *column, int seqNo) {
        return EventFixtures::column(
            QStringLiteral("SELECT %1 FROM EventLog WHERE seqNo = %2").arg(QLatin1String(column)).arg(seqNo));
    };
    QCOMPARE(status("acceptStatus", 7), QVector<qint64>{1});
    QCOMPARE(status("acceptStatus", 8), QVector<qint64>{3});
    QCOMPARE(status("restoredEventStatus", 8), QVector<qint64>{1});
    QCOMPARE(status("restoredEventStatus", 3001), QVector<qint64>{1});
    QCOMPARE(rowCount(), 3001);

    for (const char *step : {"copy", "historic fault 1-3001", "historic fault 3002-5000"})
        QVERIFY2(insertStep(QLatin1String(step)), step);
    db()->endHistoricCopy();
    QVERIFY(insertLive(fireReset(5001)));
    QVERIFY(QTest::qWaitFor([] { return !db()->isStoringCopy(); }, 60000));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT COUNT(*) FROM EventLog WHERE restoredEventStatus = 0")),
             QVector<qint64>{1});
}

// A new complete copy, or a clear of the log, gives up a copy being stored:
// the log and the window are as they were until the new copy is taken, and
// the rows of the one given up go. A new copy cut short leaves the one
// being stored to be taken.
void TestEventLogDb::historicCopy_beingStoredGivenUp_data()
{
    QTest::addColumn<QStringList>("then");
    QTest::addColumn<QVector<qint64>>("fires");
    QTest::newRow("a new copy") << QStringList{"copy", "historic reset 2", "historic fire 3 5", "end"}
                                << QVector<qint64>{3};
    QTest::newRow("a clear of the log") << QStringList{"clear"} << QVector<qint64>{1};
    QTest::newRow("a new copy cut short") << QStringList{"copy", "historic reset 2", "cut"} << range(3, 5002);
}

void TestEventLogDb::historicCopy_beingStoredGivenUp()
{
    QFETCH(QStringList, then);
    for (const char *step : {"live fire 1", "copy", "historic reset 2", "historic fire 3-5002 3"})
        QVERIFY2(insertStep(QLatin1String(step)), step);
    db()->endHistoricCopy();
    QVERIFY(db()->isStoringCopy());

    for (const QString &step : then) {
        if (step == QLatin1String("clear"))
            QVERIFY(db()->clearTable(QStringLiteral("EventLog")));
        else if (step == QLatin1String("cut"))
            db()->endHistoricCopy(false);
        else
            QVERIFY2(insertStep(step), qPrintable(step));
    }
    QVERIFY(QTest::qWaitFor([] { return !db()->isStoringCopy(); }, 60000));
    QTEST(listedFires(), "fires");
    QVERIFY(QTest::qWaitFor(spareTablesEmpty, 60000));
}

// The fires listed are those after the accepted reset, or from the event
// that opened the window when no reset did; through a wrap the bounds still
// limit the category too. The listeners hear of each change to those fires.
void TestEventLogDb::firesWindow_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QVector<qint64>>("fires");
    QTest::addColumn<int>("changes");

    QTest::newRow("first live event a fire")
        << QStringList{"live fire 500", "live fire 501"} << QVector<qint64>{500, 501} << 2;
    QTest::newRow("after a reset") << QStringList{"live fire 10", "live reset 11", "live fire 12"}
                                   << QVector<qint64>{12} << 2;
    QTest::newRow("reset newest") << QStringList{"live fire 10", "live reset 11"} << QVector<qint64>{} << 1;
    QTest::newRow("wrapped after a reset")
        << QStringList{"copy",         "historic fire 40", "end", "live reset 65530", "live fire 65533",
                       "live fault 0", "live fire 1"}
        << QVector<qint64>{65533, 1} << 3;
    QTest::newRow("wrapped, first live event a fire")
        << QStringList{"copy", "historic fault 3", "end", "live fire 65535", "live fault 0", "live fire 1"}
        << QVector<qint64>{65535, 1} << 2;
    // The status ends the fires held from before a connection that missed
    // events: the lists name them no more than the screen does.
    QTest::newRow("the status after a gap ends the held fires")
        << QStringList{"copy", "historic fault 9", "end",           "live fire 10",
                       "lost", "status none",      "live fault 12", "live fire 13"}
        << QVector<qint64>{13} << 3;
    QTest::newRow("the status on a connection that missed nothing")
        << QStringList{"copy", "historic fault 9", "end",           "live fire 10",
                       "lost", "status none",      "live fault 11", "live fire 12"}
        << QVector<qint64>{10, 12} << 2;
    // A list read before a copy that changes the fires names them no more.
    QTest::newRow("a copy ends the held fire, brings another")
        << QStringList{"live fire 10",     "lost", "copy", "historic fire 10", "historic reset 11",
                       "historic fire 12", "end"}
        << QVector<qint64>{12} << 2;
    QTest::newRow("a copy that changes no fire")
        << QStringList{"live fire 10", "copy", "historic fire 10", "historic fault 11", "end"} << QVector<qint64>{10}
        << 1;
}

void TestEventLogDb::firesWindow()
{
    QFETCH(QStringList, steps);
    QFETCH(QVector<qint64>, fires);
    QSignalSpy changes(db(), &EL_EventLogDBbase::windowFiresChanged);

    for (const QString &step : steps)
        takeStep(step);
    QCOMPARE(listedFires(), fires);
    QTEST(int(changes.count()), "changes");
}

// One rule: a fire stands while the window holds one, or while the
// controller's fire status, told on this connection since the window's
// reset, says so. Steps as insertStep's, and:
//   status fire|none     the controller's fire status
//   lost                 the controller can no longer hear
void TestEventLogDb::fireStanding_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("told");

    QTest::newRow("a live fire") << QStringList{"live fire 10"} << QList<bool>{true};
    QTest::newRow("the reset ends it") << QStringList{"live fire 10", "live reset 11"} << QList<bool>{true, false};
    QTest::newRow("the status before the reset was about the fires it ended")
        << QStringList{"live fire 10", "status fire", "live reset 11"} << QList<bool>{true, false};
    QTest::newRow("a status after the reset, before its fire's event")
        << QStringList{"live fire 10", "live reset 11", "status fire", "live fire 12"}
        << QList<bool>{true, false, true};
    QTest::newRow("the reset sent again after the fire after it")
        << QStringList{"live reset 10", "live fire 11", "live reset 10"} << QList<bool>{true};
    QTest::newRow("the controller says no fire: the window's fire stands")
        << QStringList{"live reset 10", "live fire 11", "status none"} << QList<bool>{true};
    QTest::newRow("a fire the controller told, the status gone")
        << QStringList{"status fire", "status none"} << QList<bool>{true, false};
    QTest::newRow("a lost link ends the status, never the window's fire")
        << QStringList{"status fire", "lost", "live fire 10", "status fire", "lost"} << QList<bool>{true, false, true};
    QTest::newRow("a copy's fire stands once it is complete")
        << QStringList{"copy", "historic reset 5", "historic fire 6", "end"} << QList<bool>{true};
    QTest::newRow("a copy's reset ends no fire told live since")
        << QStringList{"copy", "live fire 9", "historic reset 8", "historic fire 9", "end"} << QList<bool>{true};
}

void TestEventLogDb::fireStanding()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps)
        takeStep(step);
    QTEST(m_standing, "told");
    QCOMPARE(db()->isFireStanding(), m_standing.value(m_standing.size() - 1, false));
}

// A fire followed by more events than the log keeps, with no reset between,
// stands: its row stays, and the log keeps its full number of others.
void TestEventLogDb::trimKeepsTheFiresSinceTheReset()
{
    QVERIFY(insertStep(QStringLiteral("live reset 1")));
    QVERIFY(insertStep(QStringLiteral("live fire 2 3")));
    QVERIFY(insertStep(QStringLiteral("live fault 3-12500")));
    QVERIFY(insertStep(QStringLiteral("live fire 12501 4")));
    QVERIFY(insertStep(QStringLiteral("live fault 12502-13000")));
    QCOMPARE(listedFires(), (QVector<qint64>{2, 12501}));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT COUNT(*) FROM EventLog WHERE seqNo NOT IN (2, 12501)")),
             QVector<qint64>{EL_EventLogDBbase::MaxEvents});
    QCOMPARE(db()->firstFireZone().key, quint16(1 << 8 | 3));

    // A reset ends them: their rows go with the next trims like any other.
    QVERIFY(insertStep(QStringLiteral("live reset 13001")));
    QVERIFY(insertStep(QStringLiteral("live fault 13002-13010")));
    QCOMPARE(listedFires(), QVector<qint64>{});
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT COUNT(*) FROM EventLog")),
             QVector<qint64>{EL_EventLogDBbase::MaxEvents});
}

// More events than the numbers without a reset: the log's row under a
// fire's number is replaced by the event that number names a lap on, and
// the fire keeps its own row, as the user accepted it; a fire a lap on under
// the same number is another.
void TestEventLogDb::firesKeepTheirRowsWhenTheirNumbersComeRound()
{
    QVERIFY(insertStep(QStringLiteral("live reset 1")));
    QVERIFY(insertStep(QStringLiteral("live fire 2 3")));
    EventData accepted = makeEvent(2, EventLog::CategoryFire, 1, 3);
    accepted.acceptStatus = 1;
    QVERIFY(db()->markAccepted(accepted));
    QVERIFY(insertStep(QStringLiteral("live fault 3-65537 lap")));
    QVERIFY(insertStep(QStringLiteral("live fire 65538 4 lap")));

    const QString fires = QStringLiteral("SELECT %1 FROM %2 ORDER BY position");
    const QString windowFires = QLatin1String(EventLogTable::windowFiresName);
    QCOMPARE(EventFixtures::column(fires.arg(QStringLiteral("seqNo"), windowFires)), (QVector<qint64>{2, 2}));
    QCOMPARE(EventFixtures::column(fires.arg(QStringLiteral("zone"), windowFires)), (QVector<qint64>{3, 4}));
    QCOMPARE(EventFixtures::column(fires.arg(QStringLiteral("acceptStatus"), windowFires)), (QVector<qint64>{1, 3}));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT zone FROM EventLog WHERE seqNo = 2")), QVector<qint64>{4});
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents + 1);
}

void TestEventLogDb::firstLiveEvent_opensWindow()
{
    db()->beginHistoricCopy();
    endCopy();
    DbSignalLog signalLog(db());

    QVERIFY(insertLive(makeEvent(500)));
    QCOMPARE(signalLog.bounds(), QStringLiteral("L500 B500 L500"));
    // Bounds are told before what kind of event it was.
    QCOMPARE(signalLog.log.first(), QStringLiteral("L500"));
    QCOMPARE(db()->currResetOrOldestSeqNo(), EventLog::SeqNum_t(500));
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(500));

    signalLog.log.clear();
    QVERIFY(insertLive(makeEvent(501)));
    QCOMPARE(signalLog.bounds(), QStringLiteral("L501"));
}

void TestEventLogDb::fireZones_followLiveFires()
{
    QVERIFY(insertLive(makeEvent(1, EventLog::CategoryFire, 2, 7)));
    QVERIFY(insertLive(makeEvent(2, EventLog::CategoryFault, 2, 8)));
    QVERIFY(insertLive(makeEvent(3, EventLog::CategoryFire, 2, 9)));

    QVERIFY(db()->firstFireZone().set);
    QCOMPARE(db()->firstFireZone().key, quint16(2 << 8 | 7));
    QCOMPARE(db()->secondFireZone().key, quint16(2 << 8 | 9));
    QCOMPARE(db()->lastNewFireZone().key, quint16(2 << 8 | 9));
}

// A failed insert stores nothing, moves nothing and tells no listener that
// an event of its kind arrived.
void TestEventLogDb::failedInsert_changesNothing()
{
    QVERIFY(insertLive(makeEvent(12, EventLog::CategoryFault, 1, 1, 1)));
    QSqlQuery trigger;
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EventLog WHEN NEW.seqNo = 13 "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    DbSignalLog signalLog(db());

    QVERIFY(!insertLive(makeEvent(13, EventLog::CategoryFire, 1, 4, 1)));
    QVERIFY(!insertLive(restoral(13, EventLog::CategoryFault, EventLog::CategoryFire, 1)));
    QVERIFY(!insertLive(fireReset(13)));

    QCOMPARE(signalLog.log, (QStringList{"logUpdated", "logUpdated", "logUpdated"}));
    QCOMPARE(storedSeqNos(), QVector<qint64>{12});
    QCOMPARE(unrestoredCount(), 1);
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(12));
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(0));
    QVERIFY(!db()->firstFireZone().set);
    QVERIFY(m_standing.isEmpty());
}

void TestEventLogDb::closedDatabase_refusesInserts()
{
    db()->close();
    MessageCapture capture;
    DbSignalLog signalLog(db());

    QVERIFY(!insertLive(makeEvent(1, EventLog::CategoryFire)));

    QVERIFY(capture.contains(QStringLiteral("Failed to setup query")));
    QVERIFY(signalLog.log.isEmpty());
}

void TestEventLogDb::fireReset_firstIsAccepted()
{
    QVERIFY(insertLive(makeEvent(5, EventLog::CategoryFault)));
    QVERIFY(insertLive(makeEvent(6, EventLog::CategoryFire, 1, 3)));
    DbSignalLog signalLog(db());

    // Number 8 is missing: the first reset is taken without the check.
    QVERIFY(insertLive(fireReset(9)));

    QCOMPARE(signalLog.bounds(), QStringLiteral("B9 L9 L9"));
    QCOMPARE(signalLog.categories(),
             (QStringList{"reset9", "fires", "faults", "warnings", "disablements", "clearOnReset", "logUpdated"}));
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(9));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{5, 6, 9}));
    // Only the reset itself is open.
    QCOMPARE(unrestoredCount(), 1);
    QVERIFY(!db()->firstFireZone().set);
    // The fire before it no longer stands.
    QCOMPARE(m_standing, (QList<bool>{true, false}));

    // The fire zones start again.
    QVERIFY(insertLive(makeEvent(10, EventLog::CategoryFire, 1, 3)));
    QCOMPARE(db()->firstFireZone().key, quint16(1 << 8 | 3));
}

void TestEventLogDb::fireReset_onlyOfThisPanelAndCode_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("isReset");
    QTest::addColumn<qint64>("unrestored");

    QTest::newRow("first code") << 1 << 0x0301 << true << qint64(1);
    QTest::newRow("second code") << 1 << 0x0302 << true << qint64(1);
    QTest::newRow("another panel") << 2 << 0x0301 << false << qint64(2);
    QTest::newRow("another code") << 1 << 0x0303 << false << qint64(2);
}

void TestEventLogDb::fireReset_onlyOfThisPanelAndCode()
{
    QFETCH(int, node);
    QFETCH(int, code);
    QVERIFY(insertLive(makeEvent(5, EventLog::CategoryFault)));
    DbSignalLog signalLog(db());

    QVERIFY(insertLive(fireReset(6, quint8(node), quint16(code))));

    QTEST(signalLog.categories().contains(QStringLiteral("reset6")), "isReset");
    QTEST(db()->fireResetSeqNo() == 6, "isReset");
    QTEST(unrestoredCount(), "unrestored");
}

void TestEventLogDb::fireReset_needsCompleteLog_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("all 500 events stored") << 0 << true;
    QTest::newRow("one missing") << 1 << false;
    QTest::newRow("50 missing") << 50 << false;
}

void TestEventLogDb::fireReset_needsCompleteLog()
{
    QFETCH(int, missing);
    QFETCH(bool, accepted);
    QVERIFY(insertLive(fireReset(200)));
    for (int seqNo = 201 + missing; seqNo < 700; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo),
                                     seqNo == 300 ? EventLog::CategoryFire : EventLog::CategoryFault, 1, 3)));
    QCOMPARE(db()->firstFireZone().zone(), quint8(3));
    DbSignalLog signalLog(db());

    QVERIFY(insertLive(fireReset(700)));

    // Accepted or not, the reset is in the log and the window starts at it.
    QVERIFY(storedSeqNos().contains(700));
    QCOMPARE(db()->currResetOrOldestSeqNo(), EventLog::SeqNum_t(700));
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(700));
    if (accepted) {
        QCOMPARE(signalLog.bounds(), QStringLiteral("B700 L700 L700"));
        QVERIFY(signalLog.categories().contains(QStringLiteral("reset700")));
        QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(700));
        QCOMPARE(unrestoredCount(), 1);
    } else {
        QCOMPARE(signalLog.bounds(), QStringLiteral("B700 L700 L700"));
        // The screens read their fires again, as after an accepted reset.
        QCOMPARE(signalLog.categories(), (QStringList{"stale", "resync", "fires", "faults", "warnings", "disablements",
                                                      "outstanding", "logUpdated"}));
        QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(0));
        // Nothing was restored: the events since 200 and both resets are open.
        QCOMPARE(unrestoredCount(), 499 - missing + 2);
    }
    // The fires before the reset are over on the screens, accepted or not.
    QVERIFY(!db()->firstFireZone().set);
    QVERIFY(insertLive(makeEvent(701, EventLog::CategoryFire, 1, 5)));
    QCOMPARE(db()->firstFireZone().zone(), quint8(5));
    QCOMPARE(listedFires(), QVector<qint64>{701});
}

void TestEventLogDb::fireReset_justPastWrap()
{
    QVERIFY(insertLive(fireReset(65000)));
    for (int seqNo = 65001; seqNo < 65536 + 100; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));
    DbSignalLog signalLog(db());

    QVERIFY(insertLive(fireReset(100)));

    QVERIFY(signalLog.categories().contains(QStringLiteral("reset100")));
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(100));
}

// A refused reset does not lift the check: the reset after it is accepted
// only when the log holds every event since.
void TestEventLogDb::fireReset_afterARefusedOneIsStillChecked()
{
    QVERIFY(insertLive(fireReset(200)));
    for (int seqNo = 251; seqNo < 700; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));
    QVERIFY(insertLive(fireReset(700)));
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(0));
    for (int seqNo = 702; seqNo < 800; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));
    DbSignalLog signalLog(db());

    QVERIFY(insertLive(fireReset(800)));

    QVERIFY(!signalLog.categories().contains(QStringLiteral("reset800")));
    QVERIFY(signalLog.categories().contains(QStringLiteral("resync")));
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(0));

    // Once a complete copy has brought the missing events, the window starts
    // at the copy's last reset and the next reset is accepted.
    db()->beginHistoricCopy();
    for (int seqNo = 200; seqNo <= 801; ++seqNo)
        QVERIFY(insertHistoric(seqNo % 100 == 0 ? fireReset(EventLog::SeqNum_t(seqNo))
                                                : makeEvent(EventLog::SeqNum_t(seqNo))));
    endCopy();
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(800));
    for (int seqNo = 802; seqNo < 900; ++seqNo)
        QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(seqNo))));
    QVERIFY(insertLive(fireReset(900)));
    QCOMPARE(db()->fireResetSeqNo(), EventLog::SeqNum_t(900));
}

void TestEventLogDb::execStatement_bindsValues()
{
    QVERIFY(insertLive(makeEvent(5)));
    QVERIFY(insertLive(makeEvent(6)));
    const QString accept =
        QStringLiteral("UPDATE EventLog SET acceptStatus=? WHERE node=? AND channel=? AND channelAddr=? AND seqNo=? "
                       "AND eventCode=?");

    QVERIFY(db()->execStatement(accept, {1, 1, 0, 1, 5, 100}));
    // A value is only ever a value, never SQL.
    QVERIFY(db()->execStatement(accept, {2, QStringLiteral("1 OR 1=1"), 0, 1, 6, 100}));

    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT acceptStatus FROM EventLog ORDER BY seqNo")),
             (QVector<qint64>{1, 3}));
}

void TestEventLogDb::execStatement_trims()
{
    QVERIFY(db()->execStatement(
        QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 10005) "
                       "INSERT INTO EventLog (seqNo) SELECT x FROM n")));

    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents);
    QCOMPARE(storedSeqNos().first(), 6);
}

void TestEventLogDb::execStatement_failure()
{
    QVERIFY(insertLive(makeEvent(5)));
    MessageCapture capture;

    QVERIFY(!db()->execStatement(QStringLiteral("UPDATE NoSuchTable SET x = 1")));
    QVERIFY(!db()->execStatement(QStringLiteral("UPDATE EventLog SET acceptStatus = 7 WHERE seqNo = ?")));

    QVERIFY(capture.contains(QStringLiteral("Database failure : ")));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT acceptStatus FROM EventLog")), QVector<qint64>{3});
    // The failed statements left no transaction open.
    QVERIFY(insertLive(makeEvent(6)));
    QCOMPARE(rowCount(), 2);
}

void TestEventLogDb::execStatement_failedTransaction_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("teardown");
    QTest::addColumn<QString>("warning");

    // A deferred foreign key is checked only at commit: the update itself
    // succeeds and the commit is refused.
    QTest::newRow("commit refused") << QStringList{QStringLiteral("PRAGMA foreign_keys = ON"),
                                                   QStringLiteral("CREATE TABLE Parent (id INTEGER PRIMARY KEY)"),
                                                   QStringLiteral(
                                                       "CREATE TABLE Child (parent INTEGER REFERENCES Parent (id) "
                                                       "DEFERRABLE INITIALLY DEFERRED)"),
                                                   QStringLiteral("CREATE TRIGGER orphan AFTER UPDATE ON EventLog "
                                                                  "BEGIN INSERT INTO Child VALUES (42); END")}
                                    << QString() << "commit failed";
    // A transaction already open on the connection cannot be begun again;
    // committing it would store what its owner has not finished.
    QTest::newRow("begin refused") << QStringList{QStringLiteral("BEGIN")} << QStringLiteral("ROLLBACK")
                                   << "cannot begin a transaction";
}

void TestEventLogDb::execStatement_failedTransaction()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, teardown);
    QFETCH(QString, warning);
    QVERIFY(insertLive(makeEvent(5)));
    QSqlQuery query;
    for (const QString &statement : setup)
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    MessageCapture capture;

    QVERIFY(!db()->execStatement(QStringLiteral("UPDATE EventLog SET acceptStatus = 7")));

    QVERIFY(capture.contains(QStringLiteral("EL_EventLogDBbase::execStatement")));
    QVERIFY(capture.contains(warning));
    QCOMPARE(EventFixtures::column(QStringLiteral("SELECT acceptStatus FROM EventLog")), QVector<qint64>{3});
    if (!teardown.isEmpty())
        QVERIFY2(query.exec(teardown), qPrintable(query.lastError().text()));
    // No transaction was left open: the next event is stored on its own.
    QVERIFY(insertLive(makeEvent(6)));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{5, 6}));
}

void TestEventLogDb::insert_refusedTransaction()
{
    QVERIFY(insertLive(makeEvent(5)));
    QSqlQuery outer;
    QVERIFY(outer.exec(QStringLiteral("BEGIN")));
    MessageCapture capture;
    DbSignalLog signalLog(db());

    QVERIFY(!insertLive(makeEvent(6, EventLog::CategoryFire)));

    QVERIFY(capture.contains(QStringLiteral("cannot begin a transaction")));
    QCOMPARE(storedSeqNos(), QVector<qint64>{5});
    QCOMPARE(signalLog.log, QStringList{"logUpdated"});
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(5));
    QVERIFY(outer.exec(QStringLiteral("ROLLBACK")));
    QVERIFY(insertLive(makeEvent(6)));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{5, 6}));
}

// Held events end as the same events stored one by one: the same rows,
// window and signals, only later, and nothing before the commit.
void TestEventLogDb::held_sameAsAtOnce_data()
{
    QTest::addColumn<QVector<EventData>>("events");
    QTest::newRow("one fault") << QVector<EventData>{makeEvent(10)};
    QTest::newRow("faults, a disablement, a warning")
        << QVector<EventData>{makeEvent(10), makeEvent(11, EventLog::CategoryDisablement, 1, 1, 2),
                              makeEvent(12, 0x01, 2), makeEvent(13, EventLog::CategoryNone)};
    QTest::newRow("a fault and its restoral")
        << QVector<EventData>{makeEvent(10, EventLog::CategoryFault, 1, 1, 5),
                              restoral(11, EventLog::CategoryFault, EventLog::CategoryNone, 5)};
    QTest::newRow("through the wrap") << QVector<EventData>{makeEvent(65534), makeEvent(65535), makeEvent(0)};
}

void TestEventLogDb::held_sameAsAtOnce()
{
    QFETCH(QVector<EventData>, events);
    QVERIFY(insertLive(makeEvent(5)));
    DbSignalLog oneByOne(db());
    for (const EventData &event : events)
        QVERIFY(insertLive(event));
    const QVector<qint64> rows = storedSeqNos();
    const qint64 unrestored = unrestoredCount();
    const EventLog::SeqNum_t latest = db()->latestCurrSeqNo();

    EL_EventLogDBbase::destroyInstance();
    QVERIFY(insertLive(makeEvent(5)));
    DbSignalLog held(db());
    CommitWaiter waiter;
    for (const EventData &event : events) {
        QVERIFY(insertHeld(event));
        waiter.waitFor(QString::number(event.seqNo));
    }
    QVERIFY(held.log.isEmpty());
    QVERIFY(waiter.log.isEmpty());

    QVERIFY(db()->commitHeld());

    QCOMPARE(held.log, oneByOne.log);
    QCOMPARE(waiter.log.size(), events.size());
    QVERIFY(waiter.log.filter(QStringLiteral("refused")).isEmpty());
    QCOMPARE(storedSeqNos(), rows);
    QCOMPARE(unrestoredCount(), unrestored);
    QCOMPARE(db()->latestCurrSeqNo(), latest);
    // Nothing is held any more: the next waiter runs at once.
    waiter.waitFor(QStringLiteral("later"));
    QCOMPARE(waiter.log.last(), QStringLiteral("later stored"));
}

// A commit refused stores none of the held events, tells no listener of
// them, leaves the window where it was and tells each waiter.
void TestEventLogDb::held_refusedCommitStoresNone()
{
    QVERIFY(insertLive(makeEvent(12)));
    refuseCommitOf(14);
    DbSignalLog signalLog(db());
    CommitWaiter waiter;
    MessageCapture capture;

    holdEach({13, 14}, waiter);
    // Held events move the window only once they are stored.
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(12));

    QVERIFY(!db()->commitHeld());

    QCOMPARE(waiter.log, (QStringList{"13 refused", "14 refused"}));
    QVERIFY(signalLog.log.isEmpty());
    QCOMPARE(storedSeqNos(), QVector<qint64>{12});
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(12));
    QVERIFY(capture.contains(QStringLiteral("2 live events not stored")));
    // No transaction was left open: the next event is stored and counted.
    QVERIFY(insertLive(makeEvent(15)));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{12, 15}));
    QCOMPARE(signalLog.bounds(), QStringLiteral("L15"));
}

// A held event the database refuses is refused alone, with whatever it had
// changed before the refusal: the marks of a restoral. The others stay held
// and are stored.
void TestEventLogDb::held_refusedEventLeavesTheOthers_data()
{
    QTest::addColumn<EventData>("refused");
    QTest::newRow("an event refused at its insert") << makeEvent(14);
    QTest::newRow("a restoral refused after its marks")
        << restoral(14, EventLog::CategoryFault, EventLog::CategoryNone);
}

void TestEventLogDb::held_refusedEventLeavesTheOthers()
{
    QFETCH(EventData, refused);
    QVERIFY(insertLive(makeEvent(12)));
    const qint64 unrestoredBefore = unrestoredCount();
    QSqlQuery trigger;
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON EventLog WHEN NEW.seqNo = 14 BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END")));
    DbSignalLog signalLog(db());

    QVERIFY(insertHeld(makeEvent(13, EventLog::CategoryDisablement)));
    QVERIFY(!insertHeld(refused));
    QVERIFY(insertHeld(makeEvent(15)));
    QVERIFY(db()->commitHeld());

    QCOMPARE(storedSeqNos(), (QVector<qint64>{12, 13, 15}));
    QCOMPARE(unrestoredCount(), unrestoredBefore + 2);
    QCOMPARE(signalLog.categories(),
             (QStringList{"disablements", "settled13", "warnings", "new13", "outstanding", "logUpdated", "logUpdated",
                          "faults", "warnings", "new15", "outstanding", "logUpdated"}));
    QCOMPARE(signalLog.bounds(), QStringLiteral("L13 L15"));
}

// A held event whose number is stored already replaces that row and adds
// none: the log counts its rows right, and evicts only once it is full.
void TestEventLogDb::held_replacedEventsAreCountedOnce()
{
    fill(1, EL_EventLogDBbase::MaxEvents - 2);
    for (int again = 0; again < 3; ++again)
        QVERIFY(insertHeld(
            makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents - 2), EventLog::CategoryFault, quint8(again))));
    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents - 1))));
    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents))));
    QVERIFY(db()->commitHeld());
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents);
    QCOMPARE(storedSeqNos().first(), 1);
    QCOMPARE(EventFixtures::column(
                 QStringLiteral("SELECT node FROM EventLog WHERE seqNo = %1").arg(EL_EventLogDBbase::MaxEvents - 2)),
             QVector<qint64>{2});

    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents + 1))));
    QVERIFY(db()->commitHeld());
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents);
    QCOMPARE(storedSeqNos().first(), 2);
}

// A full log makes room for the events of a read at their commit. When it
// cannot, they stay stored and are acknowledged all the same: the log holds
// rows beyond its limit until the next eviction, which takes them all back.
void TestEventLogDb::held_refusedEvictionKeepsTheEvents()
{
    fill(1, EL_EventLogDBbase::MaxEvents);
    QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents + 1))));
    QSqlQuery trigger;
    QVERIFY(trigger.exec(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON EventLog BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    MessageCapture capture;
    CommitWaiter waiter;

    holdEach({EL_EventLogDBbase::MaxEvents + 2, EL_EventLogDBbase::MaxEvents + 3}, waiter);
    QVERIFY(db()->commitHeld());

    QCOMPARE(waiter.log, (QStringList{"10002 stored", "10003 stored"}));
    QVERIFY(capture.contains(QStringLiteral("stay stored beyond")));
    QCOMPARE(storedSeqNos(), range(2, EL_EventLogDBbase::MaxEvents + 3));
    QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(EL_EventLogDBbase::MaxEvents + 4))));
    QVERIFY(db()->commitHeld());
    QCOMPARE(storedSeqNos(), range(5, EL_EventLogDBbase::MaxEvents + 4));
}

// A fire, a fire's restoral or a fire reset is stored at once, the held
// events before it committed and their waiters told first.
void TestEventLogDb::held_fireIndicationsAreNotHeld_data()
{
    QTest::addColumn<EventData>("event");
    QTest::addColumn<QString>("signalled");
    QTest::newRow("fire") << makeEvent(14, EventLog::CategoryFire) << "fires";
    QTest::newRow("restoral of a fire") << restoral(14, EventLog::CategoryFire, EventLog::CategoryNone) << "fires";
    QTest::newRow("fire reset") << fireReset(14) << "reset14";
}

void TestEventLogDb::held_fireIndicationsAreNotHeld()
{
    QFETCH(EventData, event);
    QFETCH(QString, signalled);
    QVERIFY(insertLive(makeEvent(12)));
    DbSignalLog signalLog(db());
    CommitWaiter waiter;
    QVERIFY(insertHeld(makeEvent(13)));
    waiter.waitFor(QStringLiteral("13"));
    connect(db(), &EL_EventLogDBbase::eventLogUpdated, this, [&] { waiter.log << QStringLiteral("told"); });

    QVERIFY(insertHeld(event));

    QCOMPARE(waiter.log, (QStringList{"told", "13 stored", "told"}));
    QVERIFY(signalLog.log.contains(signalled));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{12, 13, 14}));
    waiter.waitFor(QStringLiteral("later"));
    QCOMPARE(waiter.log.last(), QStringLiteral("later stored"));
}

// The read's first fire is stored at once. The screens draw the fires after
// it once the read is over, so they wait for its commit; the next read's
// first fire is stored at once again.
void TestEventLogDb::held_laterFiresOfAReadWaitForIt()
{
    QVERIFY(insertLive(makeEvent(12)));
    CommitWaiter waiter;
    QVERIFY(insertHeld(makeEvent(13, EventLog::CategoryFire)));
    QVERIFY(!db()->holdsEvents());
    QVERIFY(insertHeld(makeEvent(14, EventLog::CategoryFire)));
    QVERIFY(insertHeld(restoral(15, EventLog::CategoryFire, EventLog::CategoryNone)));
    waiter.waitFor(QStringLiteral("15"));
    QVERIFY(db()->holdsEvents());
    QVERIFY(waiter.log.isEmpty());

    QVERIFY(db()->endRead());
    QCOMPARE(waiter.log, QStringList{QStringLiteral("15 stored")});
    QVERIFY(insertHeld(makeEvent(16, EventLog::CategoryFire)));
    QVERIFY(!db()->holdsEvents());
    QCOMPARE(storedSeqNos(), (QVector<qint64>{12, 13, 14, 15, 16}));
}

// Within the read that holds an event, the controller may send it again, or
// send from behind it what the engine missed: a reset from behind the read's
// second fire ends none of the fires, and asks at once for the copy that
// places it; a held fire sent again is one.
void TestEventLogDb::held_eventsOfTheReadAreSentAgain_data()
{
    QTest::addColumn<EventData>("sentAgain");
    QTest::addColumn<QVector<qint64>>("stored");
    QTest::addColumn<bool>("copyWanted");
    EventData missedReset = fireReset(10);
    missedReset.totalNoEvents = 15;
    missedReset.eventPosTotal = 10;
    QTest::newRow("a reset from behind the held fire") << missedReset << QVector<qint64>{10, 12, 13, 14} << true;
    QTest::newRow("the held fire") << makeEvent(14, EventLog::CategoryFire) << QVector<qint64>{12, 13, 14} << false;
}

void TestEventLogDb::held_eventsOfTheReadAreSentAgain()
{
    QFETCH(EventData, sentAgain);
    QFETCH(QVector<qint64>, stored);
    QFETCH(bool, copyWanted);
    QVERIFY(insertLive(makeEvent(12)));
    DbSignalLog signalLog(db());
    QVERIFY(insertHeld(makeEvent(13, EventLog::CategoryFire)));
    QVERIFY(insertHeld(makeEvent(14, EventLog::CategoryFire)));

    QVERIFY(insertHeld(sentAgain));
    QVERIFY(db()->endRead());

    QCOMPARE(storedSeqNos(), stored);
    QCOMPARE(listedFires(), (QVector<qint64>{13, 14}));
    QCOMPARE(db()->windowFires().size(), 2);
    QVERIFY(db()->isFireStanding());
    QVERIFY(!signalLog.log.contains(QStringLiteral("reset10")));
    QCOMPARE(signalLog.log.contains(QStringLiteral("copyWanted")), copyWanted);
}

// A read of events the controller sends again, from behind the newer ones
// the engine holds or as the engine holds them, is stored in the read's
// transaction and acknowledged in one hand-over at the read's end, each
// event stored by then and none before: a resend of the whole log went a
// commit and a hand-over an event ahead of the live fire behind it.
void TestEventLogDb::held_eventsSentAgainAreAcknowledgedTogether_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QVector<qint64>>("stored");
    QVector<qint64> held;
    for (qint64 seqNo = 100; seqNo < 110; ++seqNo)
        held << seqNo;
    QTest::newRow("sent from behind") << 50 << QVector<qint64>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59} + held;
    QTest::newRow("held already") << 100 << held;
}

void TestEventLogDb::held_eventsSentAgainAreAcknowledgedTogether()
{
    QFETCH(int, first);
    QFETCH(QVector<qint64>, stored);
    QVERIFY(insertStep(QStringLiteral("live fault 100-109")));
    QSignalSpy handedOver(db(), &EL_EventLogDBbase::acknowledgementsHandedOver);
    QStringList acknowledged;
    QStringList expected;
    for (int number = first; number < first + 10; ++number) {
        EventData event = makeEvent(EventLog::SeqNum_t(number));
        // Events after it in the controller's log: the newest is 109.
        event.eventPosTotal = quint16(number - first);
        event.totalNoEvents = quint16(110 - first);
        QVERIFY(db()->insertData(&event, true, EL_EventLogDBbase::Commit::Held, [&acknowledged, number] {
            acknowledged << QStringLiteral("%1 %2").arg(number).arg(
                storedSeqNos().contains(number) ? QStringLiteral("stored") : QStringLiteral("lacking"));
        }));
        expected << QStringLiteral("%1 stored").arg(number);
    }
    QCOMPARE(acknowledged, QStringList());
    QCOMPARE(handedOver.count(), 0);

    QVERIFY(db()->endRead());

    QCOMPARE(acknowledged, expected);
    QCOMPARE(handedOver.count(), 1);
    QCOMPARE(storedSeqNos(), stored);
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(109));
}

// A fire with events after it in the controller's log may be ended by one
// sent with it, as when the controller sends its latest events again: the
// screens hear of it at the read's end, and nothing of it when a reset in
// the read ended it (the fires never changed). The newest fire is told at
// once.
void TestEventLogDb::held_fireWithEventsAfterItIsToldAtTheReadsEnd_data()
{
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QList<bool>>("toldInTheRead");
    QTest::addColumn<QList<bool>>("told");
    QTest::addColumn<int>("firesChanged");
    QTest::newRow("the reset that ended it, sent with it")
        << QStringList{"read fire 10 log=0/2", "read reset 11 log=1/2"} << QList<bool>{} << QList<bool>{} << 0;
    QTest::newRow("a fault after it") << QStringList{"read fire 10 log=0/2", "read fault 11 log=1/2"} << QList<bool>{}
                                      << QList<bool>{true} << 1;
    QTest::newRow("the newest fire") << QStringList{"read fault 9 log=0/2", "read fire 10 log=1/2"} << QList<bool>{true}
                                     << QList<bool>{true} << 1;
}

void TestEventLogDb::held_fireWithEventsAfterItIsToldAtTheReadsEnd()
{
    QFETCH(QStringList, read);
    QFETCH(QList<bool>, told);
    QFETCH(int, firesChanged);
    QSignalSpy changes(db(), &EL_EventLogDBbase::windowFiresChanged);
    for (const QString &step : read)
        QVERIFY2(insertStep(step), qPrintable(step));
    QTEST(m_standing, "toldInTheRead");

    QVERIFY(db()->endRead());
    QCOMPARE(m_standing, told);
    QCOMPARE(changes.count(), firesChanged);
    QCOMPARE(db()->isFireStanding(), !told.isEmpty());
}

// A missed fire sent again right behind the live events of its own read,
// none of them a fire: its place is before them, and it stands at once.
void TestEventLogDb::held_fireSentAgainBehindTheReadsEventsIsPlaced()
{
    for (const QString &step : QStringList{"live reset 10", "read fault 12", "read fault 13", "read fire 11 log=0/3"})
        QVERIFY2(insertStep(step), qPrintable(step));
    QVERIFY(db()->endRead());

    QCOMPARE(listedFires(), QVector<qint64>{11});
    QVERIFY(db()->isFireStanding());
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(13));
}

// A missed reset, then the missed fire after it, sent again right behind a
// live fault of their read: once the read has brought every event after the
// reset, it ends the fire before it and restores the rows before it, and the
// fault stays outstanding. Were one missing still, the reset waits for it or
// the copy: it might be a fire that stands. A fire stands throughout.
void TestEventLogDb::held_resetSentAgainBehindTheReadsEventsIsPlaced_data()
{
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QVector<qint64>>("listed");
    QTest::addColumn<QVector<qint64>>("rowsRestored");
    QTest::newRow("every event after it")
        << QStringList{"read fault 14", "read reset 12 log=0/3", "read fire 13 log=1/3"} << QVector<qint64>{13}
        << QVector<qint64>{101, 111, 120, 130, 140};
    QTest::newRow("a fault after the fire missing")
        << QStringList{"read fault 15", "read reset 12 log=0/4", "read fire 13 log=1/4"} << QVector<qint64>{11}
        << QVector<qint64>{100, 110, 120, 130, 150};
}

void TestEventLogDb::held_resetSentAgainBehindTheReadsEventsIsPlaced()
{
    QFETCH(QStringList, read);
    QVERIFY(insertStep(QStringLiteral("live reset 10")));
    DbSignalLog signalLog(db());
    for (const QString &step : QStringList{"live fire 11"} + read)
        QVERIFY2(insertStep(step), qPrintable(step));
    QVERIFY(db()->endRead());

    QTEST(listedFires(), "listed");
    QCOMPARE(m_standing, QList<bool>{true});
    QTEST(EventFixtures::column(QStringLiteral("SELECT seqNo * 10 + restoredEventStatus FROM EventLog ORDER BY seqNo")),
          "rowsRestored");
    QVERIFY(!signalLog.log.contains(QStringLiteral("clearOnReset")));
}

// A missed fire sent again from behind more events than the log keeps rows
// for keeps its own row until its place comes: the list names it.
void TestEventLogDb::held_fireSentAgainBehindMoreThanTheLogKeepsKeepsItsRow()
{
    for (const QString &step : QStringList{"live reset 10", "live fire 11", "live fault 10020 1 log=10020/10021",
                                           "read fire 12 1 log=12/10021", "read fault 13-10019 1 log=13/10021"})
        QVERIFY2(insertStep(step), qPrintable(step));
    QVERIFY(db()->endRead());

    QCOMPARE(listedFires(), (QVector<qint64>{11, 12}));
    QCOMPARE(rowCount(), EL_EventLogDBbase::MaxEvents + 2);
}

void TestEventLogDb::held_eventsSentAgainBeyondTheLogsRowsWriteNone_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<QStringList>("sentAgain");
    QTest::addColumn<QVector<qint64>>("rows");
    QTest::addColumn<qint64>("writes");

    constexpr int Full = EL_EventLogDBbase::MaxEvents;
    const QVector<qint64> newest = range(12, Full + 11);
    QTest::newRow("further back than the rows")
        << 1 << QStringList{"read fault 1-11 1 log=1/10011"} << newest << qint64(0);
    QTest::newRow("up into the rows") << 1 << QStringList{"read fault 5-30 1 log=5/10011"} << newest << qint64(0);
    QTest::newRow("the rows alone") << 1 << QStringList{"read fault 12-40 1 log=12/10011"} << newest << qint64(0);
    QTest::newRow("a fire keeps its row")
        << 1 << QStringList{"read fire 3 1 log=3/10011"} << QVector<qint64>{3} + newest << qint64(1);
    QTest::newRow("behind a live event of the read")
        << 1 << QStringList{"read fault 10012-10013", "read fault 5-6 1 log=5/10013"} << range(14, Full + 13)
        << qint64(2 + 2);
    QTest::newRow("through the wrap") << 65536 - 25 << QStringList{"read fault 65511-65520 1 log=1/10011"}
                                      << range(0, Full - 15) + range(65536 - 14, 65535) << qint64(0);
}

// Events sent again from further back than the rows the log keeps leave the
// table as its trim would, and write no row of theirs: a resend of the whole
// log wrote and deleted 60,000 of them ahead of a live fire. Those whose
// rows it holds are read, not written; a fire keeps its row; the trim counts
// back from the read's newest live event.
void TestEventLogDb::held_eventsSentAgainBeyondTheLogsRowsWriteNone()
{
    QFETCH(int, first);
    QFETCH(QStringList, sentAgain);
    // A full log, Full + 11 events from 'first' on, the newest live: the
    // eleven oldest are trimmed.
    const int last = first + EL_EventLogDBbase::MaxEvents + 9;
    QVERIFY(insertStep(QStringLiteral("live fault %1").arg((last + 1) % 65536)));
    fillFaults(first, std::min(last, 65535));
    if (last > 65535)
        fillFaults(0, last - 65536);
    const auto writes = [] { return EventFixtures::column(QStringLiteral("SELECT total_changes()")).value(0, -1); };
    const qint64 before = writes();

    for (const QString &step : sentAgain)
        QVERIFY2(insertStep(step), qPrintable(step));
    QVERIFY(db()->endRead());

    QTEST(storedSeqNos(), "rows");
    QTEST(writes() - before, "writes");
}

// A fire into a full log keeps the newest rows with the events held before
// it, and leaves nothing held.
void TestEventLogDb::held_fireIntoAFullLog()
{
    constexpr int Full = EL_EventLogDBbase::MaxEvents;
    fill(1, Full);
    QVERIFY(insertLive(makeEvent(EventLog::SeqNum_t(Full + 1))));
    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(Full + 2))));
    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(Full + 3))));

    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(Full + 4), EventLog::CategoryFire)));

    // The fire stands: the log keeps its full number of others beside it.
    QVERIFY(!db()->holdsEvents());
    QCOMPARE(storedSeqNos(), range(4, Full + 4));
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(Full + 4));
    QVERIFY(insertHeld(makeEvent(EventLog::SeqNum_t(Full + 5))));
    QVERIFY(db()->commitHeld());
    QCOMPARE(storedSeqNos(), range(5, Full + 5));
}

// A fire does not share the fate of the held events before it: when their
// commit is refused, it is stored all the same, and they are not.
void TestEventLogDb::held_fireStoredWhenTheReadIsRefused()
{
    QVERIFY(insertLive(makeEvent(12)));
    refuseCommitOf(14);
    DbSignalLog signalLog(db());
    CommitWaiter waiter;
    MessageCapture capture;
    holdEach({13, 14}, waiter);

    QVERIFY(insertHeld(makeEvent(15, EventLog::CategoryFire)));
    waiter.waitFor(QStringLiteral("15"));

    QCOMPARE(waiter.log, (QStringList{"13 refused", "14 refused", "15 stored"}));
    QCOMPARE(storedSeqNos(), (QVector<qint64>{12, 15}));
    QCOMPARE(signalLog.categories(), (QStringList{"fires", "warnings", "new15", "outstanding", "logUpdated"}));
    QCOMPARE(db()->latestCurrSeqNo(), EventLog::SeqNum_t(15));
    QVERIFY(!db()->holdsEvents());
    QVERIFY(capture.contains(QStringLiteral("2 live events not stored")));
}

// Any other write commits the held events first, so it acts on them as
// stored and cannot share, or lose, their transaction.
void TestEventLogDb::held_otherWritesCommitFirst_data()
{
    QTest::addColumn<int>("writer");
    QTest::newRow("statement") << 0;
    QTest::newRow("table cleared") << 1;
    QTest::newRow("a copy ended") << 2;
    QTest::newRow("live event at once") << 3;
    QTest::newRow("close") << 4;
}

void TestEventLogDb::held_otherWritesCommitFirst()
{
    QFETCH(int, writer);
    const std::function<void()> writers[] = {
        [] { QVERIFY(db()->execStatement(QStringLiteral("UPDATE EventLog SET acceptStatus = 1"))); },
        [] { QVERIFY(db()->clearTable(QStringLiteral("EventLog"))); },
        [] { QVERIFY(storeCopyOf({makeEvent(20)})); },
        [] { QVERIFY(insertLive(makeEvent(14))); },
        [] { db()->close(); },
    };
    QVERIFY(insertLive(makeEvent(12)));
    CommitWaiter waiter;
    QVERIFY(insertHeld(makeEvent(13)));
    waiter.waitFor(QStringLiteral("13"));
    connect(db(), &EL_EventLogDBbase::eventLogUpdated, this, [&] { waiter.log << QStringLiteral("told"); });

    writers[writer]();

    QCOMPARE(waiter.log.mid(0, 2), (QStringList{"told", "13 stored"}));
}

void TestEventLogDb::clearTable()
{
    QVERIFY(insertLive(makeEvent(5)));
    QVERIFY(insertLive(makeEvent(6)));
    MessageCapture capture;

    QVERIFY(!db()->clearTable(QStringLiteral("EventLog; DROP TABLE EventLog")));
    QVERIFY(!db()->clearTable(QStringLiteral("NoSuchTable")));
    QVERIFY(capture.contains(QStringLiteral("Database failure : ")));
    QCOMPARE(rowCount(), 2);

    QVERIFY(db()->clearTable(QStringLiteral("EventLog")));
    QCOMPARE(rowCount(), 0);
    QVERIFY(insertLive(makeEvent(7)));
    QCOMPARE(rowCount(), 1);
}

void TestEventLogDb::leftoverFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    QTest::newRow("an old log") << true << QByteArray("SQLite format 3") << "Failed to load database file";
    QTest::newRow("an empty file") << true << QByteArray() << "";
    QTest::newRow("no file") << false << QByteArray() << "Database file doesn't exist";
}

void TestEventLogDb::leftoverFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    if (exists) {
        QFile file(QStringLiteral("eventlog.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    EL_EventLogDBbase::destroyInstance();
    MessageCapture capture;

    QVERIFY(db());

    QVERIFY(!QFile::exists(QStringLiteral("eventlog.db")));
    if (!message.isEmpty())
        QVERIFY(capture.contains(message));
    QCOMPARE(rowCount(), 0);
    QVERIFY(QDir::setCurrent(previous));
}

QTEST_GUILESS_MAIN(TestEventLogDb)
#include "tst_eventlogdb.moc"
