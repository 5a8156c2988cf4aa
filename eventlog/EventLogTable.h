#pragma once

#include "eventlog/EventData.h"

#include <QString>
#include <QStringList>

class QSqlQuery;
class SqliteStatement;

// The table that holds the event log: its name, its columns and how an
// event fills a row. Every statement on the table takes its name from here.
namespace EventLogTable {

inline constexpr char name[] = "EventLog";

// The fires of the window the screens list, each a row of its own with the
// event log's columns and the fire's position in the window's order: a fire
// keeps its row when the log's row under its number goes, replaced by the
// event that number names a lap on.
inline constexpr char windowFiresName[] = "WindowFires";

// The log's two tables and their indexes; a spare pair beside them, which
// a copy of the controller's log is stored in, takes their names in place of
// them and gives them its own.
struct Tables
{
    QString log;
    QString fires;
    QString indexSuffix;

    static Tables plain();
    static Tables spare();
    // "CREATE TABLE IF NOT EXISTS EventLog (seqNo INTEGER PRIMARY KEY,...)",
    // then the fires' table, then the indexes. The lists page through the
    // log newest first: without its time index every page of a full log
    // sorts all of it. A fire is found by its number (the user's acceptance
    // names no point), and its point's restoral finds it by the point among
    // the unrestored: one index for both would pass over every fire of a
    // point for each.
    QStringList createStatements() const;
};

QString createStatement();
QString indexStatement();
QString timeIndexStatement();
// "INSERT OR REPLACE INTO EventLog (...) VALUES (?,...);", one placeholder
// per column, bound by bindEvent in column order.
QString insertStatement(const QString &log = QLatin1String(name));
void bindEvent(QSqlQuery &query, const EventLog::EventData &event);

// Stores a fire of the window from its event's row of the log: ?1 its
// position, ?3 to ?6 its number, point, code and time.
QString keepFireStatement();
// Stores a fire of the window from its own event, bound by bindEvent, its
// position the placeholder after the columns'.
QString insertFireStatement(const QString &fires = QLatin1String(windowFiresName));
int columnCount();
// "seqNo,packedKey,...": every column, in order.
QString columnNames();
void bindEvent(SqliteStatement &statement, const EventLog::EventData &event);

} // namespace EventLogTable
