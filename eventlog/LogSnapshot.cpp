#include "eventlog/LogSnapshot.h"

#include "eventlog/LappedFires.h"
#include "eventlog/SqliteStatement.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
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

// Copies the schema's pages from 'from' into the schema of 'to': a copy of
// pages in memory, a few milliseconds over the largest log.
bool copySchema(sqlite3 *from, const char *fromSchema, sqlite3 *to, const char *toSchema)
{
    sqlite3_int64 size = 0;
    unsigned char *pages = sqlite3_serialize(from, fromSchema, &size, 0);
    if (!pages) {
        qWarning() << "LogSnapshot" << fromSchema << "not read:" << sqlite3_errmsg(from);
        return false;
    }
    // The copy is read only and goes with its connection.
    const int result = sqlite3_deserialize(to, toSchema, pages, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (result != SQLITE_OK)
        qWarning() << "LogSnapshot" << fromSchema << "not copied:" << sqlite3_errstr(result);
    return result == SQLITE_OK;
}

} // namespace

LogSnapshot::LogSnapshot()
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
    const bool copied =
        copyHandle && copySchema(log, "main", copyHandle, "main")
        && attach.exec(QStringLiteral("ATTACH DATABASE ':memory:' AS %1").arg(QLatin1String(TemporarySchema)))
        && copySchema(log, "temp", copyHandle, TemporarySchema);
    if (!copied) {
        qWarning() << "LogSnapshot the log could not be copied" << attach.lastError().text();
        copy.close();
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
