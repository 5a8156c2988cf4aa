#include "screens/status/SlicedLogCount.h"

#include "core/SlicedWork.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>

namespace {

constexpr qint64 BeforeEveryRow = std::numeric_limits<qint64>::min();

// A statement on the event log, which opens first when nothing has yet.
QSqlQuery logQuery(const QString &text)
{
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

SlicedLogCount::SlicedLogCount(const QString &where, QObject *parent)
    : QObject(parent)
    , m_where(where)
    , m_turns(new SlicedWork([this] { return countTurn(); }, this))
{
}

SlicedLogCount::~SlicedLogCount() = default;

void SlicedLogCount::start()
{
    QSqlQuery last = logQuery(QStringLiteral("SELECT MAX(rowid) FROM %1").arg(table()));
    m_lastRow = last.exec() && last.next() ? last.value(0).toLongLong() : 0;
    m_countedTo = BeforeEveryRow;
    m_rows = 0;
    m_counting = true;
    m_turns->start();
}

qint64 SlicedLogCount::turnEnd() const
{
    QSqlQuery query =
        logQuery(QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? AND rowid <= ? ORDER BY rowid LIMIT 1 OFFSET ?")
                     .arg(table()));
    query.addBindValue(m_countedTo);
    query.addBindValue(m_lastRow);
    query.addBindValue(RowsPerTurn - 1);
    return query.exec() && query.next() ? query.value(0).toLongLong() : m_lastRow;
}

bool SlicedLogCount::countTurn()
{
    const qint64 end = turnEnd();
    // The clause's own conditions are grouped, so the range joins them as a
    // whole.
    QSqlQuery query = logQuery(QStringLiteral("SELECT COUNT(*) FROM %1 %2 AND rowid > ? AND rowid <= ?")
                                   .arg(table(), m_where.isEmpty() ? QStringLiteral("WHERE 1") : m_where));
    query.addBindValue(m_countedTo);
    query.addBindValue(end);
    if (query.exec() && query.next())
        m_rows += query.value(0).toUInt();
    else
        qWarning() << "SlicedLogCount::countTurn" << query.lastError().text();
    m_countedTo = end;
    if (end < m_lastRow)
        return true;
    m_counting = false;
    emit counted(m_rows);
    return false;
}
