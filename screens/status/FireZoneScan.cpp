/*
 * Tallies fires by zone and node in bounded slices of the position range, one slice a turn. Each
 * turn finds its last position, groups the fires up to there in SQL and merges the groups into the
 * running list. When the last position is reached, the list is sorted by first fire and done is
 * emitted. Until then the zones are partial and in the order they were met.
 */
#include "screens/status/FireZoneScan.h"

#include "core/SlicedWork.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventData.h"
#include "eventlog/EventLogTable.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <limits>

namespace {

// The lower bound of a range is exclusive, so the first range starts below the smallest stored
// position.
constexpr qint64 BeforeEveryPlace = std::numeric_limits<qint64>::min();

// A prepared statement on the event log, opened first when nothing has yet.
QSqlQuery prepared(const char *text)
{
    // Called for its effect: the query below uses the default connection, which has to be open by
    // then.
    EL_EventLogDBbase::instance();
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.prepare(QString::fromLatin1(text).arg(QLatin1String(EventLogTable::windowFiresName))))
        qWarning() << "FireZoneScan::scanTurn" << query.lastError().text();
    return query;
}

} // namespace

FireZoneScan::FireZoneScan(QObject *parent)
    : QObject(parent)
    , m_turns(new SlicedWork([this] { return scanTurn(); }, this))
{
}

FireZoneScan::~FireZoneScan() = default;

// Everything a former scan left is reset before the turns start, otherwise its fires would be
// added to the new ones.
void FireZoneScan::start(qint64 lastPosition, qint64 mark)
{
    m_lastPosition = lastPosition;
    m_mark = mark;
    m_scanned = BeforeEveryPlace;
    m_done = false;
    m_zones.clear();
    m_zoneIndex.clear();
    m_turns->start();
}

// With 2500 rows the first two turns end at the 1024th and the 2048th row; the third finds no row
// at that offset and takes the last position. Rows of other categories count towards the limit
// too, so it bounds the rows read, not the fires found.
qint64 FireZoneScan::turnEnd() const
{
    QSqlQuery query = prepared("SELECT position FROM %1 WHERE position > ? AND position <= ? ORDER BY position "
                               "LIMIT 1 OFFSET ?");
    query.addBindValue(m_scanned);
    query.addBindValue(m_lastPosition);
    query.addBindValue(FiresPerTurn - 1);
    return query.exec() && query.next() ? query.value(0).toLongLong() : m_lastPosition;
}

bool FireZoneScan::scanTurn()
{
    const qint64 end = turnEnd();
    // SQLite comparisons yield 0 or 1, so SUM counts the fires before the mark and MAX tells
    // whether the group holds it. The values are bound in the order of the question marks, hence
    // the mark twice.
    QSqlQuery query = prepared("SELECT zone, node, COUNT(*), MIN(position), SUM(position < ?), MAX(position = ?) "
                               "FROM %1 WHERE ( (eventCat & 15) = ? ) AND position > ? AND position <= ? "
                               "GROUP BY zone, node");
    query.addBindValue(m_mark);
    query.addBindValue(m_mark);
    query.addBindValue(int(EventLog::CategoryFire));
    query.addBindValue(m_scanned);
    query.addBindValue(end);
    if (!query.exec())
        qWarning() << "FireZoneScan::scanTurn" << query.lastError().text();
    while (query.next()) {
        take({quint8(query.value(0).toUInt()), quint8(query.value(1).toUInt()), query.value(2).toInt(),
              query.value(3).toLongLong(), query.value(4).toInt(), query.value(5).toBool()});
    }
    // The next range starts after this place, so no fire is counted twice.
    m_scanned = end;
    if (end < m_lastPosition)
        return true;
    std::sort(m_zones.begin(), m_zones.end(),
              [](const Zone &one, const Zone &other) { return one.firstPosition < other.firstPosition; });
    // Sorting moved the zones, so the stored indexes no longer point at them.
    m_zoneIndex.clear();
    // Set before the signal, so that a slot sees the scan as finished.
    m_done = true;
    emit done();
    return false;
}

void FireZoneScan::take(const Zone &counted)
{
    // Zone numbers repeat between panels, so the node is part of the key: node 2, zone 5 gives 512
    // + 5 = 517.
    const quint16 key = quint16(counted.node << 8 | counted.zone);
    const auto known = m_zoneIndex.constFind(key);
    if (known == m_zoneIndex.cend()) {
        m_zoneIndex.insert(key, m_zones.size());
        m_zones.append(counted);
        return;
    }
    Zone &zone = m_zones[*known];
    zone.fires += counted.fires;
    // The ranges are read in order: the zone's first fire came in an
    // earlier one.
    zone.firesBeforeMark += counted.firesBeforeMark;
    zone.holdsMark = zone.holdsMark || counted.holdsMark;
}
