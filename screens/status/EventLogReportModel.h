#pragma once

#include "eventlog/LogSnapshot.h"
#include "pointmodels/EventLogQueryModel.h"

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

// The rows of an event-log query for a report, read forward a slice at a
// time as the report writer asks for them, each row kept as its values
// alone. A list's query model keeps every row it has read in one block that
// it reallocates twice as large as it grows: over tens of thousands of
// events each such step held the screen thread for tens of milliseconds.
// The rows are read from a copy of the log made as the query runs: the
// report lists the events the list held then, whatever comes meanwhile.
class EventLogReportModel final : public EventLogQueryModel
{
    Q_OBJECT

public:
    // Rows read at a time.
    static constexpr int SliceRows = 256;

    explicit EventLogReportModel(QList<int> roles);

    // Copies the log, in the memory given when there is some, runs the
    // query on the copy through 'run' and reads its first slice; false when
    // the copy could not be made or the query did not run.
    bool read(const std::function<bool(QSqlQuery &)> &run, LogCopyMemory memory = LogCopyMemory());

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // The row as a record of its columns. The report asks a row for each of
    // its roles in turn, and each asks the record by name: the record is
    // made once for them all, not for each: its copies took an eighth of
    // the time of a save of 65,537 events.
    const QSqlRecord &recordOf(int row) const;

    // Goes after the query that reads it.
    std::unique_ptr<LogSnapshot> m_snapshot;
    QSqlQuery m_rowsQuery;
    QSqlRecord m_columns;
    QList<QVector<QVariant>> m_rows;
    mutable QSqlRecord m_record;
    mutable int m_recordRow = -1;
    bool m_atEnd = true;
};
