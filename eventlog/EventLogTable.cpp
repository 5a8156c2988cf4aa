#include "eventlog/EventLogTable.h"

#include "eventlog/SqliteStatement.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>

namespace EventLogTable {

namespace {

using EventLog::EventData;

struct Column
{
    const char *name;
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

QString columnNames()
{
    QStringList names;
    for (const Column &column : columns)
        names << QLatin1String(column.name);
    return names.join(',');
}

// "?,?,...": one placeholder for each of 'count' values.
QString placeholders(int count)
{
    return QStringLiteral("?,").repeated(count).chopped(1);
}

// "seqNo INTEGER PRIMARY KEY,packedKey INTEGER,...": the number is the key
// when 'numberIsKey'.
QString columnDefinitions(bool numberIsKey)
{
    QStringList definitions;
    for (const Column &column : columns) {
        const char *type = definitions.isEmpty() && numberIsKey ? "INTEGER PRIMARY KEY" : "INTEGER";
        definitions << QStringLiteral("%1 %2").arg(QLatin1String(column.name), QLatin1String(type));
    }
    return definitions.join(',');
}

template <typename Bind> void bindColumns(const EventData &event, Bind bind)
{
    for (int i = 0; i < int(columns.size()); ++i)
        bind(i, columns[size_t(i)].value(event));
}

} // namespace

QString createStatement()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(QLatin1String(name), columnDefinitions(true));
}

QString indexStatement()
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS packedKeyIndex ON %1 (%2)")
        .arg(QLatin1String(name), QStringLiteral("packedKey,restoredEventStatus"));
}

QString windowFiresCreateStatement()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2,position INTEGER PRIMARY KEY)")
        .arg(QLatin1String(windowFiresName), columnDefinitions(false));
}

QStringList windowFiresIndexStatements()
{
    const QString index = QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)");
    return {index.arg(QStringLiteral("windowFiresIndex"), QLatin1String(windowFiresName), QStringLiteral("seqNo")),
            index.arg(QStringLiteral("windowFiresPointIndex"), QLatin1String(windowFiresName),
                      QStringLiteral("packedKey,restoredEventStatus")),
            // The zones in fire are the fires grouped by zone: without it every
            // look at them sorts all the fires that stand.
            index.arg(QStringLiteral("windowFiresZoneIndex"), QLatin1String(windowFiresName), QStringLiteral("zone,node"))};
}

QString keepFireStatement()
{
    return QStringLiteral("INSERT INTO %1 (%3,position) SELECT %3,?1 FROM %2 WHERE seqNo = ?3 AND packedKey = ?4 AND "
                          "eventCode = ?5 AND timeAndDate = ?6")
        .arg(QLatin1String(windowFiresName), QLatin1String(name), columnNames());
}

QString timeIndexStatement()
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS timeIndex ON %1 (timeAndDate,seqNo)").arg(QLatin1String(name));
}

QString insertStatement()
{
    return QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3);")
        .arg(QLatin1String(name), columnNames(), placeholders(int(columns.size())));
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
