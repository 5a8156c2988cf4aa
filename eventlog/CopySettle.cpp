/*
 * Brings a fetched copy of the log into the spare tables slice by slice, then swaps those tables
 * with the log's. Each step() is a transaction of its own and resumes at m_phase and m_next: a
 * newest-first read marks restored events and notes which event each number and each fire keeps,
 * then the events' rows are stored oldest first, then the fires'. Once step() reports Stored, the
 * caller runs takeLiveSince(), takeFiresSince() and takePlace(), in that order, inside one
 * transaction.
 */
#include "eventlog/CopySettle.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <limits>
#include <sqlite3.h>

namespace EventLog {

// Members are built in the header's order, so m_next must stay declared after m_copied, which
// eventCount() reads. m_next starts one past the newest event; in m_lastPlace the largest size_t
// stands for a number not met yet.
CopySettle::CopySettle(sqlite3 *db, SqlTransaction::Statements &transactions, Copied copied, Identify identify)
    : m_db(db)
    , m_transactions(transactions)
    , m_tables(EventLogTable::Tables::spare())
    , m_copied(std::move(copied))
    , m_identify(std::move(identify))
    , m_next(eventCount())
    , m_lastPlace(size_t(std::numeric_limits<SeqNum_t>::max()) + 1, std::numeric_limits<size_t>::max())
{
    m_made = db != nullptr;
    // Kept apart, as storeFires() empties the list at its end while takeFiresSince() still needs
    // the count.
    m_copiedFireCount = m_copied.fires.size();
    // Grown a fire at a time, the map's rehash over a log of many fires
    // held a slice for as long as a hundred milliseconds.
    m_fireData.reserve(size_t(m_copied.fires.size()));
    const EventLogTable::Tables current = EventLogTable::Tables::plain();
    // Numbers come round again, so the number alone does not tell an event: point, code and time
    // must match too.
    const QString sameEvent = QStringLiteral("seqNo = ?1 AND packedKey = ?2 AND eventCode = ?3 AND timeAndDate = ?4");
    m_takeEvent = SqliteStatement(db, QStringLiteral("INSERT OR REPLACE INTO %1 SELECT * FROM %2 WHERE %3")
                                          .arg(m_tables.log, current.log, sameEvent));
    m_insertEvent = SqliteStatement(db, EventLogTable::insertStatement(m_tables.log));
    m_restoreEvent =
        SqliteStatement(db, QStringLiteral("UPDATE %1 SET restoredEventStatus = 1 WHERE seqNo = ?").arg(m_tables.log));
    m_takeFire = SqliteStatement(db, QStringLiteral("INSERT INTO %1 (%2,position) SELECT %2,?5 FROM %3 WHERE %4 "
                                                    "ORDER BY position DESC LIMIT 1")
                                         .arg(m_tables.fires, EventLogTable::columnNames(), current.fires, sameEvent));
    m_insertFire = SqliteStatement(db, EventLogTable::insertFireStatement(m_tables.fires));
    m_restoreFire = SqliteStatement(
        db, QStringLiteral("UPDATE %1 SET restoredEventStatus = 1 WHERE position = ?").arg(m_tables.fires));
    for (const SqliteStatement *statement :
         {&m_takeEvent, &m_insertEvent, &m_restoreEvent, &m_takeFire, &m_insertFire, &m_restoreFire})
        m_made = m_made && statement->isPrepared();
}

const EventData &CopySettle::eventAt(size_t index) const
{
    // One index runs over both lists: with 3 earlier fires, index 2 is the last of them and index
    // 5 is events[2]. It must lie below eventCount().
    const size_t earlier = m_copied.earlierFires.size();
    return index < earlier ? m_copied.earlierFires[index] : m_copied.events[index - earlier];
}

std::optional<SeqNum_t> CopySettle::newest() const
{
    if (eventCount() == 0)
        return std::nullopt;
    return eventAt(eventCount() - 1).seqNo;
}

bool CopySettle::Slice::goesOn() const
{
    if (spent >= SliceCost)
        return false;
    // Below 640 units, the cost of 32 stored rows, the callback is not asked, so a slice gets
    // somewhere however often it would have to give way. Without a callback it runs to its full
    // 20,000.
    return spent < LeastCost || !givesWay || !givesWay();
}

CopySettle::Progress CopySettle::step(const std::function<bool()> &givesWay)
{
    SqlTransaction transaction(m_transactions, SqlTransaction::Level::Transaction, "CopySettle::step");
    bool stored = m_made && transaction.isBegun();
    Slice slice{givesWay};
    while (stored && m_phase != Phase::Done && slice.goesOn()) {
        if (m_phase == Phase::Read)
            stored = read(slice);
        else if (m_phase == Phase::StoreEvents)
            stored = storeEvents(slice);
        else
            stored = storeFires(slice);
    }
    // After a failure m_phase and m_next may be ahead of what the tables hold, so the copy has to
    // be dropped, not stepped again.
    if (!stored || !transaction.commit())
        return Progress::Failed;
    return m_phase == Phase::Done ? Progress::Stored : Progress::More;
}

// Newest first, as a restoral restores the events of its point before it;
// the newest event under a number is the one its row keeps.
bool CopySettle::read(Slice &slice)
{
    const size_t earlier = m_copied.earlierFires.size();
    for (; m_next > 0 && slice.goesOn(); ++slice.spent) {
        const size_t index = --m_next;
        const EventData &event = eventAt(index);
        // Reading newest first, the first place met is the one to keep: a number at places 3 and 9
        // gets 9, and storeEvents() passes over 3.
        if (m_lastPlace[event.seqNo] == std::numeric_limits<size_t>::max())
            m_lastPlace[event.seqNo] = index;
        const WindowEvent seen = m_identify(event);
        if (!m_startPlace && m_copied.start && seen.isSameEvent(*m_copied.start))
            m_startPlace = index;
        // emplace() keeps the entry already there, so the newest of equal fires counts. The
        // pointers reach into m_copied's deques, which must not grow or shrink until the fires are
        // stored.
        if (seen.kind == WindowEvent::Kind::Fire)
            m_fireData.emplace(seen, &event);
        if (index < earlier)
            continue;
        const quint32 point = event.packedKey();
        // With a fault at place 2, its point's restoral at 5 and a new fault at 8, the walk passes
        // 8 unmarked, enters the point at 5 and marks 2.
        if (!event.isRestoral() && m_restoredLater.contains(point))
            m_copied.events[index - earlier].statusBits |= 0x01;
        else if (event.isRestoral() && !m_copied.livePoints.contains(point))
            m_restoredLater.insert(point);
    }
    if (m_next == 0)
        m_phase = Phase::StoreEvents;
    return true;
}

// The events before the window's reset were ended by it.
// The row of the same event, which the log holds, stays as the user
// accepted it since; a restoral since is taken again later.
bool CopySettle::storeEvents(Slice &slice)
{
    while (m_next < eventCount() && slice.goesOn()) {
        const size_t index = m_next++;
        const EventData &event = eventAt(index);
        ++slice.spent;
        if (m_lastPlace[event.seqNo] != index)
            continue;
        EventData row = event;
        if (m_startPlace && index < *m_startPlace)
            row.statusBits |= 0x01;
        if (!store(m_takeEvent, m_insertEvent, m_restoreEvent, row, event.seqNo))
            return false;
        m_rows.insert(event.seqNo);
        slice.spent += EventsPerRow - 1;
    }
    if (m_next == eventCount()) {
        m_phase = Phase::StoreFires;
        m_next = 0;
    }
    return true;
}

bool CopySettle::storeFires(Slice &slice)
{
    const size_t fires = size_t(m_copied.fires.size());
    for (; m_next < fires && slice.goesOn(); slice.spent += EventsPerRow) {
        const WindowEvent &fire = m_copied.fires.at(int(m_next));
        const auto data = m_fireData.find(fire);
        // A window fire that no event of the copy matches has no data to make a row from, so the
        // whole copy fails.
        if (data == m_fireData.end()) {
            qWarning() << "CopySettle::storeFires no event of fire" << fire.seqNo;
            return false;
        }
        if (!store(m_takeFire, m_insertFire, m_restoreFire, *data->second, qint64(m_next)))
            return false;
        ++m_next;
    }
    // Stored, the window's own are let go: the window takes them as they
    // are, and a vector it shared with this would be copied whole the moment
    // the window adds a fire.
    if (m_next == fires) {
        m_phase = Phase::Done;
        m_copied.fires = QVector<WindowEvent>();
    }
    return true;
}

// The key is the event's number in the log's table but the position in the fires' table; 'restore'
// finds the row by it.
bool CopySettle::store(SqliteStatement &take, SqliteStatement &insert, SqliteStatement &restore, const EventData &event,
                       qint64 key)
{
    const qint64 identity[] = {event.seqNo, event.packedKey(), event.eventCode, event.timeAndDate, key};
    for (int i = 0; i < int(std::size(identity)); ++i)
        take.bind(i, identity[i]);
    bool held = false;
    bool stored = take.run([&held](qint64) { held = true; });
    // A take that copies a row shows it in changes(), one that only selects it by the row it
    // returns. Either way the row already there is kept and nothing is inserted.
    held = held || take.changes() > 0;
    if (stored && !held) {
        EventLogTable::bindEvent(insert, event);
        insert.bind(EventLogTable::columnCount(), key);
        stored = insert.run();
    } else if (stored && event.isRestoral()) {
        restore.bind(0, key);
        stored = restore.run();
    }
    if (!stored)
        qWarning() << "CopySettle::store event" << event.seqNo << take.errorText() << insert.errorText();
    return stored;
}

bool CopySettle::takeLiveSince(const Since &since, const std::function<bool(SeqNum_t)> &held)
{
    const QString restore = QStringLiteral("UPDATE %1 SET restoredEventStatus = 1 WHERE restoredEventStatus = 0");
    // Restorals and acceptances must come before the live rows. After a live reset 41 and a fire
    // 42, the copy's rows are marked first and 42 then arrives from the log with its own status;
    // in the other order the reset would mark 42 restored.
    bool taken = !since.reset || exec(restore.arg(m_tables.log));
    const QSet<quint32> points(since.restoredPoints.cbegin(), since.restoredPoints.cend());
    for (auto point = points.cbegin(); taken && point != points.cend(); ++point) {
        for (const QString &table : {m_tables.log, m_tables.fires})
            taken = taken && exec(restore.arg(table) + QStringLiteral(" AND packedKey = ?"), {*point});
    }
    const QString accept = QStringLiteral("UPDATE %1 SET acceptStatus = ? WHERE node = ? AND channel = ? AND "
                                          "channelAddr = ? AND seqNo = ? AND eventCode = ?");
    for (auto event = since.accepted.cbegin(); taken && event != since.accepted.cend(); ++event) {
        for (const QString &table : {m_tables.log, m_tables.fires})
            taken = taken
                    && exec(accept.arg(table), {event->acceptStatus, event->node, event->channel, event->channelAddr,
                                                event->seqNo, event->eventCode});
    }
    const QString takeRow = QStringLiteral("INSERT OR REPLACE INTO %1 SELECT * FROM %2 WHERE seqNo = ?")
                                .arg(m_tables.log, QLatin1String(EventLogTable::name));
    const QString dropRow = QStringLiteral("DELETE FROM %1 WHERE seqNo = ?").arg(m_tables.log);
    // A live event is newer than the copy's event under its number. If the log no longer holds its
    // row, the copy's older one goes too, or it would stand in the live one's place.
    for (auto seqNo = since.liveNumbers.cbegin(); taken && seqNo != since.liveNumbers.cend(); ++seqNo)
        taken = exec(held(*seqNo) ? takeRow : dropRow, {*seqNo});
    return taken;
}

// A live fire taken as sent again has no row of the window's fires: a lap
// on, with the panel's clock stopped, it has the identity of the one a lap
// before, whose row the window's reset since dropped. Its row of the log,
// the same event for all the log can tell, is taken in its place.
bool CopySettle::takeFiresSince(const LogWindow::LiveSince &lacked)
{
    if (lacked.copiedEnded && !exec(QStringLiteral("DELETE FROM %1").arg(m_tables.fires)))
        return false;
    const QString take = QStringLiteral("INSERT INTO %1 (%2,position) SELECT %2,? FROM %3 WHERE seqNo = ? AND "
                                        "packedKey = ? AND eventCode = ? AND timeAndDate = ? %4 LIMIT 1");
    const QString columns = EventLogTable::columnNames();
    SqliteStatement fromWindowFires(m_db,
                                    take.arg(m_tables.fires, columns, QLatin1String(EventLogTable::windowFiresName),
                                             QStringLiteral("ORDER BY position DESC")));
    // Reads the copy's own log table, which has the live events' rows only after takeLiveSince().
    SqliteStatement fromLog(m_db, take.arg(m_tables.fires, columns, m_tables.log, QString()));
    // Live fires follow the copied ones: 3 copied fires hold positions 0 to 2, so the first live
    // one gets 3. When the copied ones were ended and deleted above, it gets 0.
    const qint64 first = lacked.copiedEnded ? 0 : m_copiedFireCount;
    for (int i = 0; i < lacked.fires.size(); ++i) {
        const WindowEvent &fire = lacked.fires.at(i);
        const qint64 values[] = {first + i, fire.seqNo, fire.packedKey, fire.eventCode, fire.timeAndDate};
        bool found = false;
        for (SqliteStatement *from : {&fromWindowFires, &fromLog}) {
            for (int value = 0; value < int(std::size(values)); ++value)
                from->bind(value, values[value]);
            if (!from->run()) {
                qWarning() << "CopySettle::takeFiresSince" << from->errorText();
                return false;
            }
            found = from->changes() > 0;
            if (found)
                break;
        }
        // A fire without a row is warned of but fails nothing: its position stays unused, and the
        // others keep their order.
        if (!found)
            qWarning() << "CopySettle::takeFiresSince no row of fire" << fire.seqNo;
    }
    return true;
}

bool CopySettle::takePlace()
{
    const EventLogTable::Tables current = EventLogTable::Tables::plain();
    const QString rename = QStringLiteral("ALTER TABLE %1 RENAME TO %2");
    const QString gone = QStringLiteral("Gone");
    bool placed = true;
    // Two tables cannot share a name, so the log's table steps aside under a third one. A failure
    // midway leaves the names half changed, for the caller's transaction to undo. Afterwards
    // m_tables names the log's former tables, so nothing more may be stored through it.
    for (const auto &[table, spare] : {std::pair(current.log, m_tables.log), std::pair(current.fires, m_tables.fires)})
        placed = placed && exec(rename.arg(table, table + gone)) && exec(rename.arg(spare, table))
                 && exec(rename.arg(table + gone, spare));
    return placed;
}

bool CopySettle::exec(const QString &text, const std::vector<qint64> &values)
{
    SqliteStatement statement(m_db, text);
    for (size_t i = 0; i < values.size(); ++i)
        statement.bind(int(i), values[i]);
    if (statement.run())
        return true;
    qWarning() << "CopySettle::exec" << text << statement.errorText();
    return false;
}

} // namespace EventLog
