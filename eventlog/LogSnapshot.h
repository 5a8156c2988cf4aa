#pragma once

#include "eventlog/LogCopyMemory.h"

#include <QSqlDatabase>
#include <QString>

// A copy of the event log's database as it stands, its lapped fires found,
// on a connection of its own that nothing writes to. A reader that reads a
// statement over several turns of the screen thread reads the copy: on the
// log's own connection, an event stored meanwhile takes a row from under
// the statement, and a fire whose number it takes moves to the lapped
// fires the statement may have read already, and is missed.
class LogSnapshot final
{
public:
    // Made in the memory given, or in fresh memory as it goes without it.
    // Not open, with a warning, when the copy could not be made.
    explicit LogSnapshot(LogCopyMemory memory = LogCopyMemory());
    ~LogSnapshot();
    LogSnapshot(const LogSnapshot &) = delete;
    LogSnapshot &operator=(const LogSnapshot &) = delete;

    // The copy's connection: the log's tables under their own names. Every
    // query on it must go before the snapshot.
    QSqlDatabase database() const;
    bool isOpen() const;

private:
    QString m_connection;
};
