#include "screens/status/ViewFiresModel.h"

#include "core/DateTime.h"
#include "core/GlobalConstants.h"
#include "eventlog/EL_EventLogDBbase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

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

void ViewFiresModel::load(const QString &statement)
{
    // The log opens its database on first use.
    EL_EventLogDBbase::instance();
    beginResetModel();
    m_statement = statement;
    m_rows = 0;
    readSlice(0);
    m_rows = int(m_slice.size());
    // A full first slice may be one of many: they are counted, not read.
    QSqlQuery count;
    if (m_rows == SliceRows
        && run(count, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(statement), "ViewFiresModel::load")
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
    if (!m_sliceRead || row < m_sliceStart || row >= m_sliceStart + SliceRows)
        readSlice(row - row % SliceRows);
    const int at = row - m_sliceStart;
    return at >= 0 && at < m_slice.size() ? m_slice.at(at) : m_noRow;
}

void ViewFiresModel::readSlice(int start) const
{
    m_slice.clear();
    m_sliceStart = start;
    m_sliceRead = true;
    QSqlQuery query;
    if (!run(query, QStringLiteral("%1 LIMIT %2 OFFSET %3").arg(m_statement).arg(SliceRows).arg(start),
             "ViewFiresModel::readSlice"))
        return;
    m_slice.reserve(SliceRows);
    while (query.next())
        m_slice.append(query.record());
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
    QSqlQuery query;
    const QString statement = QStringLiteral("SELECT SUM(position < %2), SUM(position = %2) FROM (%1)");
    if (m_rows == 0 || !run(query, statement.arg(m_statement).arg(position), "ViewFiresModel::rowAt") || !query.next()
        || query.value(1).toLongLong() == 0)
        return -1;
    const qint64 row = query.value(0).toLongLong();
    return row < m_rows ? int(row) : -1;
}
