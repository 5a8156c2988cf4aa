#include "screens/status/EventLogReportModel.h"

#include "eventlog/EL_EventLogDBbase.h"

#include <utility>

EventLogReportModel::EventLogReportModel(QList<int> roles)
    : EventLogQueryModel(nullptr, std::move(roles))
{
}

bool EventLogReportModel::read(const std::function<bool(QSqlQuery &)> &run, LogCopyMemory memory)
{
    // The copy is made of what is stored: events held for a read's one
    // commit are committed first, as any other write does.
    EL_EventLogDBbase::instance()->commitHeld();
    // The statement's text is made from the log in this same turn, as it
    // stands in the copy.
    m_rowsQuery = QSqlQuery();
    m_snapshot = std::make_unique<LogSnapshot>(std::move(memory));
    if (!m_snapshot->isOpen())
        return false;
    m_rowsQuery = QSqlQuery(m_snapshot->database());
    // Read once, in order: no row is kept by the query itself.
    m_rowsQuery.setForwardOnly(true);
    if (!run(m_rowsQuery))
        return false;
    m_columns = m_rowsQuery.record();
    m_recordRow = -1;
    m_atEnd = false;
    fetchMore();
    return true;
}

int EventLogReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int EventLogReportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool EventLogReportModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void EventLogReportModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    QList<QVector<QVariant>> slice;
    while (slice.size() < SliceRows) {
        if (!m_rowsQuery.next()) {
            // The statement and the copy end with the rows, not with the
            // report.
            m_atEnd = true;
            m_rowsQuery = QSqlQuery();
            m_snapshot.reset();
            break;
        }
        QVector<QVariant> values(m_columns.count());
        for (int column = 0; column < values.size(); ++column)
            values[column] = m_rowsQuery.value(column);
        slice << values;
    }
    if (slice.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + slice.size() - 1);
    m_rows << slice;
    endInsertRows();
}

QVariant EventLogReportModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    return roleValue(recordOf(index.row()), role);
}

const QSqlRecord &EventLogReportModel::recordOf(int row) const
{
    if (m_recordRow != row) {
        m_record = m_columns;
        const QVector<QVariant> &values = m_rows.at(row);
        for (int column = 0; column < values.size(); ++column)
            m_record.setValue(column, values.at(column));
        m_recordRow = row;
    }
    return m_record;
}
