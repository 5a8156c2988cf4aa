/*
 * Counts the rows matching a clause in slices of row ids, one slice a turn. start() fixes the last
 * row id and resets the tally; each turn then finds where its slice ends, counts the matches in it
 * and moves the lower bound up. The turn that reaches the last row emits the total. The count can
 * be started again with the same clause.
 */
#include "screens/status/SlicedLogCount.h"

#include "core/SlicedWork.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/EventLogTable.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace {

// The lower bound is exclusive, so the first slice starts below the smallest id.
constexpr qint64 BeforeEveryRow = std::numeric_limits<qint64>::min();

// A statement on the event log, which opens first when nothing has yet.
QSqlQuery logQuery(const QString &text)
{
    // Opens the log's database before a query is made on the default connection.
    EL_EventLogDBbase::instance();
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.prepare(text))
        qWarning() << "SlicedLogCount::countTurn" << query.lastError().text();
    return query;
}

QString table()
{
    return QLatin1String(EventLogTable::name);
}

} // namespace

SlicedLogCount::SlicedLogCount(const QString &where, QObject *parent, Keeps keeps)
    : QObject(parent)
    , m_where(where)
    , m_keeps(keeps)
    , m_turns(new SlicedWork([this] { return countTurn(); }, this))
{
}

SlicedLogCount::~SlicedLogCount() = default;

void SlicedLogCount::start()
{
    // The end is fixed once, so rows added with higher ids during the count are left out and the
    // count is sure to finish.
    QSqlQuery last = logQuery(QStringLiteral("SELECT MAX(rowid) FROM %1").arg(table()));
    // An empty table yields NULL, which reads as 0, as does a failed query.
    m_lastRow = last.exec() && last.next() ? last.value(0).toLongLong() : 0;
    m_countedTo = BeforeEveryRow;
    m_rows = 0;
    m_rowIds.clear();
    m_counting = true;
    m_turns->start();
}

qint64 SlicedLogCount::turnEnd() const
{
    // The end is found by counting rows, not by adding to the id, so gaps between ids do not
    // shrink a slice. With 1500 rows the first turn ends at the 1024th; the second finds no row at
    // the offset and takes the last id.
    QSqlQuery query =
        logQuery(QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? AND rowid <= ? ORDER BY rowid LIMIT 1 OFFSET ?")
                     .arg(table()));
    query.addBindValue(m_countedTo);
    query.addBindValue(m_lastRow);
    query.addBindValue(RowsPerTurn - 1);
    return query.exec() && query.next() ? query.value(0).toLongLong() : m_lastRow;
}

unsigned SlicedLogCount::countRange(qint64 after, qint64 upTo)
{
    const bool keepsIds = m_keeps == Keeps::RowIds;
    // The clause's own conditions are grouped, so the range joins them as a
    // whole.
    QSqlQuery query = logQuery(QStringLiteral("SELECT %1 FROM %2 %3 AND rowid > ? AND rowid <= ?")
                                   .arg(keepsIds ? QStringLiteral("rowid") : QStringLiteral("COUNT(*)"), table(),
                                        m_where.isEmpty() ? QStringLiteral("WHERE 1") : m_where));
    query.addBindValue(after);
    query.addBindValue(upTo);
    if (!query.exec()) {
        qWarning() << "SlicedLogCount::countTurn" << query.lastError().text();
        // A failed slice adds nothing, but the turns go on, so the total may come out low.
        return 0;
    }
    if (!keepsIds)
        return query.next() ? query.value(0).toUInt() : 0u;
    unsigned rows = 0;
    // The ids are appended across slices; start() empties the list, so a restart does not double
    // them.
    for (; query.next(); ++rows)
        m_rowIds.append(query.value(0).toLongLong());
    return rows;
}

bool SlicedLogCount::countTurn()
{
    const qint64 end = turnEnd();
    m_rows += countRange(m_countedTo, end);
    m_countedTo = end;
    if (end < m_lastRow)
        return true;
    if (m_keeps == Keeps::Number)
        m_rows += EventLogQueries::countLappedFires(m_where);
    // Cleared before the signal, so that a slot asking isCounting() finds the count ended;
    // FaultsWindow::whenCounted relies on this to run an action at once.
    m_counting = false;
    emit counted(m_rows);
    return false;
}
