#include "eventlog/EL_EventLogDBbase.h"

#include "core/TeskGlobalConfig.h"
#include "eventlog/EventLogTable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>

#include <cstdio>
#include <iterator>
#include <sqlite3.h>

using EventLog::EventData;
using EventLog::LogWindow;
using EventLog::SeqNum_t;
using EventLog::WindowEvent;
using Kind = WindowEvent::Kind;

namespace {

const char leftoverFileName[] = "eventlog.db";

QString sql(const char *text)
{
    return QString::fromLatin1(text).arg(QLatin1String(EventLogTable::name));
}

// Where the trim that counts back from 'newest' (-1: none) starts its walk
// over the rows, the oldest first.
EventLog::SeqNum_t trimStartBehind(qint64 newest)
{
    return newest < 0 ? 0 : EventLog::SeqNum_t(newest + 1);
}

// The numbers of the fires, added to 'numbers'.
EventLog::SeqNoSet numbersOf(const QVector<WindowEvent> &fires, EventLog::SeqNoSet numbers = {})
{
    for (const WindowEvent &fire : fires)
        numbers.insert(fire.seqNo);
    return numbers;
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
    const QString windowFires = QLatin1String(EventLogTable::windowFiresName);
    const auto onWindowFires = [&windowFires](const char *text) { return QString::fromLatin1(text).arg(windowFires); };
    m_replace = SqliteStatement(handle, EventLogTable::insertStatement());
    const char restore[] = "UPDATE %1 SET restoredEventStatus = 1 WHERE packedKey = ? AND restoredEventStatus = 0";
    m_restore = SqliteStatement(handle, sql(restore));
    m_restoreFires = SqliteStatement(handle, onWindowFires(restore));
    const char accept[] = "UPDATE %1 SET acceptStatus = ? WHERE node = ? AND channel = ? AND channelAddr = ? AND "
                          "seqNo = ? AND eventCode = ?";
    m_accept = SqliteStatement(handle, sql(accept));
    m_acceptFires = SqliteStatement(handle, onWindowFires(accept));
    m_restoreAll = SqliteStatement(handle, sql("UPDATE %1 SET restoredEventStatus = 1"));
    m_restoreRow = SqliteStatement(handle, sql("UPDATE %1 SET restoredEventStatus = 1 WHERE seqNo = ?"));
    m_deleteRun = SqliteStatement(handle, sql("DELETE FROM %1 WHERE seqNo BETWEEN ? AND ?"));
    m_keepFire = SqliteStatement(handle, EventLogTable::keepFireStatement());
    // One row of the fire, of those from ?7 up to the settle's first
    // position ?2, goes after them.
    m_moveFire = SqliteStatement(handle, onWindowFires("UPDATE %1 SET position = ?1 WHERE position = (SELECT position "
                                                       "FROM %1 WHERE position >= ?7 AND position < ?2 AND seqNo = ?3 "
                                                       "AND packedKey = ?4 AND eventCode = ?5 AND timeAndDate = ?6 "
                                                       "LIMIT 1)"));
    m_forgetFires = SqliteStatement(handle, onWindowFires("DELETE FROM %1 WHERE position >= ? AND position < ?"));
    m_forgetFiresOfNode =
        SqliteStatement(handle, onWindowFires("DELETE FROM %1 WHERE position >= ? AND position < ? AND node = ?"));
    m_readRowNumbers = SqliteStatement(handle, sql("SELECT seqNo FROM %1"));
    m_readKeptNumbers = SqliteStatement(handle, onWindowFires("SELECT seqNo FROM %1"));
    // Reads the row of the same event where it stays. Taking the row in
    // place of itself, an insert from the table it reads, copied it through
    // a temporary table each time; an update that changed nothing still
    // wrote it, a whole-log resend's 60,000 rows ahead of a live fire.
    m_takeSame = SqliteStatement(handle, sql("SELECT 1 FROM %1 WHERE seqNo = ?1 AND packedKey = ?2 AND "
                                             "eventCode = ?3 AND timeAndDate = ?4"));
    const EventLogTable::Tables spare = EventLogTable::Tables::spare();
    // A slice is one statement, which a live fire cannot interrupt: 2,000
    // rows of both tables held one for 40 ms.
    const QString emptySlice = QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM %1 LIMIT 500)");
    m_emptySpareLog = SqliteStatement(handle, emptySlice.arg(spare.log));
    m_emptySpareFires = SqliteStatement(handle, emptySlice.arg(spare.fires));
    m_insertPrepared = m_replace.isPrepared() && m_restore.isPrepared() && m_restoreFires.isPrepared()
                       && m_accept.isPrepared() && m_acceptFires.isPrepared() && m_restoreAll.isPrepared()
                       && m_restoreRow.isPrepared() && m_deleteRun.isPrepared() && m_keepFire.isPrepared()
                       && m_moveFire.isPrepared() && m_forgetFires.isPrepared() && m_forgetFiresOfNode.isPrepared()
                       && m_readRowNumbers.isPrepared() && m_readKeptNumbers.isPrepared() && m_takeSame.isPrepared()
                       && m_emptySpareLog.isPrepared() && m_emptySpareFires.isPrepared()
                       && m_transactions.prepare(m_db);
    recount();
    selfTest();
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
        qWarning() << "EL_EventLogDBbase::open Database failed to open";
        qWarning() << "EL_EventLogDBbase::open" << m_db.lastError().text();
        return false;
    }
    QSqlQuery query(m_db);
    // The database lives in the process's memory: overwriting what a delete
    // frees protects nothing, and a full log frees rows with every read.
    query.exec(QStringLiteral("PRAGMA secure_delete = OFF"));
    const QStringList statements =
        EventLogTable::Tables::plain().createStatements() + EventLogTable::Tables::spare().createStatements();
    for (int i = 0; i < statements.size(); ++i) {
        if (!query.exec(statements.at(i)))
            qWarning() << "EL_EventLogDBbase::setupTable Failed to create" << (i % 6 < 2 ? "table" : "index");
    }
    return true;
}

// The log was once kept in this file; a copy left from such a run is stale
// and must not come back as current events.
void EL_EventLogDBbase::removeLeftoverFile()
{
    QFile file(QString::fromLatin1(leftoverFileName));
    if (!file.exists()) {
        qDebug() << "EL_EventLogDBbase::removeLeftoverFile Database file doesn't exist";
        return;
    }
    if (file.size() > 0)
        qWarning() << "EL_EventLogDBbase::removeLeftoverFile Failed to load database file";
    if (!file.remove())
        qWarning() << "EL_EventLogDBbase::removeLeftoverFile cannot delete" << file.fileName();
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
        qWarning() << "EL_EventLogDBbase::selfTest failed:" << query.lastError().text();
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
    m_storing.reset();
    m_spentCopy.reset();
    for (SqliteStatement *statement :
         {&m_replace, &m_restore, &m_restoreFires, &m_accept, &m_acceptFires, &m_restoreAll, &m_restoreRow,
          &m_deleteRun, &m_keepFire, &m_moveFire, &m_forgetFires, &m_forgetFiresOfNode, &m_readRowNumbers,
          &m_readKeptNumbers, &m_takeSame, &m_emptySpareLog, &m_emptySpareFires})
        *statement = SqliteStatement();
    m_transactions = SqlTransaction::Statements();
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

void EL_EventLogDBbase::acknowledgeStored(Acknowledge acknowledge)
{
    if (!acknowledge)
        return;
    if (m_held) {
        m_held->acknowledgements.push_back(std::move(acknowledge));
        return;
    }
    acknowledge();
    emit acknowledgementsHandedOver();
}

bool EL_EventLogDBbase::insertData(const EventData *event, bool live, Commit commit, Acknowledge acknowledge)
{
    if (!event) {
        qWarning() << "EL_EventLogDBbase::insertData: no event";
        return false;
    }
    if (!m_db.isOpen() || !m_insertPrepared) {
        qWarning() << "EL_EventLogDBbase::insertData: Failed to setup query";
        return false;
    }
    if (!live)
        return holdFetched(*event);
    // A repeat is stored already and changes nothing: a reset sent again
    // must not end the fires after it. One sent from behind the events after
    // it is stored, lest it be lost, and waits for them all (endRead()) or
    // for the copy asked for now.
    const WindowEvent seen = windowEventOf(*event);
    const LogWindow::Arrival arrival = m_window.arrivalOf(seen);
    if (arrival == LogWindow::Arrival::FromBehind) {
        if (!m_copy && !m_storing)
            emit historicCopyWanted();
        // Its place may come after more events than the log keeps rows for.
        if (seen.kind == Kind::Fire)
            m_numbers.keepFire(seen.seqNo);
        if (!storeFromBehind(*event, seen, commit))
            return false;
    }
    // A repeat counts for the copy in its place among the read's held events.
    if (arrival == LogWindow::Arrival::Repeat && (m_copy || m_storing))
        afterCommit([this, seen](bool) { m_window.takeRepeat(seen); });
    if (arrival != LogWindow::Arrival::New) {
        // Its acknowledgement leaves with the read's, in one hand-over: a
        // resend of the whole log is acknowledged a read at a time, not an
        // event at a time.
        if (commit == Commit::Held)
            holdEvents();
        acknowledgeStored(std::move(acknowledge));
        return true;
    }
    // The read's first fire or fire restoral joins the held events and
    // commits them with it at once, rather than paying for its own commit.
    const bool firesNow = touchesFireIndications(*event) && !m_fireCommittedThisRead;
    const bool held = commit == Commit::Held && !isFireResetOfThisPanel(*event) && holdEvents();
    if (!held)
        commitHeld();
    const ResetKind reset = resetKindOf(*event);

    // Everything an event changes is stored in one transaction (or a
    // savepoint of the held events' one) and applied to the window and the
    // listeners only once stored: a failed insert changes nothing. A held
    // event that marks no restorals needs no savepoint (a failed statement
    // leaves nothing behind), and does not evict: the commit makes room for
    // the read at once. A live event is the newest: the eviction counts back
    // from its number.
    const bool restores = reset == ResetKind::Accepted || event->isRestoral();
    std::optional<SqlTransaction> transaction;
    if (!held || restores)
        transaction.emplace(m_transactions,
                            held ? SqlTransaction::Level::Savepoint : SqlTransaction::Level::Transaction,
                            "EL_EventLogDBbase::insertData");
    EventLogTable::bindEvent(m_replace, *event);
    // Where the rows of the window's fires before this event end.
    const qint64 heldFiresEnd = m_nextFirePosition;
    bool stored = (!transaction || transaction->isBegun()) && markRestored(*event, reset) && m_replace.run()
                  && storeWindowFiresOf(seen);
    if (stored) {
        m_numbers.addRow(event->seqNo);
        stored = (held || trim(event->seqNo)) && (!transaction || transaction->commit());
    }
    if (!stored) {
        qWarning() << "EL_EventLogDBbase::insertData event" << event->seqNo << "not stored:" << m_replace.errorText();
        // Listeners of the update read the table: it must be as it was.
        if (transaction)
            transaction->rollback();
        recount();
        announce(held, [this] { emit eventLogUpdated(); });
        if (held && firesNow)
            commitHeld();
        return false;
    }

    if (m_window.noteStored(seen))
        forgetDeniedFires(heldFiresEnd);
    if (!held) {
        acknowledgeStored(std::move(acknowledge));
        applyLiveEvent(*event, reset);
        emit eventLogUpdated();
        return true;
    }
    // A fire refused with the others is stored on its own: the warning
    // does not count it.
    m_held->events += firesNow ? 0 : 1;
    m_held->lastSeqNo = event->seqNo;
    m_held->live.push_back(seen);
    // Kept for the fire's second try should the commit be refused.
    acknowledgeStored(firesNow ? acknowledge : std::move(acknowledge));
    announce(true, [this, copy = *event] {
        applyLiveEvent(copy, ResetKind::None);
        emit eventLogUpdated();
    });
    // Refused with the others, the fire is stored again on its own.
    if (firesNow && !commitHeld())
        return insertData(event, live, Commit::AtOnce, std::move(acknowledge));
    m_fireCommittedThisRead = m_fireCommittedThisRead || firesNow;
    return true;
}

bool EL_EventLogDBbase::endRead()
{
    m_fireCommittedThisRead = false;
    const bool committed = commitHeld();
    // What the read brought may let events sent from behind take their place.
    LogWindow::Changes changes;
    const QVector<WindowEvent> firesBefore = m_window.fires();
    const std::optional<WindowEvent> startBefore = m_window.startReset();
    if (m_window.placeFromBehind(changes)) {
        const QVector<WindowEvent> fires = m_window.fires();
        const int unchanged =
            int(std::mismatch(firesBefore.cbegin(), firesBefore.cend(), fires.cbegin(), fires.cend()).first
                - firesBefore.cbegin());
        settleWindowFires(unchanged);
        const std::optional<WindowEvent> &start = m_window.startReset();
        if (start && !(startBefore && start->isSameEvent(*startBefore)))
            restoreBeforeWindow();
        noteWindowSettled(changes);
        tellWindowRefreshed();
        tellFireStanding();
        if (m_window.fires() != firesBefore)
            emit windowFiresChanged();
    }
    return committed;
}

bool EL_EventLogDBbase::holdEvents()
{
    if (m_held)
        return true;
    auto held = std::make_unique<HeldEvents>(m_transactions);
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
    // One delete for the whole read, of the rows furthest back from the newest
    // number. Refused, it leaves the events stored: they are acknowledged, and
    // the table holds more than MaxEvents rows until the next eviction.
    const std::optional<qint64> newest = held->lastSeqNo   ? std::optional<qint64>(*held->lastSeqNo)
                                         : held->fromBehind ? std::optional<qint64>(newestForTrim())
                                                            : std::nullopt;
    if (newest && !trim(*newest)) {
        recount();
        qWarning() << "EL_EventLogDBbase::commitHeld" << m_numbers.otherRows() - MaxEvents
                   << "events stay stored beyond the log's" << MaxEvents << "rows";
    }
    const bool committed = held->transaction.commit();
    if (!committed) {
        qWarning() << "EL_EventLogDBbase::commitHeld" << held->events << "live events not stored";
        recount();
        for (const WindowEvent &event : held->live)
            m_window.noteRefused(event);
    }
    if (committed && !held->acknowledgements.empty()) {
        for (const Acknowledge &acknowledge : held->acknowledgements)
            acknowledge();
        emit acknowledgementsHandedOver();
    }
    for (const auto &action : held->actions)
        action(committed);
    return committed;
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

WindowEvent EL_EventLogDBbase::windowEventOf(const EventData &event) const
{
    const Kind kind = isFireResetOfThisPanel(event)                ? Kind::Reset
                      : event.category() == EventLog::CategoryFire ? Kind::Fire
                                                                   : Kind::Other;
    return {event.seqNo,
            kind,
            event.node,
            event.zone,
            event.eventCode,
            event.packedKey(),
            event.timeAndDate,
            event.eventsAfterInLog(),
            event.node == thisPanel()};
}

// A reset may restore every stored event only when the log holds every event
// since the window's start (the first needs no check). Refused or not, it
// ends the fires before it on the screens.
EL_EventLogDBbase::ResetKind EL_EventLogDBbase::resetKindOf(const EventData &event)
{
    if (!isFireResetOfThisPanel(event))
        return ResetKind::None;
    const SeqNum_t oldest = m_window.oldest();
    const bool mustBeComplete =
        m_resetAccepted && m_window.isOpen() && event.seqNo != m_fireResetSeqNo && event.seqNo != oldest;
    if (!mustBeComplete || m_window.holdsEveryEventBefore(event.seqNo))
        return ResetKind::Accepted;
    qWarning() << "EL_EventLogDBbase::resetKindOf fire reset" << event.seqNo << ": the log lacks events since"
               << oldest;
    return ResetKind::Refused;
}

// The copy keeps what the table could hold of it, and tells the window the
// controller's order.
bool EL_EventLogDBbase::holdFetched(const EventData &event)
{
    if (!m_copy)
        return storeFetchedAlone(event);
    const WindowEvent seen = windowEventOf(event);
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

// Held, it joins the read's transaction, and the window holds it for its
// place once it is committed: a resend of the whole log pays for a commit a
// read, not an event, and the live fire behind it waits that much less. A
// failed statement leaves nothing behind, so it needs no savepoint.
bool EL_EventLogDBbase::storeFromBehind(const EventData &event, const WindowEvent &seen, Commit commit)
{
    if (commit != Commit::Held || !holdEvents()) {
        if (!storeFetchedAlone(event))
            return false;
        m_window.holdFromBehind(seen);
        return true;
    }
    // Further back than the rows the log keeps, its row would go again at
    // the read's commit, whose trim counts back from the read's newest live
    // event, or the window's: a resend of the whole log wrote and deleted
    // 60,000 rows ahead of a live fire. The window holds it all the same.
    const qint64 newest = m_held->lastSeqNo ? qint64(*m_held->lastSeqNo) : newestForTrim();
    if (!m_numbers.liesBeyondTheTrim(event.seqNo, trimStartBehind(newest), MaxEvents)) {
        if (!EventLog::CopySettle::store(m_takeSame, m_replace, m_restoreRow, event, event.seqNo)) {
            recount();
            return false;
        }
        m_numbers.addRow(event.seqNo);
    }
    ++m_held->events;
    if (m_held->fromBehind++ == 0)
        announce(true, [this] { emit eventLogUpdated(); });
    m_held->actions.push_back([this, seen](bool committed) {
        if (committed)
            m_window.holdFromBehind(seen);
    });
    return true;
}

qint64 EL_EventLogDBbase::newestForTrim() const
{
    return m_window.isOpen() ? qint64(m_window.latest()) : -1;
}

// Outside a copy nothing tells where a fetched event lies in the
// controller's order: it is stored as a copy would store it, moving nothing.
bool EL_EventLogDBbase::storeFetchedAlone(const EventData &event)
{
    commitHeld();
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::insertData");
    bool stored =
        transaction.isBegun() && EventLog::CopySettle::store(m_takeSame, m_replace, m_restoreRow, event, event.seqNo);
    if (stored) {
        m_numbers.addRow(event.seqNo);
        stored = trim(newestForTrim()) && transaction.commit();
    }
    if (!stored)
        recount();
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
    if (!complete) {
        m_window.endCopy(false);
        emit historicCopyEnded();
        return;
    }
    // It is newer than one still being stored.
    giveUpStoringCopy();
    m_window.endCopy(true);
    EventLog::CopySettle::Copied copied{std::move(copy.earlierFires), std::move(copy.events), m_window.copiedFires(),
                                        m_window.copiedStart(), copy.since.livePoints};
    m_storing.emplace(StoringCopy{
        std::make_unique<EventLog::CopySettle>(SqliteStatement::handleOf(m_db), m_transactions, std::move(copied),
                                               [this](const EventData &event) { return windowEventOf(event); }),
        std::move(copy.since)});
    emptySpareSlice();
    if (m_spareHoldsRows)
        postSlice();
    else
        storeCopySlice(true);
}

// A slice of the rows the spare tables hold: those of a copy given up, or
// the log's that a copy took the place of.
void EL_EventLogDBbase::emptySpareSlice()
{
    int emptied = 0;
    for (SqliteStatement *statement : {&m_emptySpareLog, &m_emptySpareFires}) {
        if (!statement->run())
            qWarning() << "EL_EventLogDBbase::emptySpareSlice" << statement->errorText();
        emptied = statement->changes();
        if (emptied > 0)
            break;
    }
    m_spareHoldsRows = m_spareHoldsRows && emptied > 0;
}

template <typename Note> void EL_EventLogDBbase::noteSinceCopyAsked(Note note)
{
    if (m_copy)
        note(m_copy->since);
    if (m_storing)
        note(m_storing->since);
}

namespace {

// Behind the events of normal priority and behind painting: the link's
// reads, a live fire among them, and the screen go first.
constexpr int SlicePriority = -2;
const QEvent::Type SliceEvent = QEvent::Type(QEvent::registerEventType());

} // namespace

// One slice waits in the event loop at a time.
void EL_EventLogDBbase::postSlice()
{
    if (!std::exchange(m_slicePosted, true))
        QCoreApplication::postEvent(this, new QEvent(SliceEvent), SlicePriority);
}

bool EL_EventLogDBbase::event(QEvent *event)
{
    if (event->type() != SliceEvent)
        return QObject::event(event);
    m_slicePosted = false;
    // A closed log has no tables left to store or drop.
    if (!m_db.isOpen())
        return true;
    // Held events go first: a slice stores nothing in their transaction.
    commitHeld();
    if (m_settledCopy)
        tellCopySettled(*std::exchange(m_settledCopy, std::nullopt));
    else if (m_spentCopy)
        m_spentCopy.reset();
    else if (m_spareHoldsRows)
        emptySpareSlice();
    else if (m_storing)
        storeCopySlice(false);
    if (m_storing || m_spareHoldsRows || m_spentCopy)
        postSlice();
    return true;
}

// A copy stored in one slice takes the log's place at once, and the screens
// hear of it at once. One stored over slices takes it in a slice of its own,
// not behind its last rows, and the screens hear of it in the next.
void EL_EventLogDBbase::storeCopySlice(bool atOnce)
{
    if (!m_storing->stored) {
        switch (m_storing->copy->step(m_busy)) {
        case EventLog::CopySettle::Progress::More:
            postSlice();
            return;
        case EventLog::CopySettle::Progress::Failed:
            qWarning() << "EL_EventLogDBbase::storeCopySlice the copy of the controller's log was not stored; the "
                          "next one is awaited";
            giveUpStoringCopy();
            emit historicCopyEnded();
            return;
        case EventLog::CopySettle::Progress::Stored:
            m_storing->stored = true;
            break;
        }
        if (!atOnce) {
            postSlice();
            return;
        }
    }
    StoringCopy storing = std::move(*m_storing);
    m_storing.reset();
    const QVector<WindowEvent> firesBefore = m_window.fires();
    LogWindow::Changes changes;
    if (!takeCopysTables(storing)) {
        qWarning() << "EL_EventLogDBbase::storeCopySlice the copy of the controller's log was not stored; the next "
                      "one is awaited";
        m_window.dropCompleteCopy();
        postSlice();
        emit historicCopyEnded();
        return;
    }
    // What the copy held of the controller's log is let go in a slice of its
    // own.
    m_spentCopy = std::move(storing.copy);
    SettledCopy settled;
    if (m_window.takeCompleteCopy(changes)) {
        settled.windowSettled = true;
        // Fires the connection's status ended never reach a list.
        if (m_window.deniesFires())
            forgetFires(0, m_nextFirePosition, thisPanel());
        settled.firesChanged = m_window.fires() != firesBefore;
        noteWindowSettled(changes);
        tellFireStanding();
    }
    postSlice();
    if (atOnce)
        tellCopySettled(settled);
    else
        m_settledCopy = settled;
}

// The screens read a settled copy again in the slice after it: a live fire
// that came meanwhile is stored and drawn first.
void EL_EventLogDBbase::tellCopySettled(const SettledCopy &settled)
{
    if (settled.windowSettled)
        tellWindowRefreshed();
    if (settled.firesChanged)
        emit windowFiresChanged();
    emit historicCopyEnded();
}

void EL_EventLogDBbase::giveUpStoringCopy()
{
    if (!m_storing)
        return;
    m_spareHoldsRows = true;
    m_storing.reset();
    m_window.dropCompleteCopy();
    postSlice();
}

// The copy's tables take the live events since it was asked for, the
// restorals and acceptances they brought first, and then the log's names:
// the log's own go, emptied and dropped in the slices that follow.
bool EL_EventLogDBbase::takeCopysTables(const StoringCopy &storing)
{
    EventLog::CopySettle &copy = *storing.copy;
    const LogWindow::LiveSince lacked = m_window.liveSinceACopyLacks();
    // An event taken as sent again was stored when it first came; the
    // window the copy settles may take it all the same.
    EventLog::CopySettle::Since since = storing.since;
    since.liveNumbers.unite(lacked.numbers);
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction,
                               "EL_EventLogDBbase::takeCopysTables");
    bool taken = transaction.isBegun()
                 && copy.takeLiveSince(since, [this](SeqNum_t seqNo) { return m_numbers.hasRow(seqNo); })
                 && copy.takeFiresSince(lacked) && copy.takePlace();
    if (taken) {
        EventLog::SeqNoSet rows = copy.rows();
        for (const SeqNum_t seqNo : qAsConst(since.liveNumbers)) {
            if (m_numbers.hasRow(seqNo))
                rows.insert(seqNo);
        }
        m_numbers.setRows(rows);
        m_numbers.setFires(
            numbersOf(lacked.fires, lacked.copiedEnded ? EventLog::SeqNoSet() : numbersOf(m_window.copiedFires())));
        m_nextFirePosition = (lacked.copiedEnded ? 0 : copy.copiedFireCount()) + lacked.fires.size();
        const std::optional<SeqNum_t> newest =
            storing.since.liveNumbers.isEmpty() ? copy.newest() : std::optional<SeqNum_t>(m_window.latest());
        taken = (!newest || trim(*newest)) && transaction.commit();
    }
    if (!taken) {
        transaction.rollback();
        recount();
    }
    m_spareHoldsRows = true;
    return taken;
}

// A copy, or events placed from behind, settled the window anew: its
// bounds are told at once, in their order among the live events'.
void EL_EventLogDBbase::noteWindowSettled(const LogWindow::Changes &changes)
{
    if (const std::optional<WindowEvent> &reset = m_window.startReset()) {
        m_fireResetSeqNo = reset->seqNo;
        m_resetAccepted = true;
    }
    emitWindowChanges(changes);
}

void EL_EventLogDBbase::tellWindowRefreshed()
{
    emitCategoryRefresh();
    emit eventLogUpdated();
}

void EL_EventLogDBbase::restoreBeforeWindow()
{
    QSqlQuery query(m_db);
    if (!query.exec(sql("UPDATE %1 SET restoredEventStatus = 1 WHERE restoredEventStatus = 0 AND NOT ")
                    + windowEventsCondition()))
        qWarning() << "EL_EventLogDBbase::restoreBeforeWindow" << query.lastError().text();
}

void EL_EventLogDBbase::applyLiveEvent(const EventData &event, ResetKind reset)
{
    noteSinceCopyAsked([&event, reset](EventLog::CopySettle::Since &since) {
        since.liveNumbers.insert(event.seqNo);
        since.livePoints.insert(event.packedKey());
        if (event.isRestoral())
            since.restoredPoints.push_back(event.packedKey());
        since.reset = since.reset || reset == ResetKind::Accepted;
    });
    LogWindow::Changes changes;
    const WindowEvent seen = windowEventOf(event);
    m_window.takeLive(seen, changes);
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
        // It clears the outstanding events but leaves the controller's
        // statuses: whether a fire stands is the window's to say, and the
        // controller tells the rest itself.
        emit updatedSeqNoByFireReset(m_fireResetSeqNo);
        emitCategoryRefresh();
        emit clearOutstandingEventsOnReset();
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
    if (seen.kind == Kind::Fire)
        emit windowFiresChanged();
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
    m_restoreFires.bind(0, event.packedKey());
    return m_restore.run() && m_restoreFires.run();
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

// Keeps the table to MaxEvents rows besides the fires, dropping those
// furthest back from the newest live number, counted through the wrap past
// 65535: numbers above the latest bound (from before a wrap) go before the
// low ones after it, whether the window has wrapped or not. With no newest
// number yet (-1) the lowest go first.
bool EL_EventLogDBbase::trim(qint64 newest)
{
    const int excess = m_numbers.otherRows() - MaxEvents;
    if (excess <= 0)
        return true;
    std::vector<SeqNum_t> oldest;
    oldest.reserve(size_t(excess));
    m_numbers.walkOtherRowsFrom(trimStartBehind(newest), [&oldest, excess](SeqNum_t seqNo) {
        oldest.push_back(seqNo);
        return int(oldest.size()) < excess;
    });
    if (!deleteRows(oldest))
        return false;
    for (const SeqNum_t seqNo : oldest)
        m_numbers.removeRow(seqNo);
    return true;
}

bool EL_EventLogDBbase::deleteRows(const std::vector<SeqNum_t> &seqNos)
{
    for (size_t first = 0; first < seqNos.size();) {
        size_t last = first;
        while (last + 1 < seqNos.size() && seqNos[last + 1] == seqNos[last] + 1)
            ++last;
        if (!deleteRun(seqNos[first], seqNos[last]))
            return false;
        first = last + 1;
    }
    return true;
}

bool EL_EventLogDBbase::deleteRun(int first, int last)
{
    m_deleteRun.bind(0, first);
    m_deleteRun.bind(1, last);
    const bool deleted = m_deleteRun.run();
    if (!deleted)
        qWarning() << "EL_EventLogDBbase::deleteRun" << first << "to" << last << m_deleteRun.errorText();
    return deleted;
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
        qWarning() << "EL_EventLogDBbase::execStatement Database failure : " << statement << query.lastError().text();
        return false;
    }
    query.finish();
    // The statement may have changed any row: the numbers are read again
    // for the trim, and again only when what they say did not come to be.
    recount();
    const bool trimmed = statement.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive)
                         || trim(newestForTrim());
    const bool committed = transaction.commit();
    if (!trimmed || !committed)
        recount();
    return committed;
}

bool EL_EventLogDBbase::clearTable(const QString &tableName)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(tableName).hasMatch()) {
        qWarning() << "EL_EventLogDBbase::clearTable not a table name:" << tableName;
        return false;
    }
    commitHeld();
    // What a copy still being stored brings is older than the clear.
    if (tableName == QLatin1String(EventLogTable::name))
        giveUpStoringCopy();
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("DELETE FROM ") + tableName)) {
        qWarning() << "EL_EventLogDBbase::clearTable Database failure : " << query.lastError().text();
        return false;
    }
    query.exec(QStringLiteral("VACUUM"));
    if (tableName == QLatin1String(EventLogTable::name))
        m_window.forgetSentEvents();
    recount();
    return true;
}

QString EL_EventLogDBbase::windowEventsCondition() const
{
    QStringList texts;
    for (const SeqNum_t seqNo : m_window.numbers())
        texts << QString::number(seqNo);
    return QStringLiteral("( seqNo IN (%1) )").arg(texts.join(QLatin1Char(',')));
}

bool EL_EventLogDBbase::placeFire(SqliteStatement &statement, const WindowEvent &fire, qint64 from, qint64 settled,
                                  bool &found)
{
    const qint64 values[] = {m_nextFirePosition, settled,          fire.seqNo, fire.packedKey,
                             fire.eventCode,     fire.timeAndDate, from};
    for (int i = 0; i < int(std::size(values)); ++i)
        statement.bind(i, values[i]);
    const bool ran = statement.run();
    if (!ran)
        qWarning() << "EL_EventLogDBbase::placeFire" << statement.errorText();
    found = ran && statement.changes() > 0;
    if (found) {
        ++m_nextFirePosition;
        m_numbers.keepFire(fire.seqNo);
    }
    return ran;
}

bool EL_EventLogDBbase::keepFire(const WindowEvent &fire)
{
    bool found = false;
    const bool kept = placeFire(m_keepFire, fire, 0, 0, found);
    if (kept && !found)
        qWarning() << "EL_EventLogDBbase::keepFire no row of fire" << fire.seqNo;
    return kept;
}

// In the transaction that stores the event.
bool EL_EventLogDBbase::storeWindowFiresOf(const WindowEvent &seen)
{
    if (seen.kind == Kind::Fire)
        return keepFire(seen);
    return seen.kind != Kind::Reset || forgetFires(0, m_nextFirePosition);
}

// Events placed from behind change the window's newest fires, or restart
// it: the rows of the fires before the first they changed stay, and the
// others go after them, each from its row or, for one the window did not
// hold, from its row of the log (an event sent from behind stored it).
bool EL_EventLogDBbase::settleWindowFires(int unchanged)
{
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction,
                               "EL_EventLogDBbase::settleWindowFires");
    const qint64 settled = m_nextFirePosition;
    QSqlQuery changedRow(m_db);
    bool stored = transaction.isBegun()
                  && run(changedRow,
                         QStringLiteral("SELECT position FROM %1 ORDER BY position LIMIT 1 OFFSET ?")
                             .arg(QLatin1String(EventLogTable::windowFiresName)),
                         {unchanged});
    const qint64 from = stored && changedRow.next() ? changedRow.value(0).toLongLong() : settled;
    changedRow.finish();
    const QVector<WindowEvent> fires = m_window.fires();
    for (auto fire = fires.cbegin() + unchanged; stored && fire != fires.cend(); ++fire) {
        bool moved = false;
        stored = placeFire(m_moveFire, *fire, from, settled, moved) && (moved || keepFire(*fire));
    }
    stored = stored && forgetFires(from, settled) && transaction.commit();
    if (!stored) {
        qWarning() << "EL_EventLogDBbase::settleWindowFires" << m_moveFire.errorText();
        recount();
        return false;
    }
    m_numbers.setFires(numbersOf(fires));
    return true;
}

qint64 EL_EventLogDBbase::thisPanel()
{
    return TeskGlobalConfig::instance()->getPanelNumber();
}

bool EL_EventLogDBbase::forgetFires(qint64 from, qint64 to, std::optional<qint64> node)
{
    SqliteStatement &statement = node ? m_forgetFiresOfNode : m_forgetFires;
    statement.bind(0, from);
    statement.bind(1, to);
    if (node)
        statement.bind(2, *node);
    if (!statement.run()) {
        qWarning() << "EL_EventLogDBbase::forgetFires" << statement.errorText();
        return false;
    }
    // The window has already let a denied panel's fires go; a reset's are
    // still in it until the reset is stored.
    if (node)
        m_numbers.setFires(numbersOf(m_window.fires()));
    else if (from == 0 && to == m_nextFirePosition)
        m_numbers.forgetFires();
    return true;
}

void EL_EventLogDBbase::recount()
{
    const auto read = [](SqliteStatement &statement) {
        EventLog::SeqNoSet numbers;
        if (!statement.run([&numbers](qint64 seqNo) { numbers.insert(SeqNum_t(seqNo)); }))
            qWarning() << "EL_EventLogDBbase::recount" << statement.errorText();
        return numbers;
    };
    m_numbers.setRows(read(m_readRowNumbers));
    m_numbers.setFires(read(m_readKeptNumbers));
}

bool EL_EventLogDBbase::markAccepted(const EventData &event)
{
    commitHeld();
    noteSinceCopyAsked([&event](EventLog::CopySettle::Since &since) { since.accepted.push_back(event); });
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction, "EL_EventLogDBbase::markAccepted");
    const qint64 values[] = {event.acceptStatus, event.node,  event.channel,
                             event.channelAddr,  event.seqNo, event.eventCode};
    bool marked = transaction.isBegun();
    for (SqliteStatement *statement : {&m_accept, &m_acceptFires}) {
        for (int i = 0; i < int(std::size(values)); ++i)
            statement->bind(i, values[i]);
        if (marked && !statement->run()) {
            qWarning() << "EL_EventLogDBbase::markAccepted" << statement->errorText();
            marked = false;
        }
    }
    if (!marked || !transaction.commit())
        return false;
    emit outstandingEventAccepted(&event);
    return true;
}

void EL_EventLogDBbase::noteControllerFireStatus(bool fire)
{
    if (m_window.noteControllerFire(fire))
        forgetDeniedFires(m_nextFirePosition);
    else
        tellFireStanding();
}

// The status ended this panel's fires the window held (among the rows
// before 'heldFiresEnd'): their rows go too, so that no list read before
// the next copy names them; the copy brings back those it finds standing.
void EL_EventLogDBbase::forgetDeniedFires(qint64 heldFiresEnd)
{
    forgetFires(0, heldFiresEnd, thisPanel());
    emit updatedFires();
    tellFireStanding();
    emit windowFiresChanged();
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
