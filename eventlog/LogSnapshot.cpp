#include "eventlog/LogSnapshot.h"

#include "eventlog/LappedFires.h"
#include "eventlog/SqliteStatement.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <functional>
#include <sqlite3.h>

namespace {

// The temporary tables (the lapped fires) cannot be put back as temporary
// ones: they go into a database attached under this name, where a table's
// plain name finds them as it finds them on the log's connection.
constexpr char TemporarySchema[] = "logTemporary";

QString nextConnectionName()
{
    static std::atomic<int> made{0};
    return QStringLiteral("LogSnapshot%1").arg(++made);
}

// The copy's pages held while they are copied: a few, written through to
// the copy's memory as they go, rather than a page cache as large as the
// log in fresh memory.
constexpr int CopyCacheKiB = 64;

// Copies the schema of 'from' into the schema of 'to', in the block given,
// which the copy keeps and grows should the log have outgrown it. The copy
// is made in one step: the schema as it stands in this turn. Empty, or what
// failed in the words of the side that failed: a log in a write refuses to
// be read, the copy's memory to grow.
QString copySchema(sqlite3 *from, const char *fromSchema, sqlite3 *to, const char *toSchema, LogCopyMemory::Block block)
{
    const auto failed = [fromSchema](const char *side, const char *error) {
        return QStringLiteral("%1 %2: %3")
            .arg(QLatin1String(side), QLatin1String(fromSchema), QString::fromUtf8(error));
    };
    // SQLite takes the block, and frees it should it refuse it.
    const int placed = sqlite3_deserialize(to, toSchema, block.data, 0, block.size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    const QByteArray cacheSize =
        QStringLiteral("PRAGMA %1.cache_size = -%2").arg(QLatin1String(toSchema)).arg(CopyCacheKiB).toUtf8();
    sqlite3_backup *backup =
        placed == SQLITE_OK && sqlite3_exec(to, cacheSize.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
            ? sqlite3_backup_init(to, toSchema, from, fromSchema)
            : nullptr;
    // A copy that cannot begin says why on its own connection.
    if (!backup)
        return failed("copy of", sqlite3_errmsg(to));
    const int stepped = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    // The log refuses a read while a write holds it; anything else is the
    // copy's.
    if (stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED)
        return failed("log's", sqlite3_errstr(stepped));
    return stepped == SQLITE_DONE ? QString() : failed("copy of", sqlite3_errstr(stepped));
}

} // namespace

LogSnapshot::LogSnapshot(LogCopyMemory memory)
    : m_connection(nextConnectionName())
{
    sqlite3 *log = SqliteStatement::handleOf(QSqlDatabase::database());
    // The lapped fires are found from the log before both are copied, as the
    // statement's text is made from them in the same turn.
    if (!log || !EventLog::LappedFires::refresh())
        return;
    QSqlDatabase copy = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    copy.setDatabaseName(QStringLiteral(":memory:"));
    sqlite3 *copyHandle = copy.open() ? SqliteStatement::handleOf(copy) : nullptr;
    QSqlQuery attach(copy);
    const auto attached = [&attach](const QString &text) {
        return attach.exec(text) ? QString() : attach.lastError().text();
    };
    // Each step goes only once every step before it went.
    const std::function<QString()> steps[] = {
        [&] { return copyHandle ? QString() : QStringLiteral("copy not opened: %1").arg(copy.lastError().text()); },
        [&] { return copySchema(log, "main", copyHandle, "main", memory.takeMain()); },
        [&] {
            return attached(QStringLiteral("ATTACH DATABASE ':memory:' AS %1").arg(QLatin1String(TemporarySchema)));
        },
        [&] { return copySchema(log, "temp", copyHandle, TemporarySchema, memory.takeTemporary()); },
        [&] { return attached(QStringLiteral("PRAGMA query_only = ON")); },
    };
    for (const std::function<QString()> &step : steps) {
        const QString failure = step();
        if (!failure.isEmpty()) {
            qWarning().noquote() << "LogSnapshot the log could not be copied:" << failure;
            copy.close();
            return;
        }
    }
}

LogSnapshot::~LogSnapshot()
{
    {
        QSqlDatabase copy = QSqlDatabase::database(m_connection, false);
        copy.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase LogSnapshot::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool LogSnapshot::isOpen() const
{
    return database().isOpen();
}
