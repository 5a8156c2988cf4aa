#pragma once

#include "pointmodels/EventLogQueryModel.h"

#include <QSqlRecord>
#include <QVector>

// The fires of the event log for the fires screen: fire rows as the log
// reads them, or one row per zone in fire, which carries the zone's count
// of fires and the time of its first fire and no device or address.
//
// A panel can hold tens of thousands of fires, and the screen thread that
// shows them must take a live fire at once: the model counts the rows when
// it loads and reads only those a view asks for, a slice at a time, so a
// view opens on any card without reading the rows before it.
class ViewFiresModel final : public EventLogQueryModel
{
    Q_OBJECT

public:
    // A zone row's count of fires takes the place of the location.
    enum FireRole : int { FirstFireTimeRole = 57, FiresInZoneRole = LocationRole };
    // Rows read at a time: a view shows three cards, and a walk over every
    // row reads each slice once.
    static constexpr int SliceRows = 256;

    ViewFiresModel();
    ~ViewFiresModel() override;

    // Takes the rows a SELECT with no ORDER BY or LIMIT of its own reads,
    // in the order an ORDER BY clause gives them ('reversed' gives the
    // opposite one), as the rows of the model, and counts them on the event
    // log. The count is taken of the rows alone: SQLite reads a count of
    // ordered rows whole. The rows of the later half are read from the end,
    // so that the last cards are read as soon as the first.
    void load(const QString &rows, const QString &order, const QString &reversed);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Every row counts from the start; a row is read when it is asked for.
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The row's place among the log's fires (its "position" column); -1
    // without one.
    qint64 position(int row) const;
    // The row of the fire at that place, for rows in the order of the
    // places; -1 when the rows hold no such fire.
    int rowAt(qint64 position) const;

private:
    // The rows of SliceRows from 'start' on, as far as the statement read
    // them.
    struct Slice
    {
        int start = 0;
        QVector<QSqlRecord> rows;
    };

    // The row as the statement reads it now; an empty record once the log
    // no longer holds it.
    const QSqlRecord &rowRecord(int row) const;
    const Slice &readSlice(int start) const;

    QString m_rowsStatement;
    QString m_orderClause;
    QString m_reversedClause;
    int m_rows = 0;
    // The slices read last, the newest last: the cards of a view can lie
    // across two slices, and the view paints them by turns.
    static constexpr int SlicesKept = 4;
    mutable QVector<Slice> m_slices;
    const QSqlRecord m_noRow;
};
