/*
 * Begins and ends a transaction either through the Qt connection or through prepared statements;
 * the constructor decides which by setting m_db or m_statements, and release, undo and errorText
 * follow that choice. m_open is true while there is something to end, so commit and rollback do
 * nothing without it, and the destructor's rollback has no effect after either. The connection or
 * statements are borrowed and must outlive the object.
 */
#include "eventlog/SqlTransaction.h"

#include <QDebug>
#include <QSqlError>

bool SqlTransaction::Statements::prepare(const QSqlDatabase &db)
{
    // With a null handle the six statements stay unprepared, so the result is false.
    sqlite3 *handle = SqliteStatement::handleOf(db);
    begin = SqliteStatement(handle, QStringLiteral("BEGIN"));
    commit = SqliteStatement(handle, QStringLiteral("COMMIT"));
    rollback = SqliteStatement(handle, QStringLiteral("ROLLBACK"));
    // Savepoints share one name. SQLite applies RELEASE and ROLLBACK TO to the most recent
    // savepoint of that name, so an inner one must end before the outer.
    savepoint = SqliteStatement(handle, QStringLiteral("SAVEPOINT nested"));
    release = SqliteStatement(handle, QStringLiteral("RELEASE nested"));
    rollbackTo = SqliteStatement(handle, QStringLiteral("ROLLBACK TO nested"));
    return begin.isPrepared() && commit.isPrepared() && rollback.isPrepared() && savepoint.isPrepared()
           && release.isPrepared() && rollbackTo.isPrepared();
}

SqlTransaction::SqlTransaction(QSqlDatabase &db, const char *owner)
    : m_db(&db)
    , m_owner(owner)
    , m_open(db.transaction())
{
    if (!m_open)
        qWarning() << m_owner << "cannot begin a transaction:" << errorText();
}

SqlTransaction::SqlTransaction(Statements &statements, Level level, const char *owner)
    : m_statements(&statements)
    , m_level(level)
    , m_owner(owner)
{
    m_open = execute(level == Level::Savepoint ? statements.savepoint : statements.begin);
    if (!m_open)
        qWarning() << m_owner
                   << (level == Level::Savepoint ? "cannot begin a savepoint:" : "cannot begin a transaction:")
                   << errorText();
}

bool SqlTransaction::commit()
{
    if (!m_open)
        return false;
    if (release()) {
        m_open = false;
        return true;
    }
    // The error is reported before the rollback, which could replace its text. m_open is still
    // true here, which lets the rollback run.
    qWarning() << m_owner << "commit failed, changes rolled back:" << errorText();
    rollback();
    return false;
}

void SqlTransaction::rollback()
{
    if (!m_open)
        return;
    // Cleared before the attempt, so a failed rollback is not tried again by the destructor.
    m_open = false;
    if (!undo())
        qWarning() << m_owner << "rollback failed:" << errorText();
}

bool SqlTransaction::release()
{
    if (m_db)
        return m_db->commit();
    return execute(m_level == Level::Savepoint ? m_statements->release : m_statements->commit);
}

// A savepoint rolled back stays on the stack until it is released.
bool SqlTransaction::undo()
{
    if (m_db)
        return m_db->rollback();
    if (m_level == Level::Transaction)
        return execute(m_statements->rollback);
    return execute(m_statements->rollbackTo) && execute(m_statements->release);
}

bool SqlTransaction::execute(SqliteStatement &statement)
{
    const bool done = statement.run();
    if (!done)
        m_statementError = statement.errorText();
    return done;
}

QString SqlTransaction::errorText() const
{
    return m_db ? m_db->lastError().text() : m_statementError;
}
