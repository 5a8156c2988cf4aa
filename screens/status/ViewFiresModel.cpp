#include "screens/status/ViewFiresModel.h"

#include "core/DateTime.h"
#include "core/GlobalConstants.h"
#include "eventlog/EL_EventLogDBbase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <climits>

namespace {

const QString FiresInZoneField = QStringLiteral("firesInZone");
const QString FirstFireTimeField = QStringLiteral("minTimeAndDate");
const QString PositionField = QStringLiteral("position");

// Runs the statement forward only on the event log; the caller's name
// opens the warning when it fails.
bool run(QSqlQuery &query, const QString &statement, const char *caller)
{
    query.setForwardOnly(true);
    if (query.exec(statement))
        return true;
    qWarning() << caller << query.lastError().text();
    return false;
}

} // namespace

ViewFiresModel::ViewFiresModel()
    : EventLogQueryModel(nullptr, {})
{
}

ViewFiresModel::~ViewFiresModel() = default;

void ViewFiresModel::load(const QString &rows, const QString &order, const QString &reversed)
{
    // The log opens its database on first use.
    EL_EventLogDBbase::instance();
    beginResetModel();
    m_rowsStatement = rows;
    m_orderClause = order;
    m_reversedClause = reversed;
    m_slices.clear();
    m_rows = int(readSlice(0).rows.size());
    // A full first slice may be one of many: they are counted, not read.
    QSqlQuery count;
    if (m_rows == SliceRows && run(count, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(rows), "ViewFiresModel::load")
        && count.next())
        m_rows = int(qMin(count.value(0).toLongLong(), qint64(INT_MAX)));
    endResetModel();
}

int ViewFiresModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ViewFiresModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool ViewFiresModel::canFetchMore(const QModelIndex &) const
{
    return false;
}

const QSqlRecord &ViewFiresModel::rowRecord(int row) const
{
    const int start = row - row % SliceRows;
    const auto kept =
        std::find_if(m_slices.cbegin(), m_slices.cend(), [start](const Slice &slice) { return slice.start == start; });
    const Slice &slice = kept != m_slices.cend() ? *kept : readSlice(start);
    const int at = row - start;
    return at >= 0 && at < slice.rows.size() ? slice.rows.at(at) : m_noRow;
}

const ViewFiresModel::Slice &ViewFiresModel::readSlice(int start) const
{
    if (m_slices.size() == SlicesKept)
        m_slices.removeFirst();
    m_slices.append(Slice{start, {}});
    Slice &slice = m_slices.last();
    // SQLite steps over the rows an OFFSET skips: a slice is counted from
    // the nearer end.
    const int end = std::min(start + SliceRows, m_rows);
    const bool fromEnd = start > m_rows / 2;
    const QString statement =
        fromEnd
            ? QStringLiteral("%1 %2 LIMIT %3 OFFSET %4")
                  .arg(m_rowsStatement, m_reversedClause)
                  .arg(end - start)
                  .arg(m_rows - end)
            : QStringLiteral("%1 %2 LIMIT %3 OFFSET %4").arg(m_rowsStatement, m_orderClause).arg(SliceRows).arg(start);
    QSqlQuery query;
    if (!run(query, statement, "ViewFiresModel::readSlice"))
        return slice;
    slice.rows.reserve(SliceRows);
    while (query.next())
        slice.rows.append(query.record());
    if (fromEnd)
        std::reverse(slice.rows.begin(), slice.rows.end());
    return slice;
}

QVariant ViewFiresModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return QVariant();
    const QSqlRecord &row = rowRecord(index.row());
    const bool zoneRow = row.contains(FiresInZoneField);
    switch (role) {
    case FirstFireTimeRole: {
        const quint32 seconds = row.contains(FirstFireTimeField) ? row.value(FirstFireTimeField).toUInt() : 0;
        return DateTime::formatDateTime(DateTime::fromPanelSeconds(seconds),
                                        QLatin1String(GlobalConstants::dateTimeFormat));
    }
    case FiresInZoneRole:
        return zoneRow ? row.value(FiresInZoneField) : roleValue(row, role);
    case DeviceRole:
    case AddressRole:
        return zoneRow ? QVariant(QStringLiteral("-")) : roleValue(row, role);
    default:
        return roleValue(row, role);
    }
}

qint64 ViewFiresModel::position(int row) const
{
    if (row < 0 || row >= m_rows)
        return -1;
    bool ok = false;
    const qint64 place = rowRecord(row).value(PositionField).toLongLong(&ok);
    return ok ? place : -1;
}

int ViewFiresModel::rowAt(qint64 position) const
{
    if (m_rows == 0)
        return -1;
    // Counted from the nearer end: the places run up with the rows.
    const qint64 first = this->position(0);
    const qint64 last = this->position(m_rows - 1);
    const bool fromEnd = last - position < position - first;
    QSqlQuery query;
    const QString statement = QStringLiteral("SELECT (SELECT COUNT(*) FROM (%1) WHERE position %3 %2), "
                                             "EXISTS (SELECT 1 FROM (%1) WHERE position = %2)");
    if (!run(query, statement.arg(m_rowsStatement).arg(position).arg(fromEnd ? QLatin1Char('>') : QLatin1Char('<')),
             "ViewFiresModel::rowAt")
        || !query.next() || !query.value(1).toBool())
        return -1;
    const qint64 counted = query.value(0).toLongLong();
    const qint64 row = fromEnd ? m_rows - 1 - counted : counted;
    return row >= 0 && row < m_rows ? int(row) : -1;
}
