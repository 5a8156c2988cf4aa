/*
 * Serves fire or zone rows from a small cache of slices, while a FireZoneScan counts the fires.
 * showFires() and showZones() reset the model and start the scan; its done signal runs
 * countDone(), which settles the row count and then emits counted(). data() and position() get
 * their records through rowRecord(), which reads a slice by SQL when the cache lacks it. These
 * reads depend on m_rows, m_lastPosition and the mode, so the cache is emptied when a new list
 * starts.
 */
#include "screens/status/ViewFiresModel.h"

#include "core/DateTime.h"
#include "core/GlobalConstants.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventData.h"
#include "eventlog/EventLogTable.h"
#include "screens/status/LoggedFirePoints.h"

#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// zoneRecord() adds this field to a record, and data() knows a zone row by its presence.
const QString FiresInZoneField = QStringLiteral("firesInZone");
const QString FirstFireTimeField = QStringLiteral("minTimeAndDate");
const QString PositionField = QStringLiteral("position");

// Runs the statement forward only on the event log; the caller's name
// opens the warning when it fails.
bool run(QSqlQuery &query, const QString &statement, const char *caller)
{
    // Must be set before exec(); it spares Qt from keeping rows already passed.
    query.setForwardOnly(true);
    if (query.exec(statement))
        return true;
    qWarning() << caller << query.lastError().text();
    return false;
}

// The row of a zone: its first fire's, with the zone's count of fires and
// the time of that fire.
QSqlRecord zoneRecord(QSqlRecord firstFire, int fires)
{
    const QVariant firstTime = firstFire.value(QStringLiteral("timeAndDate"));
    // setValue() ignores a name the record does not hold, so each field is appended before it is
    // set.
    firstFire.append(QSqlField(FiresInZoneField, QVariant::Int));
    firstFire.setValue(FiresInZoneField, fires);
    firstFire.append(QSqlField(FirstFireTimeField, firstTime.type()));
    firstFire.setValue(FirstFireTimeField, firstTime);
    return firstFire;
}

} // namespace

ViewFiresModel::ViewFiresModel()
    : EventLogQueryModel(nullptr, {})
    , m_scan(new FireZoneScan(this))
{
    connect(m_scan, &FireZoneScan::done, this, &ViewFiresModel::countDone);
}

ViewFiresModel::~ViewFiresModel() = default;

// Changes the row count without telling views, so both callers wrap it in a model reset.
void ViewFiresModel::clearRows()
{
    m_slices.clear();
    m_zones.clear();
    m_rows = 0;
    m_markedRow = -1;
}

void ViewFiresModel::showFires(qint64 lastPosition, std::optional<ZoneOfPanel> zone, qint64 mark)
{
    // The log opens its database on first use.
    EL_EventLogDBbase::instance();
    beginResetModel();
    clearRows();
    m_showsZones = false;
    m_zoneShown = zone;
    m_lastPosition = lastPosition;
    m_scan->start(lastPosition, mark);
    // m_rows is still 0 here, and readFires() then asks for a full slice: of 1000 fires 256 show
    // at first, of 100 all 100.
    m_rows = int(readSlice(0).rows.size());
    endResetModel();
}

void ViewFiresModel::showZones(qint64 lastPosition)
{
    EL_EventLogDBbase::instance();
    beginResetModel();
    clearRows();
    m_showsZones = true;
    m_zoneShown.reset();
    m_lastPosition = lastPosition;
    m_scan->start(lastPosition, FireZoneScan::NoMark);
    endResetModel();
}

void ViewFiresModel::countDone()
{
    if (m_showsZones)
        takeZones();
    else
        takeFireCount();
    // Comes after the rows are settled, and also when no fire was found, so a listener can ask
    // markedRow() or zoneRow() at once.
    emit counted();
}

// The first slice is shown already: the rows after it come, or, when
// fires ended meanwhile, those the log no longer holds go.
void ViewFiresModel::takeFireCount()
{
    int fires = 0;
    int before = 0;
    bool marked = false;
    for (const FireZoneScan::Zone &zone : m_scan->zones()) {
        if (m_zoneShown && (zone.zone != m_zoneShown->zone || zone.node != m_zoneShown->node))
            continue;
        fires += zone.fires;
        before += zone.firesBeforeMark;
        marked = marked || zone.holdsMark;
    }
    // Rows run oldest first, so the fires before the mark, summed over the zones shown, give its
    // row: 3 in one zone and 5 in another make row 8. If none of these zones holds the mark, the
    // sum means nothing.
    m_markedRow = marked ? before : -1;
    if (fires > m_rows) {
        // Qt takes the last row inclusively: going from 256 rows to 1000 inserts 256 to 999.
        beginInsertRows(QModelIndex(), m_rows, fires - 1);
        m_rows = fires;
        endInsertRows();
    } else if (fires < m_rows) {
        beginRemoveRows(QModelIndex(), fires, m_rows - 1);
        m_rows = fires;
        // Kept slices may still hold removed rows, so they go before endRemoveRows() lets views
        // read again.
        m_slices.clear();
        endRemoveRows();
    }
}

void ViewFiresModel::takeZones()
{
    const QVector<FireZoneScan::Zone> &zones = m_scan->zones();
    // Without zones the range would be 0 to -1, which beginInsertRows() does not accept.
    if (zones.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, zones.size() - 1);
    // Turns the scan's order round: its last zone becomes row 0.
    m_zones = QVector<FireZoneScan::Zone>(zones.crbegin(), zones.crend());
    m_rows = m_zones.size();
    endInsertRows();
}

int ViewFiresModel::zoneRow(const ZoneOfPanel &zone) const
{
    const auto found = std::find_if(m_zones.cbegin(), m_zones.cend(), [&zone](const FireZoneScan::Zone &shown) {
        return shown.zone == zone.zone && shown.node == zone.node;
    });
    return found == m_zones.cend() ? -1 : int(found - m_zones.cbegin());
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
    // Slices start at multiples of SliceRows: row 600 lies in the slice from 512, at 88.
    const int start = row - row % SliceRows;
    const auto kept =
        std::find_if(m_slices.cbegin(), m_slices.cend(), [start](const Slice &slice) { return slice.start == start; });
    const Slice &slice = kept != m_slices.cend() ? *kept : readSlice(start);
    const int at = row - start;
    // A failed or short read leaves the slice without this row, and the empty record stands in.
    // The reference returned may point into m_slices, so use it before another slice is read.
    return at >= 0 && at < slice.rows.size() ? slice.rows.at(at) : m_noRow;
}

const ViewFiresModel::Slice &ViewFiresModel::readSlice(int start) const
{
    // Drops the slice read longest ago, however recently it was used.
    if (m_slices.size() == SlicesKept)
        m_slices.removeFirst();
    const int end = std::min(start + SliceRows, m_rows);
    m_slices.append(Slice{start, m_showsZones ? readZones(start, end) : readFires(start, end)});
    return m_slices.last();
}

QString ViewFiresModel::firesRows() const
{
    // Only the low four bits of eventCat are compared. The limit on position keeps fires at higher
    // places from joining the list while it is shown.
    QString rows = QStringLiteral("SELECT * FROM %1 WHERE ( (eventCat & 15) = %2 ) AND ( position <= %3 )")
                       .arg(QLatin1String(EventLogTable::windowFiresName))
                       .arg(int(EventLog::CategoryFire))
                       .arg(m_lastPosition);
    if (m_zoneShown)
        rows += QStringLiteral(" AND ( zone = %1 ) AND ( node = %2 )").arg(m_zoneShown->zone).arg(m_zoneShown->node);
    return rows;
}

std::unique_ptr<ListedPoints> ViewFiresModel::listedPoints() const
{
    // A zone's row is its first fire's: read as the rows they are.
    if (m_showsZones)
        return std::make_unique<ModelRowsPoints>(*this);
    return std::make_unique<LoggedFirePoints>(firesRows());
}

QVector<QSqlRecord> ViewFiresModel::readFires(int start, int end) const
{
    const QString rows = firesRows();
    // SQLite steps over the rows an OFFSET skips: a slice is counted from
    // the nearer end.
    const bool fromEnd = start > m_rows / 2;
    // With 1000 rows, the slice 768 to 1000 is read as DESC LIMIT 232 OFFSET 0. The forward branch
    // limits by SliceRows, not by end - start, because the first read of a list comes with both at
    // 0.
    const QString statement =
        fromEnd ? QStringLiteral("%1 ORDER BY position DESC LIMIT %2 OFFSET %3")
                      .arg(rows)
                      .arg(end - start)
                      .arg(m_rows - end)
                : QStringLiteral("%1 ORDER BY position ASC LIMIT %2 OFFSET %3").arg(rows).arg(SliceRows).arg(start);
    QVector<QSqlRecord> read;
    QSqlQuery query;
    if (!run(query, statement, "ViewFiresModel::readFires"))
        return read;
    read.reserve(SliceRows);
    while (query.next())
        read.append(query.record());
    // Rows read from the end arrive newest first; turn them back to oldest first.
    if (fromEnd)
        std::reverse(read.begin(), read.end());
    return read;
}

// Each zone's row is its first fire's, read by its place.
QVector<QSqlRecord> ViewFiresModel::readZones(int start, int end) const
{
    QStringList places;
    for (int row = start; row < end; ++row)
        places << QString::number(m_zones.at(row).firstPosition);
    // SQL promises no order for an IN list, so the records are keyed by position and the loop
    // below puts them back in row order.
    QHash<qint64, QSqlRecord> firstFires;
    QSqlQuery query;
    if (run(query,
            QStringLiteral("SELECT * FROM %1 WHERE position IN (%2)")
                .arg(QLatin1String(EventLogTable::windowFiresName), places.join(QLatin1Char(','))),
            "ViewFiresModel::readZones")) {
        while (query.next())
            firstFires.insert(query.value(PositionField).toLongLong(), query.record());
    }
    QVector<QSqlRecord> read;
    read.reserve(end - start);
    for (int row = start; row < end; ++row) {
        const FireZoneScan::Zone &zone = m_zones.at(row);
        const auto firstFire = firstFires.constFind(zone.firstPosition);
        // A fire not found still takes its place, or the rows after it would shift onto the wrong
        // zones.
        read.append(firstFire == firstFires.cend() ? m_noRow : zoneRecord(*firstFire, zone.fires));
    }
    return read;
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
        // FiresInZoneRole equals LocationRole, so a fire row answers the same role with its
        // location.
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
    // An empty record has no position to convert, so ok stays false and the caller gets -1 instead
    // of 0.
    bool ok = false;
    const qint64 place = rowRecord(row).value(PositionField).toLongLong(&ok);
    return ok ? place : -1;
}
