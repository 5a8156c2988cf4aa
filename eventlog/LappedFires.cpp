#include "eventlog/LappedFires.h"

#include "eventlog/EventLogTable.h"
#include "eventlog/SqliteStatement.h"

#include <QDebug>
#include <QSqlDatabase>

#include <limits>
#include <optional>
#include <sqlite3.h>
#include <utility>
#include <vector>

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

// The fires' keys, read from the newest: the first fire under a number is
// the log's when the log's row under it is that fire; any other is lapped.
// Two passes in the tables' own order and a look-up in memory: a look-up
// in the log for each fire took 40 ms over 65,537 of them.
struct Identity
{
    qint64 packedKey = -1;
    qint64 eventCode = -1;
    qint64 timeAndDate = -1;

    bool operator==(const Identity &other) const
    {
        return packedKey == other.packedKey && eventCode == other.eventCode && timeAndDate == other.timeAndDate;
    }
};

bool findLapped(sqlite3 *db, std::vector<std::pair<qint64, qint64>> &lapped)
{
    constexpr size_t Numbers = size_t(std::numeric_limits<SeqNum_t>::max()) + 1;
    std::vector<Identity> logged(Numbers);
    SqliteStatement readLog(db, QStringLiteral("SELECT seqNo, packedKey, eventCode, timeAndDate FROM %1")
                                    .arg(QLatin1String(EventLogTable::name)));
    const bool logRead = readLog.runRows([&logged](const SqliteStatement::Columns &column) {
        logged[size_t(column(0)) % Numbers] = Identity{column(1), column(2), column(3)};
    });
    std::vector<bool> numberSeen(Numbers);
    SqliteStatement readFires(db, QStringLiteral("SELECT seqNo, packedKey, eventCode, timeAndDate, position FROM %1 "
                                                 "ORDER BY position DESC")
                                      .arg(QLatin1String(EventLogTable::windowFiresName)));
    const bool firesRead = logRead && readFires.runRows([&](const SqliteStatement::Columns &column) {
        const size_t seqNo = size_t(column(0)) % Numbers;
        const bool logs = !numberSeen[seqNo] && logged[seqNo] == Identity{column(1), column(2), column(3)};
        numberSeen[seqNo] = true;
        if (!logs)
            lapped.emplace_back(column(3), column(4));
    });
    if (!firesRead)
        qWarning() << "LappedFires::refresh" << readLog.errorText() << readFires.errorText();
    return firesRead;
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
    std::vector<std::pair<qint64, qint64>> lapped;
    // One savepoint for every row, however many fires a lap back.
    if (!findLapped(db, lapped) || !run(db, QStringLiteral("SAVEPOINT lappedFires")))
        return false;
    bool refreshed =
        run(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS LappedFires (fireTime INTEGER, k INTEGER, position "
                               "INTEGER, PRIMARY KEY (fireTime, k)) WITHOUT ROWID"))
        && run(db, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    SqliteStatement insert(
        db, QStringLiteral("INSERT INTO %1 VALUES (?, ? - %2, ?)").arg(QLatin1String(table), QString::number(KeyBase)));
    for (auto fire = lapped.cbegin(); refreshed && fire != lapped.cend(); ++fire) {
        insert.bind(0, fire->first);
        insert.bind(1, fire->second);
        insert.bind(2, fire->second);
        refreshed = insert.run();
        if (!refreshed)
            qWarning() << "LappedFires::refresh" << insert.errorText();
    }
    if (!refreshed)
        run(db, QStringLiteral("ROLLBACK TO lappedFires"));
    refreshed = run(db, QStringLiteral("RELEASE lappedFires")) && refreshed;
    if (refreshed && !inTransaction)
        s_madeAt = versionOf(db);
    return refreshed;
}

} // namespace EventLog::LappedFires
