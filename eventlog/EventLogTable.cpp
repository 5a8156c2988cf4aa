/*
 * Builds the SQL for the log's table and the fires' table, and binds events to it. One array of
 * columns yields the definitions, the column lists, the number of placeholders and the bound
 * values, so a column added there reaches all of them in the same order. A caller prepares an
 * insert statement and then has bindEvent fill it; for a fire it also binds the position itself.
 */
#include "eventlog/EventLogTable.h"

#include "eventlog/SqliteStatement.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>

namespace EventLogTable {

namespace {

using EventLog::EventData;

// One column: its SQL name and how its value is read from an event.
struct Column
{
    const char *name;
    // Several columns unpack a shared byte. A statusBits of 0x05 gives restoredEventStatus 1 and
    // activeEventStatus 2; a pointBits of 0x98 gives pointInput 11, which is 3 from bits 3 to 5
    // plus 8 for bit 7.
    quint32 (*value)(const EventData &event);
};

// Column order is the order of the table and of the insert's placeholders.
const std::array<Column, 29> columns{{
    {"seqNo", [](const EventData &e) -> quint32 { return e.seqNo; }},
    {"packedKey", [](const EventData &e) -> quint32 { return e.packedKey(); }},
    {"node", [](const EventData &e) -> quint32 { return e.node; }},
    {"channel", [](const EventData &e) -> quint32 { return e.channel; }},
    {"channelAddr", [](const EventData &e) -> quint32 { return e.channelAddr; }},
    {"pointCat", [](const EventData &e) -> quint32 { return e.pointCat; }},
    {"pointNum", [](const EventData &e) -> quint32 { return e.pointNum; }},
    {"logicalPointNum", [](const EventData &e) -> quint32 { return e.logicalPointNum; }},
    {"logicalPointZone", [](const EventData &e) -> quint32 { return e.logicalPointZone; }},
    {"deviceType", [](const EventData &e) -> quint32 { return e.deviceType; }},
    {"eventCode", [](const EventData &e) -> quint32 { return e.eventCode; }},
    {"zone", [](const EventData &e) -> quint32 { return e.zone; }},
    {"sector", [](const EventData &e) -> quint32 { return e.sector; }},
    {"timeAndDate", [](const EventData &e) -> quint32 { return e.timeAndDate; }},
    {"priority", [](const EventData &e) -> quint32 { return e.priority; }},
    {"stdPriority", [](const EventData &e) -> quint32 { return e.stdPriority; }},
    {"eventCat", [](const EventData &e) -> quint32 { return e.eventCat; }},
    {"restoredEventStatus", [](const EventData &e) -> quint32 { return e.statusBits & 0x01; }},
    {"activeEventStatus", [](const EventData &e) -> quint32 { return (e.statusBits >> 1) & 0x03; }},
    {"acceptStatus", [](const EventData &e) -> quint32 { return e.acceptStatus; }},
    {"pointInput",
     [](const EventData &e) -> quint32 { return ((e.pointBits >> 3) & 0x07) + ((e.pointBits & 0x80) ? 8 : 0); }},
    {"pointOutput", [](const EventData &e) -> quint32 { return e.pointBits & 0x01; }},
    {"eventChannel", [](const EventData &e) -> quint32 { return (e.pointBits >> 1) & 0x01; }},
    {"clientID", [](const EventData &e) -> quint32 { return e.clientID; }},
    {"totalNoEvents", [](const EventData &e) -> quint32 { return e.totalNoEvents; }},
    {"eventPosTotal", [](const EventData &e) -> quint32 { return e.eventPosTotal; }},
    {"extDataProvided", [](const EventData &e) -> quint32 { return e.extDataProvided; }},
    {"infoTextID", [](const EventData &e) -> quint32 { return e.extDataProvided == 4 ? e.infoTextID : 255; }},
    {"soloDetector", [](const EventData &e) -> quint32 { return (e.pointBits >> 2) & 0x01; }},
}};

// "?,?,...": one placeholder for each of 'count' values.
QString placeholders(int count)
{
    // A count of 3 repeats to "?,?,?," and loses its last comma.
    return QStringLiteral("?,").repeated(count).chopped(1);
}

// "seqNo INTEGER PRIMARY KEY,packedKey INTEGER,...": the number is the key
// when 'numberIsKey'.
QString columnDefinitions(bool numberIsKey)
{
    QStringList definitions;
    for (const Column &column : columns) {
        // The list is empty only for the first column, so seqNo must stay first in the array to
        // become the key. The fires' table leaves it a plain integer, as position is the key there
        // and two fires may share a number.
        const char *type = definitions.isEmpty() && numberIsKey ? "INTEGER PRIMARY KEY" : "INTEGER";
        definitions << QStringLiteral("%1 %2").arg(QLatin1String(column.name), QLatin1String(type));
    }
    return definitions.join(',');
}

// Hands each column's value to bind with its zero-based index, so both kinds of statement are
// filled by the same loop.
template <typename Bind> void bindColumns(const EventData &event, Bind bind)
{
    for (int i = 0; i < int(columns.size()); ++i)
        bind(i, columns[size_t(i)].value(event));
}

} // namespace

QString columnNames()
{
    QStringList names;
    for (const Column &column : columns)
        names << QLatin1String(column.name);
    return names.join(',');
}

Tables Tables::plain()
{
    return {QLatin1String(name), QLatin1String(windowFiresName), QString()};
}

Tables Tables::spare()
{
    const QString spare = QStringLiteral("Spare");
    // Gives EventLogSpare and WindowFiresSpare. The suffix goes on the index names too: SQLite
    // keeps them unique across a database, and IF NOT EXISTS would silently skip an index whose
    // name the plain pair already uses.
    return {QLatin1String(name) + spare, QLatin1String(windowFiresName) + spare, spare};
}

QStringList Tables::createStatements() const
{
    const auto index = [this](const char *indexName, const QString &table, const char *columns) {
        return QStringLiteral("CREATE INDEX IF NOT EXISTS %1%2 ON %3 (%4)")
            .arg(QLatin1String(indexName), indexSuffix, table, QLatin1String(columns));
    };
    // Callers below pick statements by position: 0 is the log's table, 2 its point index, 3 its
    // time index. New statements belong after these, and each table must come before its indexes.
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(log, columnDefinitions(true)),
            QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2,position INTEGER PRIMARY KEY)")
                .arg(fires, columnDefinitions(false)),
            index("packedKeyIndex", log, "packedKey,restoredEventStatus"),
            index("timeIndex", log, "timeAndDate,seqNo"),
            index("windowFiresIndex", fires, "seqNo"),
            index("windowFiresPointIndex", fires, "packedKey,restoredEventStatus"),
            index("windowFiresZoneIndex", fires, "zone,node")};
}

QString createStatement()
{
    return Tables::plain().createStatements().at(0);
}

QString indexStatement()
{
    return Tables::plain().createStatements().at(2);
}

QString timeIndexStatement()
{
    return Tables::plain().createStatements().at(3);
}

QString keepFireStatement()
{
    // The number alone could name a later event that replaced the fire's row, so point, code and
    // time must match too. When no row matches, the statement succeeds and stores nothing; a
    // position already taken makes it fail, as position is the primary key.
    return QStringLiteral("INSERT INTO %1 (%3,position) SELECT %3,?1 FROM %2 WHERE seqNo = ?3 AND packedKey = ?4 AND "
                          "eventCode = ?5 AND timeAndDate = ?6")
        .arg(QLatin1String(windowFiresName), QLatin1String(name), columnNames());
}

int columnCount()
{
    return int(columns.size());
}

QString insertFireStatement(const QString &fires)
{
    // One placeholder more than the columns: with 29 columns the position is bound at zero-based
    // index 29, which is columnCount().
    return QStringLiteral("INSERT INTO %1 (%2,position) VALUES (%3)")
        .arg(fires, columnNames(), placeholders(columnCount() + 1));
}

QString insertStatement(const QString &log)
{
    // seqNo is the primary key, so an event under a number already stored replaces that row
    // instead of failing.
    return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3);")
        .arg(log, columnNames(), placeholders(columnCount()));
}

void bindEvent(QSqlQuery &query, const EventData &event)
{
    bindColumns(event, [&](int index, quint32 value) { query.bindValue(index, value); });
}

void bindEvent(SqliteStatement &statement, const EventData &event)
{
    bindColumns(event, [&](int index, quint32 value) { statement.bind(index, value); });
}

} // namespace EventLogTable
