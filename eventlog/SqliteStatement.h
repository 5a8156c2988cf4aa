#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

// One statement prepared once on the SQLite handle under a "QSQLITE"
// connection and run by the library itself. The driver keeps, for every
// value bound, a name built as a string and a hash of positions, which costs
// more than an in-memory insert; statements run for every event go this way.
// It is finalized when it goes, and must go before its connection closes.
class SqliteStatement final
{
public:
    // The connection's handle; null, with a warning, when it has none (not
    // open, or another driver).
    static sqlite3 *handleOf(const QSqlDatabase &db);

    SqliteStatement() = default;
    // Not prepared when the text is refused: isPrepared() is false and every
    // run() fails.
    SqliteStatement(sqlite3 *db, const QString &text);
    ~SqliteStatement() { finalize(); }
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isPrepared() const { return m_statement != nullptr; }
    // Binds the '?' placeholder at index (from 0); the value holds until the
    // next bind of that placeholder.
    void bind(int index, qint64 value);
    // Runs the statement to its end; false when it failed.
    bool run() { return run(nullptr); }
    // The same, handing each row's first column to 'row'.
    bool run(const std::function<void(qint64)> &row);
    // The same, handing each row's columns, by index from 0, to 'row'.
    using Columns = std::function<qint64(int column)>;
    bool runRows(const std::function<void(const Columns &)> &row);
    // Rows the last run() inserted, changed or deleted, not counting those a
    // REPLACE deleted nor those of triggers: none for a statement that only
    // reads.
    int changes() const { return m_changes; }
    QString errorText() const;

private:
    void finalize();

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    // The value bound to each placeholder, which SQLite keeps from one run
    // to the next: binding it again costs more than comparing it.
    std::vector<std::optional<qint64>> m_bound;
    int m_changes = 0;
};
