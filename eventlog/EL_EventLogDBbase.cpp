#include "eventlog/EL_EventLogDBbase.h"

#include "core/TeskGlobalConfig.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/SqlTransaction.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>

#include <cstdio>
#include <limits>
#include <optional>
#include <sqlite3.h>

using EventLog::EventData;
using EventLog::LogWindow;
using EventLog::SeqNum_t;

namespace {

const char leftoverFileName[] = "eventlog.db";

QString sql(const char *text)
{
    return QString::fromLatin1(text).arg(QLatin1String(EventLogTable::name));
}

// Runs a delete of the trim: how many rows went, -1 on failure.
int runTrim(SqliteStatement &statement)
{
    if (!statement.run()) {
        qWarning() << "EL_EventLogDBbase::trim" << statement.errorText();
        return -1;
    }
    return statement.changes();
}

// Deletes the 'count' lowest rows numbered above 'after' and up to 'upTo',
// all of them when there are fewer, with the log's range delete.
int deleteLowest(SqliteStatement &rangeDelete, qint64 after, qint64 upTo, int count)
{
    rangeDelete.bind(0, after);
    rangeDelete.bind(1, upTo);
    rangeDelete.bind(2, count);
    return runTrim(rangeDelete);
}

} // namespace

EL_EventLogDBbase::EL_EventLogDBbase()
{
    qRegisterMetaType<EventLog::SeqNum_t>("EventLog::SeqNum_t");
    qRegisterMetaType<const EventLog::EventData *>("const EventLog::EventData*");
    if (!open())
        return;
    removeLeftoverFile();
    sqlite3 *handle = SqliteStatement::handleOf(m_db);
    const QString windowFiresTable = QLatin1String(EventLogTable::windowFiresName);
    const QString notKept = QStringLiteral("seqNo NOT IN (SELECT seqNo FROM %1)").arg(windowFiresTable);
    m_insertNew = SqliteStatement(handle, EventLogTable::insertNewStatement());
    m_replace = SqliteStatement(handle, EventLogTable::insertStatement());
    m_restore = SqliteStatement(
        handle, sql("UPDATE %1 SET restoredEventStatus = 1 WHERE packedKey = ? AND restoredEventStatus = 0"));
    m_restoreAll = SqliteStatement(handle, sql("UPDATE %1 SET restoredEventStatus = 1"));
    m_restoreRow = SqliteStatement(handle, sql("UPDATE %1 SET restoredEventStatus = 1 WHERE seqNo = ?"));
    m_deleteRun = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo BETWEEN ? AND ?"));
    // The first numbers above the newest, then the lowest: two range scans
    // of the key, never a sort of the whole table.
    // The window's fires are never among them.
    const QString evictionOrder =
        sql("SELECT seqNo FROM (SELECT seqNo FROM %1 WHERE seqNo > ? AND %2 ORDER BY seqNo LIMIT ?) "
            "UNION ALL SELECT seqNo FROM (SELECT seqNo FROM %1 WHERE seqNo <= ? AND %2 ORDER BY seqNo LIMIT ?) LIMIT ?")
            .arg(notKept);
    // The lowest rows of one range of the key, deleted by range up to the
    // last of them: a list of their numbers would be built in a temporary
    // table, which costs more than the delete.
    m_trim = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo > ?1 AND seqNo <= IFNULL((SELECT seqNo FROM %1 "
                                         "WHERE seqNo > ?1 AND seqNo <= ?2 AND %2 ORDER BY seqNo LIMIT 1 OFFSET ?3 "
                                         "- 1), ?2) AND %2")
                                         .arg(notKept));
    // The same row for one, by two lookups of the key in one statement.
    m_trimOne = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo = COALESCE((SELECT MIN(seqNo) FROM %1 WHERE "
                                            "seqNo > ? AND %2), (SELECT MIN(seqNo) FROM %1 WHERE seqNo <= ? AND %2))")
                                            .arg(notKept));
    m_keepFire = SqliteStatement(handle, QStringLiteral("INSERT OR REPLACE INTO %1 (seqNo, packedKey, eventCode, "
                                                        "timeAndDate, position) VALUES (?, ?, ?, ?, ?)")
                                             .arg(QLatin1String(EventLogTable::windowFiresName)));
    m_forgetFires = SqliteStatement(handle, QStringLiteral("DELETE FROM %1").arg(windowFiresTable));
    m_readRows = SqliteStatement(handle, sql("SELECT seqNo, timeAndDate, packedKey, eventCode, restoredEventStatus "
                                             "FROM %1 WHERE seqNo BETWEEN ? AND ?"));
    m_readKept =
        SqliteStatement(handle, sql("SELECT seqNo, seqNo IN (SELECT seqNo FROM %1) FROM %2").arg(windowFiresTable));
    m_evictions = EventLog::EvictionQueue(handle, QLatin1String(EventLogTable::name), evictionOrder);
    m_insertPrepared = m_insertNew.isPrepared() && m_replace.isPrepared() && m_restore.isPrepared()
                       && m_restoreAll.isPrepared() && m_restoreRow.isPrepared() && m_deleteRun.isPrepared()
                       && m_trim.isPrepared() && m_trimOne.isPrepared() && m_evictions.isPrepared()
                       && m_keepFire.isPrepared() && m_forgetFires.isPrepared() && m_readKept.isPrepared()
                       && m_readRows.isPrepared() && m_transactions.prepare(m_db);
    m_rows = countRows();
    selfTest();
}

EL_EventLogDBbase::HeldEvents::HeldEvents(SqlTransaction::Statements &statements, int rows)
    : transaction(statements, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::holdEvents")
    , rows(rows)
{
}

// Held events go with the database, unstored, and what waits for them is
// dropped: their callers may be gone already.
EL_EventLogDBbase::~EL_EventLogDBbase()
{
    m_held.reset();
    finalizeStatements();
    m_db.close();
    const QString connection = m_db.connectionName();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

bool EL_EventLogDBbase::open()
{
    // The log is the process's only SQLite user. Left on, SQLite counts
    // every allocation it makes (several for each row) under a mutex of its
    // own, for statistics nothing reads; it can be turned off only before
    // the first connection opens.
    [[maybe_unused]] static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    m_db.setDatabaseName(QStringLiteral(":memory:"));
    if (!m_db.open()) {
        qWarning() << "EL_EventLogDBbase::open"
                   << "Database failed to open";
        qWarning() << "EL_EventLogDBbase::open" << m_db.lastError().text();
        return false;
    }
    QSqlQuery query(m_db);
    // The database lives in the process's memory: overwriting what a delete
    // frees protects nothing, and a full log frees rows with every read.
    query.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    if (!query.exec(EventLogTable::createStatement()) || !query.exec(EventLogTable::windowFiresCreateStatement()))
        qWarning() << "EL_EventLogDBbase::setupTable"
                   << " Failed to create table";
    else if (!query.exec(EventLogTable::indexStatement()) || !query.exec(EventLogTable::timeIndexStatement()))
        qWarning() << "EL_EventLogDBbase::setupTable"
                   << " Failed to create index";
    return true;
}

// The log was once kept in this file; a copy left from such a run is stale
// and must not come back as current events.
void EL_EventLogDBbase::removeLeftoverFile()
{
    QFile file(QString::fromLatin1(leftoverFileName));
    if (!file.exists()) {
        qDebug() << "EL_EventLogDBbase::removeLeftoverFile"
                 << "Database file doesn't exist";
        return;
    }
    if (file.size() > 0)
        qWarning() << "EL_EventLogDBbase::removeLeftoverFile"
                   << "Failed to load database file";
    if (!file.remove())
        qWarning() << "EL_EventLogDBbase::removeLeftoverFile"
                   << "cannot delete" << file.fileName();
}

// Proves at start that the driver can create, prepare, bind and count.
void EL_EventLogDBbase::selfTest()
{
    QSqlQuery query(m_db);
    const bool passed =
        query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS testingTable (id INTEGER,key1 INTEGER,key2 INTEGER) "))
        && run(query, QStringLiteral("INSERT OR REPLACE INTO testingTable (id,key1,key2) VALUES (?,?,?)"), {1, 11, 21})
        && query.exec(QStringLiteral("SELECT COUNT(*) FROM testingTable ")) && query.next()
        && query.value(0).toInt() > 0;
    if (!passed)
        qWarning() << "EL_EventLogDBbase::selfTest"
                   << "failed:" << query.lastError().text();
}

void EL_EventLogDBbase::close()
{
    commitHeld();
    std::fputs("EL_EventLogDBbase::close\n", stdout);
    std::fflush(stdout);
    finalizeStatements();
    m_db.close();
}

// The connection cannot close while a statement of its own is prepared on
// it. The log stays usable in name: a closed log refuses every insert, so no
// event is acknowledged as stored.
void EL_EventLogDBbase::finalizeStatements()
{
    for (SqliteStatement *statement : {&m_insertNew, &m_replace, &m_restore, &m_restoreAll, &m_restoreRow, &m_deleteRun,
                                       &m_trim, &m_trimOne, &m_keepFire, &m_forgetFires, &m_readKept, &m_readRows})
        *statement = SqliteStatement();
    m_evictions = EventLog::EvictionQueue();
    m_transactions = SqlTransaction::Statements();
}

void EL_EventLogDBbase::kickOffPersist()
{
}

template <typename Action> void EL_EventLogDBbase::announce(bool held, Action action)
{
    if (!held) {
        action();
        return;
    }
    m_held->actions.push_back([action = std::move(action)](bool committed) {
        if (committed)
            action();
    });
}

bool EL_EventLogDBbase::insertData(const EventData *event, bool live, Commit commit)
{
    if (!event) {
        qWarning() << "EL_EventLogDBbase::insertData"
                   << ": no event";
        return false;
    }
    if (!m_db.isOpen() || !m_insertPrepared) {
        qWarning() << "EL_EventLogDBbase::insertData"
                   << ": Failed to setup query";
        return false;
    }
    if (!live)
        return holdFetched(*event);
    // Sent again, it is stored already and changes nothing: a reset sent
    // again must not end the fires after it.
    const EventLog::WindowEvent seen = windowEventOf(*event);
    if (m_window.isRepeat(seen)) {
        qDebug() << "EL_EventLogDBbase::insertData"
                 << "event" << event->seqNo << "sent again";
        return true;
    }
    // A fire or its restoral joins the held events and commits them with it
    // at once: the events of a read do not pay for a transaction and an
    // eviction of the fire's own.
    const bool firesNow = touchesFireIndications(*event);
    const bool held = commit == Commit::Held && !isFireResetOfThisPanel(*event) && holdEvents();
    if (!held)
        commitHeld();
    const ResetKind reset = resetKindOf(*event);

    // Everything an event changes is stored in one transaction (or a
    // savepoint of the held events' one) and applied to the window and the
    // listeners only once it has been stored: a failed insert changes
    // nothing. A held event that marks no restorals needs no savepoint: a
    // statement that fails leaves nothing of itself behind, and the replace
    // runs only when the insert before it changed nothing. Held events do not
    // evict: the commit makes room for them all at once. A live event is the
    // newest: the eviction counts back from its number.
    const bool restores = reset == ResetKind::Accepted || event->isRestoral();
    std::optional<SqlTransaction> transaction;
    if (!held || restores)
        transaction.emplace(m_transactions,
                            held ? SqlTransaction::Level::Savepoint : SqlTransaction::Level::Transaction,
                            "EL_EventLogDBbase::insertData");
    bool stored = (!transaction || transaction->isBegun()) && markRestored(*event, reset);
    int added = 0;
    if (stored)
        stored = storeRow(*event, &added) && storeWindowFiresOf(seen);
    int trimmed = 0;
    if (stored) {
        m_evictions.noteStored(event->seqNo, added, event->seqNo);
        if (!held)
            trimmed = trim(event->seqNo, m_rows + added, Eviction::OfBurst);
        stored = trimmed >= 0 && (!transaction || transaction->commit());
    }
    if (stored)
        m_rows += added - trimmed;
    if (!stored) {
        m_evictions.forget();
        qWarning() << "EL_EventLogDBbase::insertData"
                   << "event" << event->seqNo << "not stored:" << m_insertNew.errorText();
        // Listeners of the update read the table: it must be as it was.
        if (transaction)
            transaction->rollback();
        countKeptRows();
        announce(held, [this] { emit eventLogUpdated(); });
        if (held && firesNow)
            commitHeld();
        return false;
    }

    if (!held) {
        applyLiveEvent(*event, reset);
        emit eventLogUpdated();
        return true;
    }
    // A fire refused with the others is stored on its own: the warning
    // does not count it.
    m_held->events += firesNow ? 0 : 1;
    m_held->lastSeqNo = event->seqNo;
    announce(true, [this, copy = *event] {
        applyLiveEvent(copy, ResetKind::None);
        emit eventLogUpdated();
    });
    // Refused with the others, the fire is stored again on its own.
    if (firesNow && !commitHeld())
        return insertData(event, live, Commit::AtOnce);
    return true;
}

bool EL_EventLogDBbase::holdEvents()
{
    if (m_held)
        return true;
    auto held = std::make_unique<HeldEvents>(m_transactions, m_rows);
    if (!held->transaction.isBegun())
        return false;
    m_held = std::move(held);
    return true;
}

void EL_EventLogDBbase::afterCommit(std::function<void(bool committed)> action)
{
    if (m_held)
        m_held->actions.push_back(std::move(action));
    else
        action(true);
}

bool EL_EventLogDBbase::commitHeld()
{
    if (!m_held)
        return true;
    // Taken first: what runs after the commit stores at once.
    const std::unique_ptr<HeldEvents> held = std::move(m_held);
    evictForHeld(*held);
    const bool committed = held->transaction.commit();
    if (!committed) {
        qWarning() << "EL_EventLogDBbase::commitHeld" << held->events << "live events not stored";
        m_evictions.forget();
        m_rows = held->rows;
        countKeptRows();
    }
    for (const auto &action : held->actions)
        action(committed);
    return committed;
}

// One delete for the whole read, of the rows furthest back from the newest
// number. Refused, it leaves the events stored: they are acknowledged, and
// the table holds more than MaxEvents rows until the next eviction.
void EL_EventLogDBbase::evictForHeld(const HeldEvents &held)
{
    if (!held.lastSeqNo)
        return;
    const int trimmed = trim(*held.lastSeqNo, m_rows, Eviction::Searched);
    if (trimmed < 0)
        qWarning() << "EL_EventLogDBbase::evictForHeld" << m_rows - MaxEvents << "events stay stored beyond the log's"
                   << MaxEvents << "rows";
    else
        m_rows -= trimmed;
}

bool EL_EventLogDBbase::isFireResetOfThisPanel(const EventData &event) const
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    return event.node == config->getPanelNumber()
           && (event.eventCode == config->getResetEventCode1() || event.eventCode == config->getResetEventCode2());
}

bool EL_EventLogDBbase::touchesFireIndications(const EventData &event) const
{
    return event.category() == EventLog::CategoryFire || event.restoredCategory() == EventLog::CategoryFire
           || isFireResetOfThisPanel(event);
}

EventLog::WindowEvent EL_EventLogDBbase::windowEventOf(const EventData &event) const
{
    using Kind = EventLog::WindowEvent::Kind;
    const Kind kind = isFireResetOfThisPanel(event)                ? Kind::Reset
                      : event.category() == EventLog::CategoryFire ? Kind::Fire
                                                                   : Kind::Other;
    return {event.seqNo, kind, event.node, event.zone, event.eventCode, event.packedKey(), event.timeAndDate};
}

// A reset may restore every stored event only when the log holds every
// event since the window's start; the first reset needs no check. Refused
// or not, it ends the fires before it on the screens.
EL_EventLogDBbase::ResetKind EL_EventLogDBbase::resetKindOf(const EventData &event)
{
    if (!isFireResetOfThisPanel(event))
        return ResetKind::None;
    const SeqNum_t oldest = m_window.oldest();
    const bool mustBeComplete =
        m_resetAccepted && m_window.isOpen() && event.seqNo != m_fireResetSeqNo && event.seqNo != oldest;
    if (!mustBeComplete || m_window.holdsEveryEventBefore(event.seqNo))
        return ResetKind::Accepted;
    qWarning() << "EL_EventLogDBbase::resetKindOf"
               << "fire reset" << event.seqNo << ": the log lacks events since" << oldest;
    return ResetKind::Refused;
}

// The copy keeps what the table could hold of it, and tells the window the
// controller's order.
bool EL_EventLogDBbase::holdFetched(const EventData &event)
{
    if (!m_copy)
        return storeFetchedAlone(event);
    using Kind = EventLog::WindowEvent::Kind;
    const EventLog::WindowEvent seen = windowEventOf(event);
    if (seen.kind == Kind::Reset)
        m_copy->earlierFires.clear();
    m_copy->events.push_back(event);
    m_copy->firesInEvents += seen.kind == Kind::Fire ? 1 : 0;
    // The table keeps MaxEvents others beside the fires since the last reset.
    while (int(m_copy->events.size()) - m_copy->firesInEvents > MaxEvents) {
        if (windowEventOf(m_copy->events.front()).kind == Kind::Fire) {
            m_copy->earlierFires.push_back(m_copy->events.front());
            --m_copy->firesInEvents;
        }
        m_copy->events.pop_front();
    }
    m_window.takeCopied(seen);
    return true;
}

// Nothing tells where a fetched event outside a copy lies in the
// controller's order: it is stored as a copy would store it, and moves
// nothing.
bool EL_EventLogDBbase::storeFetchedAlone(const EventData &event)
{
    commitHeld();
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::insertData");
    StoredRow row;
    bool stored = transaction.isBegun()
                  && readStoredRows(event.seqNo, event.seqNo, [&row](SeqNum_t, const StoredRow &held) { row = held; });
    const int added = row.present ? 0 : 1;
    int trimmed = 0;
    stored = stored && storeCopiedEvent(event, row);
    if (stored) {
        trimmed = trim(m_window.isOpen() ? qint64(m_window.latest()) : -1, m_rows + added, Eviction::Searched);
        stored = trimmed >= 0 && transaction.commit();
    }
    m_evictions.forget();
    if (stored)
        m_rows += added - trimmed;
    emit eventLogUpdated();
    return stored;
}

void EL_EventLogDBbase::beginHistoricCopy()
{
    m_copy.emplace(HeldCopy{});
    m_window.beginCopy();
}

void EL_EventLogDBbase::endHistoricCopy(bool complete)
{
    if (!m_copy)
        return;
    // Held live events are among those since the copy was asked for.
    commitHeld();
    HeldCopy copy = std::move(*m_copy);
    m_copy.reset();
    LogWindow::Changes changes;
    if (complete && !storeCopy(copy)) {
        qWarning() << "EL_EventLogDBbase::endHistoricCopy"
                   << "the copy of the controller's log was not stored; the next one is awaited";
        complete = false;
    }
    if (m_window.endCopy(complete, changes)) {
        // The window's fires as they stand now, in its order.
        keepOnlyFires(m_window.fires());
        if (const std::optional<EventLog::WindowEvent> &reset = m_window.startReset()) {
            m_fireResetSeqNo = reset->seqNo;
            m_resetAccepted = true;
            restoreBeforeWindow();
        }
        emitWindowChanges(changes);
        emitCategoryRefresh();
        emit eventLogUpdated();
        tellFireStanding();
    }
    emit historicCopyEnded();
}

// A restoral in the copy marks the open events of its point restored
// before they are stored, as it would have live; never the live events
// since, which are newer: their rows stay as the engine knew them.
bool EL_EventLogDBbase::storeCopy(HeldCopy &copy)
{
    QHash<quint32, std::vector<EventData *>> open;
    for (EventData &event : copy.events) {
        const quint32 point = event.packedKey();
        std::vector<EventData *> &ofPoint = open[point];
        if (event.isRestoral() && !copy.livePoints.contains(point)) {
            for (EventData *earlier : ofPoint)
                earlier->statusBits |= 0x01;
            ofPoint.clear();
        }
        if (!event.isRestoral())
            ofPoint.push_back(&event);
    }
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::storeCopy");
    if (!transaction.isBegun())
        return false;
    // A copy mostly brings what the table holds already: only what differs
    // is written, so that a live fire waits for as little as may be.
    std::vector<StoredRow> stored(65536);
    if (!readStoredRows(0, 65535, [&stored](SeqNum_t seqNo, const StoredRow &row) { stored[seqNo] = row; }))
        return false;
    std::bitset<65536> kept;
    for (const SeqNum_t seqNo : qAsConst(copy.liveNumbers))
        kept.set(seqNo);
    std::optional<SeqNum_t> newest;
    for (const auto *events : {&copy.earlierFires, &copy.events}) {
        for (const EventData &event : *events) {
            if (events == &copy.events)
                newest = event.seqNo;
            if (copy.liveNumbers.contains(event.seqNo))
                continue;
            kept.set(event.seqNo);
            if (!storeCopiedEvent(event, stored[event.seqNo]))
                return false;
        }
    }
    if (!copy.liveNumbers.isEmpty())
        newest = m_window.latest();
    m_evictions.forget();
    // The fires the copy settles are kept from its trim with those that
    // stand now; the settled window then keeps its own.
    if (!deleteRowsOutside(kept) || !keepFires(m_window.copiedFires()))
        return false;
    const int rows = countRows();
    if (newest && trim(*newest, rows, Eviction::Searched) < 0)
        return false;
    const bool committed = transaction.commit();
    m_rows = countRows();
    return committed;
}

bool EL_EventLogDBbase::StoredRow::holds(const EventData &event) const
{
    return present && eventCode == event.eventCode && packedKey == event.packedKey()
           && timeAndDate == event.timeAndDate;
}

bool EL_EventLogDBbase::readStoredRows(int first, int last,
                                       const std::function<void(SeqNum_t, const StoredRow &)> &take)
{
    m_readRows.bind(0, first);
    m_readRows.bind(1, last);
    const bool read = m_readRows.runRows([&take](const SqliteStatement::Columns &column) {
        take(SeqNum_t(column(0)), {true, column(4) != 0, quint16(column(3)), quint32(column(2)), quint32(column(1))});
    });
    if (!read)
        qWarning() << "EL_EventLogDBbase::storeCopy" << m_readRows.errorText();
    return read;
}

// The row of the same event stays: it knows whether the user accepted it
// since, and is marked restored when the copy says so. Another event under
// the number is older: the copy's replaces it.
bool EL_EventLogDBbase::storeCopiedEvent(const EventData &event, StoredRow &row)
{
    bool stored = true;
    if (!row.holds(event)) {
        SqliteStatement &statement = row.present ? m_replace : m_insertNew;
        EventLogTable::bindEvent(statement, event);
        stored = statement.run();
        row = {true, event.isRestoral(), event.eventCode, event.packedKey(), event.timeAndDate};
    } else if (event.isRestoral() && !row.restored) {
        m_restoreRow.bind(0, event.seqNo);
        stored = m_restoreRow.run();
        row.restored = true;
    }
    if (!stored)
        qWarning() << "EL_EventLogDBbase::storeCopy"
                   << "event" << event.seqNo << "not stored:" << m_insertNew.errorText();
    return stored;
}

// The numbers neither the copy nor the live events since hold are runs
// between theirs: one delete a run.
bool EL_EventLogDBbase::deleteRowsOutside(const std::bitset<65536> &kept)
{
    int seqNo = 0;
    while (seqNo < 65536) {
        if (kept.test(size_t(seqNo))) {
            ++seqNo;
            continue;
        }
        const int first = seqNo;
        while (seqNo < 65536 && !kept.test(size_t(seqNo)))
            ++seqNo;
        m_deleteRun.bind(0, first);
        m_deleteRun.bind(1, seqNo - 1);
        if (!m_deleteRun.run()) {
            qWarning() << "EL_EventLogDBbase::storeCopy" << m_deleteRun.errorText();
            return false;
        }
    }
    return true;
}

void EL_EventLogDBbase::restoreBeforeWindow()
{
    QSqlQuery query(m_db);
    if (!query.exec(sql("UPDATE %1 SET restoredEventStatus = 1 WHERE restoredEventStatus = 0 AND NOT ")
                    + numbersCondition(m_window.numbers())))
        qWarning() << "EL_EventLogDBbase::restoreBeforeWindow" << query.lastError().text();
}

int EL_EventLogDBbase::countRows()
{
    QSqlQuery query(m_db);
    return query.exec(sql("SELECT COUNT(*) FROM %1")) && query.next() ? query.value(0).toInt() : 0;
}

void EL_EventLogDBbase::applyLiveEvent(const EventData &event, ResetKind reset)
{
    if (m_copy) {
        m_copy->liveNumbers.insert(event.seqNo);
        m_copy->livePoints.insert(event.packedKey());
    }
    LogWindow::Changes changes;
    m_window.takeLive(windowEventOf(event), changes);
    if (reset == ResetKind::Accepted) {
        m_fireResetSeqNo = event.seqNo;
        m_resetAccepted = true;
    } else if (reset == ResetKind::Refused) {
        m_fireResetSeqNo = 0;
    }
    emitWindowChanges(changes);

    tellFireStanding();
    switch (reset) {
    case ResetKind::Accepted:
        emitResetSignals();
        return;
    case ResetKind::Refused:
        // The reset itself is kept as an ordinary event; the missing events
        // are fetched again, and the copy settles the window. The fires
        // before it have ended on the screens all the same.
        emit staleDBInLog();
        emit resyncHistoricLog();
        emitCategoryRefresh();
        break;
    case ResetKind::None:
        break;
    }
    emitCategorySignals(event);
}

void EL_EventLogDBbase::emitWindowChanges(const LogWindow::Changes &changes)
{
    for (const LogWindow::Change &change : changes) {
        if (change.bound == LogWindow::Bound::Oldest)
            emit updatedCurrResetOrOldestSeqNo(change.value);
        else
            emit updatedlatestCurrSeqNo(change.value);
    }
}

// An accepted live reset clears the outstanding events. It leaves the
// controller's statuses as they are: whether a fire stands is the window's
// to say, and the controller tells the rest itself.
void EL_EventLogDBbase::emitResetSignals()
{
    emit updatedSeqNoByFireReset(m_fireResetSeqNo);
    emitCategoryRefresh();
    emit clearOutstandingEventsOnReset();
}

void EL_EventLogDBbase::emitCategoryRefresh()
{
    emit updatedFires();
    emit updatedFaults();
    emit updatedWarnings();
    emit updatedDisablements();
}

bool EL_EventLogDBbase::markRestored(const EventData &event, ResetKind kind)
{
    if (kind == ResetKind::Accepted)
        return m_restoreAll.run();
    if (!event.isRestoral())
        return true;
    m_restore.bind(0, event.packedKey());
    return m_restore.run();
}

bool EL_EventLogDBbase::storeRow(const EventData &event, int *added)
{
    EventLogTable::bindEvent(m_insertNew, event);
    if (!m_insertNew.run())
        return false;
    *added = m_insertNew.changes();
    if (*added > 0)
        return true;
    EventLogTable::bindEvent(m_replace, event);
    return m_replace.run();
}

void EL_EventLogDBbase::emitCategorySignals(const EventData &event)
{
    const quint8 category = event.category();
    const quint8 restored = event.restoredCategory();
    const auto either = [&](quint8 wanted) { return category == wanted || restored == wanted; };
    if (either(EventLog::CategoryFire)) {
        emit updatedFires();
    } else if (either(EventLog::CategoryFault)) {
        emit updatedFaults();
    } else if (either(EventLog::CategoryDisablement)) {
        emit updatedDisablements();
        emit outstandingEventSettled(&event);
    }
    if (category < EventLog::CategoryNone) {
        emit updatedWarnings();
        emit newEventLogRegistered(&event);
    }
    emit outstandingEventsUpdated();
}

// Keeps the table to MaxEvents rows, dropping the oldest: those furthest
// back from the newest live number, counted through the wrap past 65535, so
// that numbers above the latest bound (from before a wrap) go before the low
// numbers after it, whether the window itself has wrapped or not. Before the
// first live event there is no newest number and the lowest go first.
int EL_EventLogDBbase::trim(qint64 newest, int rows, Eviction eviction)
{
    const int excess = rows - m_keptRows - MaxEvents;
    if (excess <= 0)
        return 0;
    if (excess == 1 && newest >= 0 && eviction == Eviction::OfBurst) {
        const int evicted = m_evictions.evictOldest(EventLog::SeqNum_t(newest));
        if (evicted < 0)
            qWarning() << "EL_EventLogDBbase::trim" << m_evictions.errorText();
        return evicted;
    }
    m_evictions.forget();
    if (excess == 1) {
        m_trimOne.bind(0, newest);
        m_trimOne.bind(1, newest);
        return runTrim(m_trimOne);
    }
    // The numbers above the newest (from before a wrap) go first, then the
    // lowest; with no newest number, the lowest of all.
    const int aboveNewest = deleteLowest(m_trim, newest, std::numeric_limits<EventLog::SeqNum_t>::max(), excess);
    if (aboveNewest < 0 || aboveNewest == excess || newest < 0)
        return aboveNewest;
    const int lowest = deleteLowest(m_trim, -1, newest, excess - aboveNewest);
    return lowest < 0 ? -1 : aboveNewest + lowest;
}

bool EL_EventLogDBbase::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec();
}

bool EL_EventLogDBbase::execStatement(const QString &statement, const QVariantList &values)
{
    commitHeld();
    SqlTransaction transaction(m_db, "EL_EventLogDBbase::execStatement");
    if (!transaction.isBegun())
        return false;
    QSqlQuery query(m_db);
    if (!run(query, statement, values)) {
        qWarning() << "EL_EventLogDBbase::execStatement"
                   << "Database failure : " << statement << query.lastError().text();
        return false;
    }
    query.finish();
    if (!statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
        trim(m_window.isOpen() ? qint64(m_window.latest()) : -1, countRows(), Eviction::Searched);
    m_evictions.forget();
    const bool committed = transaction.commit();
    m_rows = countRows();
    return committed;
}

bool EL_EventLogDBbase::clearTable(const QString &tableName)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(tableName).hasMatch()) {
        qWarning() << "EL_EventLogDBbase::clearTable"
                   << "not a table name:" << tableName;
        return false;
    }
    commitHeld();
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("DELETE FROM ") + tableName)) {
        qWarning() << "EL_EventLogDBbase::clearTable"
                   << "Database failure : " << query.lastError().text();
        return false;
    }
    query.exec(QStringLiteral("VACUUM"));
    if (tableName == QLatin1String(EventLogTable::name))
        m_window.forgetSentEvents();
    m_evictions.forget();
    m_rows = countRows();
    countKeptRows();
    return true;
}

void EL_EventLogDBbase::pruneSeqNoRange(SeqNum_t seqNo, int positionInLog, int totalEvents)
{
    if (positionInLog < 0 || positionInLog > 65535 || totalEvents < 0 || totalEvents > 65535) {
        qWarning() << "EL_EventLogDBbase::pruneSeqNoRange"
                   << "ignoring position" << positionInLog << "of" << totalEvents;
        return;
    }
    // The controller's log runs from seqNo - position for total + 2 numbers,
    // taken modulo 65536 so that a log through 65535 keeps both of its ends.
    // The window's events stay whatever the numbers say (of a log longer
    // than the numbers they cannot say where it starts): the fires on the
    // screens stand until the copy this event launches replaces the table.
    commitHeld();
    const SeqNum_t first = SeqNum_t(seqNo - positionInLog);
    const int span = totalEvents + 1;
    QString statement = sql("DELETE FROM %1 WHERE ((seqNo - ? + 65536) % 65536) > ?");
    QVariantList values{int(first), span};
    if (m_window.isOpen())
        statement += QLatin1String(" AND NOT ") + numbersCondition(m_window.numbers());
    QSqlQuery query(m_db);
    if (!run(query, statement, values))
        qWarning() << "EL_EventLogDBbase::pruneSeqNoRange"
                   << "Failed to execute 'prune' query" << query.lastError().text();
    m_evictions.forget();
    m_rows = countRows();
}

QString EL_EventLogDBbase::windowEventsCondition() const
{
    return numbersCondition(m_window.numbers());
}

QString EL_EventLogDBbase::numbersCondition(const std::vector<SeqNum_t> &numbers)
{
    QStringList texts;
    texts.reserve(int(numbers.size()));
    for (const SeqNum_t seqNo : numbers)
        texts << QString::number(seqNo);
    return QStringLiteral("( seqNo IN (%1) )").arg(texts.join(QLatin1Char(',')));
}

bool EL_EventLogDBbase::keepFires(const QVector<EventLog::WindowEvent> &fires)
{
    for (const EventLog::WindowEvent &fire : fires) {
        if (!keepFire(fire))
            return false;
    }
    countKeptRows();
    return true;
}

bool EL_EventLogDBbase::keepFire(const EventLog::WindowEvent &fire)
{
    m_keepFire.bind(0, fire.seqNo);
    m_keepFire.bind(1, fire.packedKey);
    m_keepFire.bind(2, fire.eventCode);
    m_keepFire.bind(3, fire.timeAndDate);
    m_keepFire.bind(4, m_nextFirePosition++);
    const bool kept = m_keepFire.run();
    if (!kept)
        qWarning() << "EL_EventLogDBbase::keepFire" << m_keepFire.errorText();
    return kept;
}

// A live fire joins the window's fires, a reset ends them, in the
// transaction that stores the event.
bool EL_EventLogDBbase::storeWindowFiresOf(const EventLog::WindowEvent &event)
{
    using Kind = EventLog::WindowEvent::Kind;
    // The live fire's row is stored: one more row kept, unless its number
    // was kept already. A flood of fires does not count the kept rows again,
    // and the eviction's numbers read ahead, all older, stay true.
    if (event.kind == Kind::Fire) {
        const bool counted = m_keptNumbers.test(event.seqNo);
        if (!keepFire(event))
            return false;
        m_keptNumbers.set(event.seqNo);
        m_keptRows += counted ? 0 : 1;
        return true;
    }
    return event.kind != Kind::Reset || keepOnlyFires({});
}

bool EL_EventLogDBbase::keepOnlyFires(const QVector<EventLog::WindowEvent> &fires)
{
    if (m_forgetFires.run())
        return keepFires(fires);
    qWarning() << "EL_EventLogDBbase::keepOnlyFires" << m_forgetFires.errorText();
    countKeptRows();
    return false;
}

void EL_EventLogDBbase::countKeptRows()
{
    // The eviction's numbers read ahead may hold a row kept since.
    m_evictions.forget();
    m_keptRows = 0;
    m_keptNumbers.reset();
    const bool read = m_readKept.runRows([this](const SqliteStatement::Columns &column) {
        m_keptNumbers.set(size_t(SeqNum_t(column(0))));
        m_keptRows += column(1) != 0 ? 1 : 0;
    });
    if (!read)
        qWarning() << "EL_EventLogDBbase::countKeptRows" << m_readKept.errorText();
}

void EL_EventLogDBbase::noteControllerFireStatus(bool fire)
{
    m_window.noteControllerFire(fire);
    tellFireStanding();
}

void EL_EventLogDBbase::connectionEnded()
{
    m_window.startConnection();
    tellFireStanding();
}

void EL_EventLogDBbase::tellFireStanding()
{
    const bool standing = m_window.isFireStanding();
    if (standing == m_fireStandingTold)
        return;
    m_fireStandingTold = standing;
    emit fireStandingChanged(standing);
}
