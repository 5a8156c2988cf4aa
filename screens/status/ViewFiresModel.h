#pragma once

#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/ListedPoints.h"
#include "screens/status/FireZoneScan.h"

#include <QSqlRecord>
#include <QVector>

#include <optional>

// The fires of the event log's window for the fires screen: fire rows as
// the log reads them, or one row per zone in fire, which carries the zone's
// count of fires and the time of its first fire and no device or address.
//
// A panel can hold tens of thousands of fires, and the screen thread that
// shows them must take a live fire at once: the model reads only the rows a
// view asks for, a slice at a time, so a view opens on any card without
// reading the rows before it, and it counts the fires by zone a range of
// them a turn (FireZoneScan). A list shows its first slice at once and the
// rest once counted; the zones, ordered by all their fires, come once
// counted.
class ViewFiresModel final
    : public EventLogQueryModel
    , public ListedPointsSource
{
    Q_OBJECT

public:
    // A zone row's count of fires takes the place of the location.
    enum FireRole : int { FirstFireTimeRole = 57, FiresInZoneRole = LocationRole };
    // Rows read at a time: a view shows three cards, and a walk over every
    // row reads each slice once.
    static constexpr int SliceRows = 256;

    struct ZoneOfPanel
    {
        quint8 zone = 0;
        quint8 node = 0;
    };

    ViewFiresModel();
    ~ViewFiresModel() override;

    // The window's fires up to the place 'lastPosition', oldest first:
    // every one, or those of one zone. 'mark' is the place of a fire whose
    // row markedRow() tells once they are counted (FireZoneScan::NoMark for
    // none).
    void showFires(qint64 lastPosition, std::optional<ZoneOfPanel> zone, qint64 mark);
    // One row a zone with fires up to 'lastPosition', the zone whose first
    // fire came last first.
    void showZones(qint64 lastPosition);

    bool isCounted() const { return m_scan->isDone(); }
    // The marked fire's row once counted; -1 when the rows do not hold it.
    int markedRow() const { return m_markedRow; }
    // The row of the zone among the zones shown; -1 without one.
    int zoneRow(const ZoneOfPanel &zone) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Every row counts from the start; a row is read when it is asked for.
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The row's place among the log's fires (its "position" column); -1
    // without one.
    qint64 position(int row) const;
    // The points of the fires shown, read from the event log whether the
    // model stays or goes (a fire closes the list while they are read).
    std::unique_ptr<ListedPoints> listedPoints() const override;

signals:
    // Every row is there, and markedRow() says where the marked fire is.
    void counted();

private:
    // The rows of SliceRows from 'start' on, as far as the log holds them.
    struct Slice
    {
        int start = 0;
        QVector<QSqlRecord> rows;
    };

    void clearRows();
    void countDone();
    void takeFireCount();
    void takeZones();
    // The row as the log reads it now; an empty record once the log no
    // longer holds it.
    const QSqlRecord &rowRecord(int row) const;
    const Slice &readSlice(int start) const;
    // The SELECT of the fires shown, without order or limit.
    QString firesRows() const;
    QVector<QSqlRecord> readFires(int start, int end) const;
    QVector<QSqlRecord> readZones(int start, int end) const;

    FireZoneScan *m_scan;
    bool m_showsZones = false;
    std::optional<ZoneOfPanel> m_zoneShown;
    qint64 m_lastPosition = 0;
    int m_rows = 0;
    int m_markedRow = -1;
    // The zones shown, by row.
    QVector<FireZoneScan::Zone> m_zones;
    // The slices read last, the newest last: the cards of a view can lie
    // across two slices, and the view paints them by turns.
    static constexpr int SlicesKept = 4;
    mutable QVector<Slice> m_slices;
    const QSqlRecord m_noRow;
};
