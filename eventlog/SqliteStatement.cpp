/*
 * Prepares, binds and runs one statement directly through the SQLite library, on a handle borrowed
 * from the Qt driver. The handle comes from handleOf; after construction, bind and run can be
 * repeated, since each run ends in a reset that keeps the bound values. The object owns the
 * prepared statement, and a move hands it over and leaves the source unprepared.
 */
#include "eventlog/SqliteStatement.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <cstring>
#include <sqlite3.h>
#include <utility>

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    // The variant stores the pointer itself, so constData gives the address of a sqlite3*. The
    // type name is compared first because the cast would accept whatever another driver stores.
    sqlite3 *const *pointer = handle.isValid() && std::strcmp(handle.typeName(), "sqlite3*") == 0
                                  ? static_cast<sqlite3 *const *>(handle.constData())
                                  : nullptr;
    if (!pointer || !*pointer) {
        qWarning() << "SqliteStatement::handleOf the connection has no SQLite handle";
        return nullptr;
    }
    return *pointer;
}

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &text)
    : m_db(db)
{
    if (!db)
        return;
    const QByteArray utf8 = text.toUtf8();
    // The size includes the terminating zero, which spares SQLite a copy of the text.
    if (sqlite3_prepare_v2(db, utf8.constData(), utf8.size() + 1, &m_statement, nullptr) != SQLITE_OK) {
        qWarning() << "SqliteStatement cannot prepare" << text << ":" << errorText();
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return;
    }
    // One empty slot per placeholder; an empty slot equals no value, so the first bind always
    // reaches SQLite.
    m_bound.resize(size_t(sqlite3_bind_parameter_count(m_statement)));
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
    , m_statement(std::exchange(other.m_statement, nullptr))
    , m_bound(std::exchange(other.m_bound, {}))
    , m_changes(other.m_changes)
{
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        // The statement held so far must be finalized before its pointer is overwritten, or it
        // would leak.
        finalize();
        m_db = std::exchange(other.m_db, nullptr);
        m_statement = std::exchange(other.m_statement, nullptr);
        m_bound = std::exchange(other.m_bound, {});
        m_changes = other.m_changes;
    }
    return *this;
}

void SqliteStatement::finalize()
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_bound.clear();
}

void SqliteStatement::bind(int index, qint64 value)
{
    if (!m_statement || index < 0 || size_t(index) >= m_bound.size() || m_bound[size_t(index)] == value)
        return;
    // SQLite counts placeholders from 1, so index 0 binds parameter 1. A failed bind empties the
    // slot, so the same value is tried again next time.
    m_bound[size_t(index)] =
        sqlite3_bind_int64(m_statement, index + 1, value) == SQLITE_OK ? std::optional<qint64>(value) : std::nullopt;
}

bool SqliteStatement::run(const std::function<void(qint64)> &row)
{
    if (!row)
        return runRows(nullptr);
    return runRows([&row](const Columns &columns) { row(columns(0)); });
}

bool SqliteStatement::runRows(const std::function<void(const Columns &)> &row)
{
    if (!m_statement)
        return false;
    const Columns columns = [this](int column) { return sqlite3_column_int64(m_statement, column); };
    int result = sqlite3_step(m_statement);
    // The row handler must not run this same statement: that would step and reset the cursor this
    // loop is reading.
    for (; result == SQLITE_ROW; result = sqlite3_step(m_statement)) {
        if (row)
            row(columns);
    }
    // The connection counts the changes of its last statement that wrote;
    // a read leaves that count as the one before it left it.
    m_changes = sqlite3_stmt_readonly(m_statement) ? 0 : sqlite3_changes(m_db);
    // The reset makes the statement's changes final and lets the next
    // transaction end; its result repeats the step's.
    sqlite3_reset(m_statement);
    return result == SQLITE_DONE;
}

QString SqliteStatement::errorText() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("no connection");
}
