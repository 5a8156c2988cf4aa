#include "FullEventLog.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/SqliteStatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>
#include <sqlite3.h>

namespace {

using FullEventLog::siteEvent;
constexpr int LogSize = FullEventLog::Size;

// Filling an empty log: live events as the controller reports them while a
// site runs (live 1), or the backlog a historic synchronisation stores
// after a reconnection (live 0).
void BM_InsertIntoEmptyLog(benchmark::State &state)
{
    const bool live = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        EL_EventLogDBbase *db = FullEventLog::empty();
        state.ResumeTiming();
        for (int i = 1; i <= LogSize; ++i) {
            const EventLog::EventData event = siteEvent(i);
            benchmark::DoNotOptimize(db->insertData(&event, live));
        }
    }
    state.SetItemsProcessed(state.iterations() * LogSize);
}
BENCHMARK(BM_InsertIntoEmptyLog)->ArgName("live")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Live events as the link hands them over: the events of one read (at most
// the link's backlog of 256 packets) held in one transaction and committed
// together.
void BM_InsertHeldIntoEmptyLog(benchmark::State &state)
{
    const int perRead = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        EL_EventLogDBbase *db = FullEventLog::empty();
        state.ResumeTiming();
        for (int i = 1; i <= LogSize; ++i) {
            const EventLog::EventData event = siteEvent(i);
            benchmark::DoNotOptimize(db->insertData(&event, true, EL_EventLogDBbase::Commit::Held));
            if (i % perRead == 0)
                db->commitHeld();
        }
        db->commitHeld();
    }
    state.SetItemsProcessed(state.iterations() * LogSize);
}
BENCHMARK(BM_InsertHeldIntoEmptyLog)->ArgName("perRead")->Arg(16)->Arg(256)->Unit(benchmark::kMillisecond);

// The references for the rows above: the same rows inserted into the same
// table with the same indices, on a connection of their own, with nothing of
// the log around them (no window, no restorals, no trim, no signals), in one
// transaction (1) or one transaction each (0). The first goes through the
// driver, the second is SQLite's own interface with the statements prepared
// once, the least any store of these rows can do.
void BM_PlainSqlReference(benchmark::State &state)
{
    const bool oneTransaction = state.range(0) != 0;
    const QString connection = QStringLiteral("plain");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        for (const QString &statement :
             {EventLogTable::createStatement(), EventLogTable::indexStatement(), EventLogTable::timeIndexStatement()})
            QSqlQuery(db).exec(statement);
        QSqlQuery insert(db);
        insert.prepare(EventLogTable::insertStatement());
        for (auto _ : state) {
            state.PauseTiming();
            QSqlQuery(db).exec(QStringLiteral("DELETE FROM EventLog"));
            state.ResumeTiming();
            if (oneTransaction)
                db.transaction();
            for (int i = 1; i <= LogSize; ++i) {
                if (!oneTransaction)
                    db.transaction();
                EventLogTable::bindEvent(insert, siteEvent(i));
                benchmark::DoNotOptimize(insert.exec());
                if (!oneTransaction)
                    db.commit();
            }
            if (oneTransaction)
                db.commit();
        }
        insert = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    state.SetItemsProcessed(state.iterations() * LogSize);
}
BENCHMARK(BM_PlainSqlReference)->ArgName("oneTransaction")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The log's table, indices and statements on a raw connection of its own.
class RawSqliteLog final
{
public:
    RawSqliteLog()
    {
        sqlite3_open(":memory:", &m_db);
        for (const QString &statement :
             {EventLogTable::createStatement(), EventLogTable::indexStatement(), EventLogTable::timeIndexStatement()})
            sqlite3_exec(m_db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
        insert = SqliteStatement(m_db, EventLogTable::insertStatement());
        m_evict = SqliteStatement(m_db, QStringLiteral("DELETE FROM EventLog WHERE seqNo BETWEEN ? AND ?"));
        begin = SqliteStatement(m_db, QStringLiteral("BEGIN"));
        commit = SqliteStatement(m_db, QStringLiteral("COMMIT"));
    }
    ~RawSqliteLog()
    {
        for (SqliteStatement *statement : {&insert, &m_evict, &begin, &commit})
            *statement = SqliteStatement();
        sqlite3_close(m_db);
    }
    RawSqliteLog(const RawSqliteLog &) = delete;
    RawSqliteLog &operator=(const RawSqliteLog &) = delete;

    void exec(const char *statement) { sqlite3_exec(m_db, statement, nullptr, nullptr, nullptr); }
    qint64 rows()
    {
        qint64 count = -1;
        SqliteStatement(m_db, QStringLiteral("SELECT COUNT(*) FROM EventLog")).run([&](qint64 value) {
            count = value;
        });
        return count;
    }
    bool insertEvent(int index)
    {
        EventLogTable::bindEvent(insert, siteEvent(index));
        return insert.run();
    }
    // Deletes the rows numbered first..last, known to be the oldest, in one
    // range of the key, or two when they run through the wrap past 65535.
    bool evict(EventLog::SeqNum_t first, EventLog::SeqNum_t last)
    {
        if (first > last)
            return evictRange(first, 65535) && evictRange(0, last);
        return evictRange(first, last);
    }

    SqliteStatement insert;
    SqliteStatement begin;
    SqliteStatement commit;

private:
    bool evictRange(qint64 first, qint64 last)
    {
        m_evict.bind(0, first);
        m_evict.bind(1, last);
        return m_evict.run();
    }

    sqlite3 *m_db = nullptr;
    SqliteStatement m_evict;
};

void BM_RawSqliteReference(benchmark::State &state)
{
    const bool oneTransaction = state.range(0) != 0;
    RawSqliteLog db;
    for (auto _ : state) {
        state.PauseTiming();
        db.exec("DELETE FROM EventLog");
        state.ResumeTiming();
        if (oneTransaction)
            db.begin.run();
        for (int i = 1; i <= LogSize; ++i) {
            if (!oneTransaction)
                db.begin.run();
            benchmark::DoNotOptimize(db.insertEvent(i));
            if (!oneTransaction)
                db.commit.run();
        }
        if (oneTransaction)
            db.commit.run();
    }
    state.SetItemsProcessed(state.iterations() * LogSize);
}
BENCHMARK(BM_RawSqliteReference)->ArgName("oneTransaction")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The reference for a burst into a full log, read by read as the log gets
// it: the rows of a read inserted and as many of the oldest deleted by
// their numbers, known beforehand, with one statement, in one transaction;
// the least any log that keeps its size can do.
void BM_RawSqliteFullLogReference(benchmark::State &state)
{
    constexpr int PerRead = 256;
    RawSqliteLog db;
    db.begin.run();
    for (int i = 1; i <= LogSize; ++i)
        db.insertEvent(i);
    db.commit.run();
    int next = LogSize + 1;
    for (auto _ : state) {
        for (int done = 0; done < LogSize; done += PerRead) {
            const int events = std::min(PerRead, LogSize - done);
            db.begin.run();
            for (int i = 0; i < events; ++i)
                benchmark::DoNotOptimize(db.insertEvent(next + i));
            benchmark::DoNotOptimize(
                db.evict(EventLog::SeqNum_t(next - LogSize), EventLog::SeqNum_t(next + events - 1 - LogSize)));
            db.commit.run();
            next += events;
        }
    }
    // A reference that kept more rows, or fewer, would not be one.
    if (db.rows() != LogSize)
        state.SkipWithError("the reference's log does not keep its size");
    state.SetItemsProcessed(state.iterations() * LogSize);
}
BENCHMARK(BM_RawSqliteFullLogReference)->Unit(benchmark::kMillisecond);

// A burst into a full log: every insert evicts the oldest event. Each event
// committed on its own (perRead 1), or held as the link hands them over.
void BM_InsertBurstIntoFullLog(benchmark::State &state)
{
    const int perRead = int(state.range(0));
    const auto commit = perRead > 1 ? EL_EventLogDBbase::Commit::Held : EL_EventLogDBbase::Commit::AtOnce;
    EL_EventLogDBbase *db = FullEventLog::full();
    int next = LogSize + 1;
    for (auto _ : state) {
        for (int i = 1; i <= LogSize; ++i) {
            const EventLog::EventData event = siteEvent(next++);
            benchmark::DoNotOptimize(db->insertData(&event, true, commit));
            if (i % perRead == 0)
                db->commitHeld();
        }
        db->commitHeld();
    }
    state.SetItemsProcessed(state.iterations() * LogSize);
}
BENCHMARK(BM_InsertBurstIntoFullLog)->ArgName("perRead")->Arg(1)->Arg(256)->Unit(benchmark::kMillisecond);

// A detector that goes into fire again and again until thousands of its
// fires stand, then is restored as often: each restoral finds the point's
// fires not yet restored without passing over those that are.
void BM_RestoralsOfAPointInFire(benchmark::State &state)
{
    const int fires = int(state.range(0));
    const auto pointEvent = [](int index, bool restoral) {
        EventLog::EventData event = siteEvent(index);
        event.node = 1;
        event.pointNum = 1;
        event.eventCat = restoral ? quint8(EventLog::CategoryFire << 4) : quint8(EventLog::CategoryFire);
        event.statusBits = restoral ? 1 : 0;
        return event;
    };
    for (auto _ : state) {
        state.PauseTiming();
        EL_EventLogDBbase *db = FullEventLog::empty();
        for (int i = 1; i <= fires; ++i) {
            const EventLog::EventData fire = pointEvent(i, false);
            db->insertData(&fire, true);
        }
        state.ResumeTiming();
        for (int i = fires + 1; i <= 2 * fires; ++i) {
            const EventLog::EventData restoral = pointEvent(i, true);
            benchmark::DoNotOptimize(db->insertData(&restoral, true));
        }
    }
    state.SetItemsProcessed(state.iterations() * fires);
}
BENCHMARK(BM_RestoralsOfAPointInFire)->ArgName("fires")->Arg(8000)->Unit(benchmark::kMillisecond);

// The user's acceptance of an event while thousands of fires stand: the
// acceptance names no point, and finds the rows by the event's number.
void BM_AcceptWhileFiresStand(benchmark::State &state)
{
    const int fires = int(state.range(0));
    EL_EventLogDBbase *db = FullEventLog::empty();
    for (int i = 1; i <= fires; ++i) {
        EventLog::EventData fire = siteEvent(i);
        fire.eventCat = EventLog::CategoryFire;
        db->insertData(&fire, true);
    }
    int next = 0;
    for (auto _ : state) {
        EventLog::EventData accepted = siteEvent(1 + next++ % fires);
        accepted.acceptStatus = 2;
        benchmark::DoNotOptimize(db->markAccepted(accepted));
    }
}
BENCHMARK(BM_AcceptWhileFiresStand)->ArgName("fires")->Arg(30000)->Unit(benchmark::kMicrosecond);

// The end of a copy of the controller's log, on the screen thread: a full
// log (live 1: some live events came since the copy was asked for) takes a
// copy of 'copied' events, their newest 10,000 kept, and settles the window.
// Only the copy's end is timed: a live fire that comes then waits for it.
void BM_SettleCopy(benchmark::State &state)
{
    const int copied = int(state.range(0));
    const bool liveSince = state.range(1) != 0;
    EL_EventLogDBbase *db = FullEventLog::full();
    int next = LogSize + 1;
    for (auto _ : state) {
        state.PauseTiming();
        db->beginHistoricCopy();
        const int first = next - LogSize;
        for (int i = first; i < first + copied; ++i) {
            const EventLog::EventData event = siteEvent(i);
            db->insertData(&event, false);
            if (liveSince && i % 1000 == 0) {
                const EventLog::EventData live = siteEvent(next++);
                db->insertData(&live, true);
            }
        }
        state.ResumeTiming();
        db->endHistoricCopy();
    }
}
BENCHMARK(BM_SettleCopy)
    ->ArgNames({"copied", "live"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond);

// The list queries of the event-log screens over a full log: one page of
// three rows, or the count that sizes the list.
template <typename Query> void runQuery(benchmark::State &state, Query query)
{
    FullEventLog::full();
    QSqlQuery sql;
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(sql));
        while (sql.next())
            benchmark::DoNotOptimize(sql.value(0));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CategoryPage(benchmark::State &state)
{
    runQuery(state,
             [](QSqlQuery &sql) { return EventLogQueries::categoryEvents(sql, 0x118, 3000, false, false, 255); });
}
BENCHMARK(BM_CategoryPage)->Unit(benchmark::kMicrosecond);

void BM_CategoryCount(benchmark::State &state)
{
    runQuery(state, [](QSqlQuery &sql) { return EventLogQueries::categoryEvents(sql, 0x118, -1, true, true, 255); });
}
BENCHMARK(BM_CategoryCount)->Unit(benchmark::kMicrosecond);

void BM_DateTimePage(benchmark::State &state)
{
    const QDateTime from(QDate(2024, 1, 2), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2024, 1, 5), QTime(0, 0), Qt::UTC);
    runQuery(state, [&](QSqlQuery &sql) { return EventLogQueries::countEvents(sql, from, to, 300, false); });
}
BENCHMARK(BM_DateTimePage)->Unit(benchmark::kMicrosecond);

void BM_FaultsPage(benchmark::State &state)
{
    runQuery(state, [](QSqlQuery &sql) { return EventLogQueries::selectFilteredEvents(sql, 2, false, 255, 30); });
}
BENCHMARK(BM_FaultsPage)->Unit(benchmark::kMicrosecond);

void BM_FaultsCount(benchmark::State &state)
{
    runQuery(state, [](QSqlQuery &sql) { return EventLogQueries::countFilteredEvents(sql, 1, false, 7); });
}
BENCHMARK(BM_FaultsCount)->Unit(benchmark::kMicrosecond);

void BM_OutstandingWarnings(benchmark::State &state)
{
    QString text;
    EventLogQueries::outstandingEventsSql(false, false, &text, 0, 255);
    runQuery(state, [&](QSqlQuery &sql) { return sql.exec(text); });
}
BENCHMARK(BM_OutstandingWarnings)->Unit(benchmark::kMicrosecond);

// The lists over a log of 65,537 standing fires of panel 1, the numbers a lap
// round, one a minute or all in one second (the ties the numbers break):
// a page of three cards at the front, the middle and the end, and the count.
void fillStandingFires(bool oneSecond)
{
    constexpr int Fires = 65537;
    static std::optional<bool> written;
    if (written == oneSecond)
        return;
    written = oneSecond;
    EL_EventLogDBbase *log = FullEventLog::empty();
    for (int i = 1; i <= Fires; ++i) {
        EventLog::EventData event = siteEvent(i);
        event.seqNo = EventLog::SeqNum_t(i);
        event.eventCat = EventLog::CategoryFire;
        event.node = 1;
        event.channel = quint8(i >> 16);
        event.statusBits = 0;
        if (oneSecond)
            event.timeAndDate = FullEventLog::PanelStart;
        log->insertData(&event, true);
    }
}

constexpr quint16 FireCategory = 1 << EventLog::CategoryFire;

void BM_StandingFiresPage(benchmark::State &state)
{
    fillStandingFires(state.range(1) != 0);
    const int offset = int(state.range(0));
    QSqlQuery sql;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventLogQueries::categoryEvents(sql, FireCategory, offset, false, false, 255));
        while (sql.next())
            benchmark::DoNotOptimize(sql.value(0));
    }
}
BENCHMARK(BM_StandingFiresPage)
    ->ArgNames({"offset", "oneSecond"})
    ->ArgsProduct({{0, 32768, 65534}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_StandingFiresCount(benchmark::State &state)
{
    fillStandingFires(state.range(0) != 0);
    QSqlQuery sql;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventLogQueries::categoryEvents(sql, FireCategory, -1, false, true, 255));
        while (sql.next())
            benchmark::DoNotOptimize(sql.value(0));
    }
}
BENCHMARK(BM_StandingFiresCount)->ArgName("oneSecond")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The count that first follows a change of the log, which finds the fires a
// lap back again.
void BM_StandingFiresCountAfterAChange(benchmark::State &state)
{
    fillStandingFires(false);
    QSqlQuery sql;
    for (auto _ : state) {
        state.PauseTiming();
        EL_EventLogDBbase::instance()->execStatement(
            QStringLiteral("UPDATE EventLog SET acceptStatus = 3 WHERE seqNo = 5"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(EventLogQueries::categoryEvents(sql, FireCategory, -1, false, true, 255));
        while (sql.next())
            benchmark::DoNotOptimize(sql.value(0));
    }
}
BENCHMARK(BM_StandingFiresCountAfterAChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    EL_EventLogDBbase::destroyInstance();
    return 0;
}
