#include "eventlog/LappedFires.h"

#include "eventlog/EventLogTable.h"
#include "eventlog/SqliteStatement.h"

#include <QDebug>
#include <QSqlDatabase>

#include <optional>
#include <sqlite3.h>

namespace EventLog::LappedFires {

namespace {

// What the connection has written and the shape of its tables: any row
// written anywhere, or a table swapped in for another (a copy taking the
// log's place), changes it.
struct Version
{
    sqlite3_int64 changes = 0;
    qint64 schema = -1;

    bool operator==(const Version &other) const { return changes == other.changes && schema == other.schema; }
};

std::optional<qint64> firstValue(sqlite3 *db, const char *text)
{
    SqliteStatement statement(db, QString::fromLatin1(text));
    std::optional<qint64> value;
    if (!statement.run([&value](qint64 first) { value = value.value_or(first); }))
        return std::nullopt;
    return value;
}

Version versionOf(sqlite3 *db)
{
    return {sqlite3_total_changes64(db), firstValue(db, "PRAGMA schema_version").value_or(-1)};
}

// The version the table was made at, on a connection that still has it.
std::optional<Version> s_madeAt;

bool run(sqlite3 *db, const QString &text)
{
    SqliteStatement statement(db, text);
    if (statement.run())
        return true;
    qWarning() << "LappedFires::refresh" << statement.errorText();
    return false;
}

} // namespace

bool refresh()
{
    sqlite3 *db = SqliteStatement::handleOf(QSqlDatabase::database());
    if (!db)
        return false;
    // The table goes with its connection: a new one makes it anew.
    const bool made = firstValue(db, "SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'LappedFires'") == 1;
    // Within a transaction, what the table is made from may yet be rolled
    // back, and the version would not say so.
    const bool inTransaction = sqlite3_get_autocommit(db) == 0;
    if (made && !inTransaction && s_madeAt == versionOf(db))
        return true;
    s_madeAt.reset();
    const QString fires = QLatin1String(EventLogTable::windowFiresName);
    const QString sameEvent = QStringLiteral("%1.seqNo = fire.seqNo AND %1.packedKey = fire.packedKey AND "
                                             "%1.eventCode = fire.eventCode AND %1.timeAndDate = fire.timeAndDate");
    const bool refreshed =
        run(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS LappedFires (fireTime INTEGER, k INTEGER, position "
                               "INTEGER, PRIMARY KEY (fireTime, k)) WITHOUT ROWID"))
        && run(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)))
        && run(db, QStringLiteral("INSERT INTO %1 SELECT timeAndDate, position - %2, position FROM %3 AS fire "
                                  "WHERE NOT EXISTS (SELECT 1 FROM %4 AS logged WHERE %5) OR EXISTS (SELECT 1 "
                                  "FROM %3 AS later WHERE %6 AND later.position > fire.position)")
                       .arg(QLatin1String(table), QString::number(KeyBase), fires, QLatin1String(EventLogTable::name),
                            sameEvent.arg(QStringLiteral("logged")), sameEvent.arg(QStringLiteral("later"))));
    if (refreshed && !inTransaction)
        s_madeAt = versionOf(db);
    return refreshed;
}

} // namespace EventLog::LappedFires
