#include "eventlog/EL_EventLogDBbase.h"

#include "core/TeskGlobalConfig.h"
#include "eventlog/EventLogTable.h"
#include "eventlog/HighPriorityStatus.h"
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
using EventLog::HistoricCopy;
using EventLog::SeqNoWindow;
using EventLog::SeqNum_t;

namespace {

const char leftoverFileName[] = "eventlog.db";

// The newest live number a full log counts back from when it evicts, or
// 'unknown' (-1: the lowest numbers go first) while the window reads 0/0.
// The window reads 0/0 also when a live event numbered 0 opened it, or after
// a refused fire reset cleared it: the live event being stored is then the
// newest number, and must never be the row that makes room for itself.
qint64 evictionNewest(const EventLog::SeqNoWindow &window, qint64 unknown = -1)
{
    return window.isOpen() ? qint64(window.latest()) : unknown;
}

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
    m_insertNew = SqliteStatement(handle, EventLogTable::insertNewStatement());
    m_replace = SqliteStatement(handle, EventLogTable::insertStatement());
    m_dropOlder = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo = ? AND (timeAndDate < ? OR (timeAndDate = ? "
                                              "AND (packedKey <> ? OR eventCode <> ?)))"));
    m_dropOther = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo = ? AND (timeAndDate <> ? OR packedKey <> ? "
                                              "OR eventCode <> ?)"));
    m_restore = SqliteStatement(
        handle, sql("UPDATE %1 SET restoredEventStatus = 1 WHERE packedKey = ? AND restoredEventStatus = 0"));
    m_restoreAll = SqliteStatement(handle, sql("UPDATE %1 SET restoredEventStatus = 1"));
    // The first numbers above the newest, then the lowest: two range scans
    // of the key, never a sort of the whole table.
    const QString evictionOrder = sql("SELECT seqNo FROM (SELECT seqNo FROM %1 WHERE seqNo > ? ORDER BY seqNo LIMIT ?) "
                                      "UNION ALL SELECT seqNo FROM (SELECT seqNo FROM %1 WHERE seqNo <= ? ORDER BY "
                                      "seqNo LIMIT ?) LIMIT ?");
    // The lowest rows of one range of the key, deleted by range up to the
    // last of them: a list of their numbers would be built in a temporary
    // table, which costs more than the delete.
    m_trim =
        SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo > ?1 AND seqNo <= IFNULL((SELECT seqNo FROM %1 "
                                    "WHERE seqNo > ?1 AND seqNo <= ?2 ORDER BY seqNo LIMIT 1 OFFSET ?3 - 1), ?2)"));
    // The same row for one, by two lookups of the key in one statement.
    m_trimOne = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo = COALESCE((SELECT MIN(seqNo) FROM %1 WHERE "
                                            "seqNo > ?), (SELECT MIN(seqNo) FROM %1 WHERE seqNo <= ?))"));
    m_evictions = EventLog::EvictionQueue(handle, QLatin1String(EventLogTable::name), evictionOrder);
    m_insertPrepared = m_insertNew.isPrepared() && m_replace.isPrepared() && m_dropOlder.isPrepared()
                       && m_dropOther.isPrepared() && m_restore.isPrepared() && m_restoreAll.isPrepared()
                       && m_trim.isPrepared() && m_trimOne.isPrepared() && m_evictions.isPrepared()
                       && m_transactions.prepare(m_db);
    m_rows = countRows();
    selfTest();
}

EL_EventLogDBbase::HeldEvents::HeldEvents(SqlTransaction::Statements &statements, const SeqNoWindow &window, int rows)
    : transaction(statements, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::holdEvents")
    , window(window)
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
    if (!query.exec(EventLogTable::createStatement()))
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
    for (SqliteStatement *statement :
         {&m_insertNew, &m_replace, &m_dropOlder, &m_dropOther, &m_restore, &m_restoreAll, &m_trim, &m_trimOne})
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
    // A fire or its restoral joins the held events and commits them with it
    // at once: the events of a read do not pay for a transaction and an
    // eviction of the fire's own.
    const bool firesNow = touchesFireIndications(*event);
    const bool held = live && commit == Commit::Held && !isFireResetOfThisPanel(*event) && holdEvents();
    if (!held)
        commitHeld();
    noteLogLength(event->seqNo, event->eventPosTotal, event->totalNoEvents);
    const HistoricCopy::Place place = live || !m_copy ? HistoricCopy::Place::InWindow : m_copy->place(*event);
    if (!live && m_copy) {
        if (m_copy->hasRepeatedANumber())
            noteLogLonger("a copy brought a number twice");
        if (m_copy->isStoredLive(event->seqNo))
            return true;
    }

    // Everything an event changes is stored in one transaction (or a
    // savepoint of the held events' one) and applied to the window and the
    // listeners only once it has been stored: a failed insert changes
    // nothing. A held event that marks no restorals needs no savepoint: a
    // statement that fails leaves nothing of itself behind, and the replace
    // runs only when the insert before it changed nothing. Held events do not
    // evict: the commit makes room for them all at once.
    const LivePlan plan = live ? planLiveEvent(*event) : planHistoricEvent(*event, place);
    if (!plan.kept)
        return true;
    const bool restores = plan.movesWindow && (plan.kind == LiveKind::AcceptedReset || event->isRestoral());
    std::optional<SqlTransaction> transaction;
    if (!held || restores)
        transaction.emplace(m_transactions,
                            held ? SqlTransaction::Level::Savepoint : SqlTransaction::Level::Transaction,
                            "EL_EventLogDBbase::insertData");
    bool stored = !transaction || transaction->isBegun();
    if (stored)
        stored = !plan.movesWindow || markRestored(*event, plan.kind);
    int added = 0;
    bool written = false;
    if (stored)
        stored = live ? storeRow(*event, &added) : storeHistoricRow(*event, plan.inCopyOrder, &added, &written);
    int trimmed = 0;
    if (stored) {
        if (live)
            m_evictions.noteStored(event->seqNo, added, plan.window.latest());
        else
            m_evictions.forget();
        if (!held)
            trimmed = trim(plan.evictFrom, m_rows + added, live ? Eviction::OfBurst : Eviction::Searched);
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
        announce(held, [this] { emit eventLogUpdated(); });
        if (held && firesNow)
            commitHeld();
        return false;
    }

    if (live)
        announce(held, [this, seqNo = event->seqNo] {
            if (!m_firstLive)
                m_firstLive = seqNo;
            if (m_copy)
                m_copy->noteStoredLive(seqNo);
        });
    if (!live) {
        if (plan.movesWindow)
            applyHistoricPlan(plan, *event);
        else if (written && event->category() == EventLog::CategoryFire && m_window.contains(event->seqNo))
            noteFireZonesOfWindow();
        emit eventLogUpdated();
    } else if (!held) {
        applyLivePlan(plan, *event);
        emit eventLogUpdated();
    } else {
        // A fire refused with the others is stored on its own: the warning
        // does not count it.
        m_held->events += firesNow ? 0 : 1;
        m_held->lastSeqNo = event->seqNo;
        m_window = plan.window;
        announce(true, [this, changes = plan.changes, copy = *event] {
            emitWindowChanges(changes);
            emitCategorySignals(copy);
            emit eventLogUpdated();
        });
        // Refused with the others, the fire is stored again on its own.
        if (firesNow && !commitHeld())
            return insertData(event, live, Commit::AtOnce);
    }
    return true;
}

bool EL_EventLogDBbase::holdEvents()
{
    if (m_held)
        return true;
    auto held = std::make_unique<HeldEvents>(m_transactions, m_window, m_rows);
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
        m_window = held->window;
        m_rows = held->rows;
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
    const int trimmed = trim(evictionNewest(m_window, held.lastSeqNo), m_rows, Eviction::Searched);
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

EL_EventLogDBbase::LivePlan EL_EventLogDBbase::planLiveEvent(const EventData &event)
{
    LivePlan plan{LiveKind::Ordinary, m_window, {}};
    const SeqNum_t seqNo = event.seqNo;
    if (isFireResetOfThisPanel(event)) {
        // A reset may start a new window only when the log holds every event
        // since the previous bound; the first reset needs no check.
        const SeqNum_t oldest = m_window.oldest();
        const bool mustBeComplete = m_resetAccepted && oldest != 0 && seqNo != m_fireResetSeqNo && seqNo != oldest;
        if (mustBeComplete && !isLogComplete(oldest, seqNo)) {
            plan.kind = LiveKind::RefusedReset;
            plan.window.clear(plan.changes);
        } else {
            plan.kind = LiveKind::AcceptedReset;
            plan.window.restartAt(seqNo, plan.changes);
        }
    }
    plan.window.advance(seqNo, plan.changes);
    plan.evictFrom = evictionNewest(plan.window, seqNo);
    return plan;
}

// A historic event newer than the window happened while the link was down.
// It moves the window as it would have live, so that the lists show it: the
// fetch sends the log oldest first, so the events between a reset and the
// previous bound come before it, and the reset needs no check. Past the
// window's newest event, the copy's order tells it is newer, unless a live
// event stored since the copy began is newer still; elsewhere the event's
// place in the controller's log does: the numbers past the newest are its
// oldest events, and an event further back than the log keeps would only
// displace newer ones. An event that does not say its place is taken to be
// newer within the window's span.
//
// Before the window's own events come again, an event under its numbers, or
// under those it will reach, is the window's own in a log shorter than the
// numbers; in a longer one it is from an earlier lap, and neither moves the
// window nor lands in it.
EL_EventLogDBbase::LivePlan EL_EventLogDBbase::planHistoricEvent(const EventData &event,
                                                                 HistoricCopy::Place place) const
{
    const int after = event.eventsAfterInLog();
    const SeqNum_t controllerNewest =
        after < 0 ? SeqNum_t(m_window.latest() + SeqNoWindow::Span - 1) : event.newestInLog();
    const bool reaches = place != HistoricCopy::Place::BeforeWindow || !m_logLongerThanNumbers;
    const bool newerInOrder = place == HistoricCopy::Place::PastWindow && !m_copy->hasStoredLive();
    const bool beyond = newerInOrder || m_window.isBeyond(event.seqNo, controllerNewest);
    LivePlan plan{LiveKind::Ordinary, m_window, {}, reaches && beyond};
    plan.kept = after < MaxEvents && (reaches || !(beyond || m_window.contains(event.seqNo)));
    plan.inCopyOrder = m_copy && reaches;
    if (plan.movesWindow && plan.kept) {
        if (isFireResetOfThisPanel(event)) {
            plan.kind = LiveKind::AcceptedReset;
            plan.window.restartAt(event.seqNo, plan.changes);
        }
        if (newerInOrder)
            plan.window.advanceInOrder(event.seqNo, plan.changes);
        else
            plan.window.advance(event.seqNo, plan.changes);
    } else if (plan.kept && reaches && m_copy && isFireResetOfThisPanel(event) && m_window.contains(event.seqNo)
               && event.seqNo != m_window.oldest()) {
        plan.kind = LiveKind::ResetBehindLatest;
        plan.movesWindow = true;
    }
    plan.evictFrom = after < 0 ? evictionNewest(plan.window) : qint64(plan.window.newestWith(controllerNewest));
    return plan;
}

// A total of 0 with a place past the first is a log of whole laps of the
// numbers; with the first place, or none, the record says nothing of it. A
// log that grows keeps its start (an event's number less its place): a
// total that went down over the same start passed the numbers, while over
// another start it is another log, a cleared one, counted from there on.
void EL_EventLogDBbase::noteLogLength(EventLog::SeqNum_t seqNo, int positionInLog, int totalEvents)
{
    if (totalEvents < 0 || totalEvents > 65535 || (totalEvents == 0 && positionInLog <= 0))
        return;
    const auto start = EventLog::SeqNum_t(seqNo - positionInLog);
    const bool sameLog = start == m_logStart;
    if (positionInLog > totalEvents)
        noteLogLonger("an event's place lies past the log's length");
    else if (totalEvents < m_highestTotal && sameLog)
        noteLogLonger("the log's length went down");
    if (totalEvents >= m_highestTotal || !sameLog) {
        m_highestTotal = quint16(totalEvents);
        m_logStart = start;
    }
}

void EL_EventLogDBbase::noteLogLonger(const char *evidence)
{
    if (m_logLongerThanNumbers)
        return;
    m_logLongerThanNumbers = true;
    qInfo() << "EL_EventLogDBbase::noteLogLonger"
            << "the controller's log holds more events than there are numbers:" << evidence;
}

bool EL_EventLogDBbase::isLogComplete(SeqNum_t oldest, SeqNum_t seqNo)
{
    const int expected = SeqNum_t(seqNo - oldest);
    // Counted by distance from the oldest bound, so a reset whose number has
    // just wrapped past 65535 is counted against the right events.
    QSqlQuery query(m_db);
    const bool counted =
        run(query, sql("SELECT COUNT(seqNo) AS eventsCount FROM %1 WHERE ((seqNo - ? + 65536) % 65536) < ?"),
            {int(oldest), expected})
        && query.next();
    const int stored = counted ? query.value(0).toInt() : -1;
    if (stored != expected)
        qWarning() << "EL_EventLogDBbase::isLogCompleteUpTo"
                   << "fire reset" << seqNo << ": holds" << stored << "of the" << expected << "events since" << oldest;
    return stored == expected;
}

bool EL_EventLogDBbase::markRestored(const EventData &event, LiveKind kind)
{
    if (kind != LiveKind::AcceptedReset && !event.isRestoral())
        return true;
    if (kind == LiveKind::AcceptedReset)
        return m_restoreAll.run();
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

// The fetch brings again events the log holds, and, from a controller whose
// log is longer than its numbers, older events under the numbers of newer
// ones. The stored row of the same event stays: it knows whether its event
// has been restored since. A row of another event gives way to one the copy
// brings in order, which is newer; outside the copy's order, only to one
// that is not older by panel time, for a newer event never gives way to an
// older one.
bool EL_EventLogDBbase::storeHistoricRow(const EventData &event, bool inOrder, int *added, bool *written)
{
    SqliteStatement &drop = inOrder ? m_dropOther : m_dropOlder;
    int field = 0;
    drop.bind(field++, event.seqNo);
    drop.bind(field++, event.timeAndDate);
    if (!inOrder)
        drop.bind(field++, event.timeAndDate);
    drop.bind(field++, event.packedKey());
    drop.bind(field, event.eventCode);
    if (!drop.run())
        return false;
    const int dropped = drop.changes();
    EventLogTable::bindEvent(m_insertNew, event);
    if (!m_insertNew.run())
        return false;
    *written = m_insertNew.changes() > 0;
    *added = m_insertNew.changes() - dropped;
    return true;
}

// A window with none of its events stored (the table was cleared) holds
// nothing to anchor the copy to: the copy opens it again.
void EL_EventLogDBbase::beginHistoricCopy()
{
    QVector<HistoricCopy::Anchor> anchors = windowAnchors();
    if (anchors.isEmpty() && m_window.isOpen()) {
        SeqNoWindow::Changes changes;
        m_window.clear(changes);
        emitWindowChanges(changes);
    }
    m_copy.emplace(std::move(anchors));
}

// The first complete copy tells where the window starts: its fires are
// listed from then on, the zones in fire worked out from them in order.
void EL_EventLogDBbase::endHistoricCopy(bool complete)
{
    if (!m_copy)
        return;
    m_copy.reset();
    if (complete && !m_windowEstablished) {
        const EventLog::SeqNoRange listed = firesWindow();
        m_windowEstablished = true;
        const EventLog::SeqNoRange fires = firesWindow();
        if (fires.lower != listed.lower || fires.lowerIncluded != listed.lowerIncluded)
            noteFireZonesOfWindow();
    }
    emit historicCopyEnded();
}

QVector<EventLog::HistoricCopy::Anchor> EL_EventLogDBbase::windowAnchors()
{
    QVector<EventLog::HistoricCopy::Anchor> anchors;
    if (!m_window.isOpen())
        return anchors;
    commitHeld();
    const int oldest = m_window.oldest();
    const int span = SeqNum_t(m_window.latest() - m_window.oldest());
    for (const char *order : {"ASC", "DESC"}) {
        QSqlQuery query(m_db);
        if (run(query,
                sql("SELECT seqNo, packedKey, eventCode, timeAndDate FROM %1 WHERE ((seqNo - ? + 65536) % 65536) <= ? "
                    "ORDER BY (seqNo - ? + 65536) % 65536 ")
                    + QLatin1String(order) + QLatin1String(" LIMIT 1"),
                {oldest, span, oldest})
            && query.next())
            anchors.append({SeqNum_t(query.value(0).toUInt()), query.value(1).toUInt(),
                            quint16(query.value(2).toUInt()), query.value(3).toUInt()});
    }
    return anchors;
}

int EL_EventLogDBbase::countRows()
{
    QSqlQuery query(m_db);
    return query.exec(sql("SELECT COUNT(*) FROM %1")) && query.next() ? query.value(0).toInt() : 0;
}

EventLog::SeqNoRange EL_EventLogDBbase::windowOfFires() const
{
    const bool fromReset = m_resetAccepted && !m_refusedReset.pending && m_window.oldest() == m_fireResetSeqNo;
    return {m_window.oldest(), m_window.latest(), !fromReset};
}

EventLog::SeqNoRange EL_EventLogDBbase::firesWindow() const
{
    const EventLog::SeqNoRange fires = windowOfFires();
    if (m_windowEstablished)
        return fires;
    if (!m_firstLive)
        return {fires.upper, fires.upper, false};
    // The window moved past the first live event: all it holds is newer.
    if (!m_window.contains(*m_firstLive) || *m_firstLive == fires.lower)
        return fires;
    return {*m_firstLive, fires.upper, true};
}

void EL_EventLogDBbase::applyWindowPlan(const LivePlan &plan, const EventData &event)
{
    const SeqNum_t checkedSince = m_window.oldest();
    m_window = plan.window;
    if (plan.kind == LiveKind::AcceptedReset) {
        m_fireResetSeqNo = event.seqNo;
        m_resetAccepted = true;
        m_refusedReset.pending = false;
        m_fireZones.clear();
    } else if (plan.kind == LiveKind::RefusedReset) {
        // Refused or not, the reset ends the fires before it on the screens:
        // the window starts at it, and the zones in fire with it.
        m_fireResetSeqNo = 0;
        m_refusedReset = {true, event.seqNo, checkedSince};
        m_fireZones.clear();
    }
    emitWindowChanges(plan.changes);
}

// What a fetched event meant then is the lists' business only: the
// controller's statuses, sent since, tell the indications what holds now.
void EL_EventLogDBbase::applyHistoricPlan(const LivePlan &plan, const EventData &event)
{
    if (plan.kind == LiveKind::ResetBehindLatest) {
        startWindowAtReset(event.seqNo);
        return;
    }
    applyWindowPlan(plan, event);
    // The zones in fire are those of the fires listed: until the window is
    // established, no fetched one is.
    if (event.category() == EventLog::CategoryFire && firesWindow().contains(event.seqNo))
        m_fireZones.note(event.node, event.zone);
    if (event.category() == EventLog::CategoryFire || plan.kind == LiveKind::AcceptedReset)
        emit updatedFires();
}

void EL_EventLogDBbase::applyLivePlan(const LivePlan &plan, const EventData &event)
{
    applyWindowPlan(plan, event);

    switch (plan.kind) {
    case LiveKind::AcceptedReset:
        emitResetSignals(true);
        return;
    case LiveKind::RefusedReset:
        // The reset itself is kept as an ordinary event; the missing events
        // are fetched again so that the next reset finds the log complete.
        // The fires before it have ended on the screens all the same.
        emit staleDBInLog();
        emit resyncHistoricLog();
        emitCategoryRefresh();
        break;
    case LiveKind::Ordinary:
    case LiveKind::ResetBehindLatest:
        break;
    }
    emitCategorySignals(event);
}

void EL_EventLogDBbase::emitWindowChanges(const SeqNoWindow::Changes &changes)
{
    for (const SeqNoWindow::Change &change : changes) {
        if (change.bound == SeqNoWindow::Bound::Oldest)
            emit updatedCurrResetOrOldestSeqNo(change.value);
        else
            emit updatedlatestCurrSeqNo(change.value);
    }
}

// An accepted reset clears the status indications and the outstanding
// events only when nothing has happened since it.
void EL_EventLogDBbase::emitResetSignals(bool clearsIndications)
{
    if (clearsIndications) {
        if (EventLog::HighPriorityStatus *status = EventLog::HighPriorityStatus::installed())
            status->applyHighPriorityStatus(0, 0);
    }
    emit updatedSeqNoByFireReset(m_fireResetSeqNo);
    emitCategoryRefresh();
    if (clearsIndications)
        emit clearOutstandingEventsOnReset();
}

void EL_EventLogDBbase::emitCategoryRefresh()
{
    emit updatedFires();
    emit updatedFaults();
    emit updatedWarnings();
    emit updatedDisablements();
}

// Until the log is found complete since the bound before it, the reset
// counts as refused: it still ends the fires before it on the screens. A
// reset before any accepted one needs no check.
void EL_EventLogDBbase::startWindowAtReset(SeqNum_t seqNo)
{
    const SeqNum_t since = m_resetAccepted ? m_window.oldest() : seqNo;
    SeqNoWindow::Changes changes;
    m_window.startAt(seqNo, changes);
    m_fireResetSeqNo = 0;
    m_refusedReset = {true, seqNo, since};
    emitWindowChanges(changes);
    reviewRefusedReset();
    if (!m_refusedReset.pending)
        return;
    if (!noteFireZonesAfter(seqNo, SeqNum_t(m_window.latest() - seqNo)))
        qWarning() << "EL_EventLogDBbase::startWindowAtReset"
                   << "zones in fire not read again";
    emitCategoryRefresh();
}

// The reset was stored when it was refused; what it would have done is done
// now, to the events before it only. The events since it (live ones, up to
// the newest) keep their state, and their fires are the zones in fire.
void EL_EventLogDBbase::reviewRefusedReset()
{
    if (!m_refusedReset.pending || !m_insertPrepared)
        return;
    commitHeld();
    const SeqNum_t seqNo = m_refusedReset.seqNo;
    if (!isLogComplete(m_refusedReset.since, seqNo))
        return;
    const int since = SeqNum_t(m_window.latest() - seqNo);
    QSqlQuery query(m_db);
    if (!run(query,
             sql("UPDATE %1 SET restoredEventStatus = 1 WHERE ((seqNo - ? + 65536) % 65536) NOT BETWEEN 0 AND ?"),
             {int(seqNo), since})
        || !noteFireZonesAfter(seqNo, since)) {
        qWarning() << "EL_EventLogDBbase::reviewRefusedReset"
                   << "fire reset" << seqNo << "still refused:" << query.lastError().text();
        return;
    }
    qDebug() << "EL_EventLogDBbase::reviewRefusedReset"
             << "fire reset" << seqNo << "accepted now that the log is complete";
    m_refusedReset.pending = false;
    m_resetAccepted = true;
    m_fireResetSeqNo = seqNo;
    emitResetSignals(since == 0);
    emit eventLogUpdated();
}

bool EL_EventLogDBbase::noteFireZonesAfter(SeqNum_t seqNo, int count)
{
    QSqlQuery query(m_db);
    if (!run(
            query,
            sql("SELECT node, zone FROM %1 WHERE (eventCat & 15) = ? AND ((seqNo - ? + 65536) % 65536) BETWEEN 1 AND ? "
                "ORDER BY (seqNo - ? + 65536) % 65536"),
            {int(EventLog::CategoryFire), int(seqNo), count, int(seqNo)}))
        return false;
    m_fireZones.clear();
    while (query.next())
        m_fireZones.note(quint8(query.value(0).toUInt()), quint8(query.value(1).toUInt()));
    return true;
}

void EL_EventLogDBbase::noteFireZonesOfWindow()
{
    const EventLog::SeqNoRange fires = firesWindow();
    const SeqNum_t before = fires.lowerIncluded ? SeqNum_t(fires.lower - 1) : fires.lower;
    if (!noteFireZonesAfter(before, SeqNum_t(fires.upper - before)))
        qWarning() << "EL_EventLogDBbase::noteFireZonesOfWindow"
                   << "zones in fire not read again";
    emit updatedFires();
}

void EL_EventLogDBbase::emitCategorySignals(const EventData &event)
{
    const quint8 category = event.category();
    const quint8 restored = event.restoredCategory();
    const auto either = [&](quint8 wanted) { return category == wanted || restored == wanted; };
    if (either(EventLog::CategoryFire)) {
        m_fireZones.note(event.node, event.zone);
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
    const int excess = rows - MaxEvents;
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
        trim(evictionNewest(m_window), countRows(), Eviction::Searched);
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
    m_evictions.forget();
    m_rows = countRows();
    // The controller's log is read anew, from its own start.
    m_windowEstablished = false;
    m_firstLive.reset();
    m_logLongerThanNumbers = false;
    m_highestTotal = 0;
    m_logStart = 0;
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
    // Of a log longer than the numbers, they cannot say where it starts: the
    // window's events stay.
    noteLogLength(seqNo, positionInLog, totalEvents);
    commitHeld();
    const SeqNum_t first = SeqNum_t(seqNo - positionInLog);
    const int span = totalEvents + 1;
    QString statement = sql("DELETE FROM %1 WHERE ((seqNo - ? + 65536) % 65536) > ?");
    QVariantList values{int(first), span};
    if (m_logLongerThanNumbers && m_window.isOpen()) {
        statement += QLatin1String(" AND ((seqNo - ? + 65536) % 65536) > ?");
        values << int(m_window.oldest()) << int(SeqNum_t(m_window.latest() - m_window.oldest()));
    }
    QSqlQuery query(m_db);
    if (!run(query, statement, values))
        qWarning() << "EL_EventLogDBbase::pruneSeqNoRange"
                   << "Failed to execute 'prune' query" << query.lastError().text();
    m_evictions.forget();
    m_rows = countRows();
}

QString seqNoRangeOperator()
{
    return EL_EventLogDBbase::instance()->currResetOrOldestSeqNo() > EL_EventLogDBbase::instance()->latestCurrSeqNo()
               ? QStringLiteral(" OR ")
               : QStringLiteral(" AND ");
}
