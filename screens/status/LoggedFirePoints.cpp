/*
 * Reads the points of logged fires slice by slice, resuming after the last position seen. The
 * caller repeats readMore while it returns true; a failed statement ends the reading for good.
 */
#include "screens/status/LoggedFirePoints.h"

#include "core/PointIndividualAddress.h"
#include "eventlog/EL_EventLogDBbase.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <utility>

LoggedFirePoints::LoggedFirePoints(QString rows)
    : m_rows(std::move(rows))
{
}

// Each slice is found by the place it starts after, not by an offset that
// SQLite would step over row by row.
bool LoggedFirePoints::readMore(int rows)
{
    if (m_done)
        return false;
    // With a limit of 0 no slice could come out short, and the reading would never end.
    rows = std::max(rows, 1);
    EL_EventLogDBbase::instance();
    QSqlQuery query;
    query.setForwardOnly(true);
    // All three values go into one arg call, so a percent marker inside the list's own SELECT is
    // not replaced.
    const QString statement =
        QStringLiteral("SELECT node, channel, pointCat, channelAddr, pointNum, position FROM (%1) "
                       "WHERE position > %2 ORDER BY position LIMIT %3")
            .arg(m_rows, QString::number(m_after), QString::number(rows));
    if (!query.exec(statement)) {
        qWarning() << "LoggedFirePoints::readMore" << query.lastError().text();
        m_done = true;
        return false;
    }
    int read = 0;
    while (query.next()) {
        ++read;
        // Moved on before the row is checked, so a skipped row is not read again.
        m_after = query.value(5).toLongLong();
        bool isPanel = false;
        const uint panel = query.value(0).toUInt(&isPanel);
        if (!isPanel || panel > 255)
            continue;
        m_points.add(quint8(panel),
                     PointIndividualAddress(quint8(query.value(1).toUInt()), quint8(query.value(3).toUInt()),
                                            quint8(query.value(2).toUInt()), quint8(query.value(4).toUInt())));
    }
    // A short slice is the last: 250 rows read by 100 end with the third call, while 200 rows need
    // a third, empty one.
    m_done = read < rows;
    return !m_done;
}
