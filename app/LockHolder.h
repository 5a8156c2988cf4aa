#pragma once

#include <QByteArray>
#include <QString>

// Who a data directory's lock file names as its holder: a process number
// alone says little, since the system hands it out again (to another engine,
// on another port, as likely as not), so the process's start time and the
// folder it holds go with it.
class LockHolder final
{
public:
    enum class Hold {
        // No live process took the lock for this folder.
        None,
        // The process is alive and shown to be the engine at work here.
        Held,
        // The process is alive, but what it runs and where cannot be read
        // (another user's process): it is not shown to hold the folder.
        Unproven,
    };

    // This process, holding 'folder'.
    static LockHolder thisProcess(const QString &folder);
    static LockHolder ofProcess(qint64 processNumber, const QString &folder);
    // A lock file's contents. The lock files of earlier engines name the
    // process number and the program alone; what cannot be read names no
    // holder (a process number of 0).
    static LockHolder parse(const QByteArray &contents);

    // Where the system shows its processes ("/proc"); a test stands in a
    // table of its own. Empty restores the system's.
    static void setProcessTable(const QString &root);

    QByteArray contents() const;
    qint64 processNumber() const { return m_processNumber; }
    bool namesAProcess() const { return m_processNumber > 0; }
    // Held while the process named is the one that took the lock and works
    // in 'folder': alive, started when the lock says (when it says), with
    // 'folder' as the folder it records and works in, and running the
    // program the lock names (when it names one).
    Hold holdOf(const QString &folder) const;

private:
    qint64 m_processNumber = 0;
    // Clock ticks after boot, as the system gives it; empty in the lock file
    // of an earlier engine.
    QByteArray m_startTime;
    // Empty in the lock file of an earlier engine.
    QString m_folder;
    // Only an earlier engine's lock file names its program.
    QString m_program;
};
