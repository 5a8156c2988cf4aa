#pragma once

#include "app/LockHolder.h"

#include <QString>

// The lock file that holds a data directory for an engine's life: two engines
// on one directory would delete and overwrite each other's files. The file
// names its holder (see LockHolder); a lock whose holder no longer holds the
// folder is stale and is taken over.
class DataDirectoryLock final
{
public:
    enum class Outcome {
        Taken,
        // A stale lock was taken over; otherHolder() tells whose it was and
        // otherHold() whether it was gone or could not be shown to hold it.
        TakenOver,
        HeldByAnother,
        // No lock file can be made here (a read-only or full directory);
        // failure() says why.
        CannotLock,
    };

    explicit DataDirectoryLock(const QString &fileName);
    // Removes the lock file while holding it.
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock &) = delete;
    DataDirectoryLock &operator=(const DataDirectoryLock &) = delete;

    Outcome tryHold();
    bool isHeld() const { return m_held; }
    QString fileName() const { return m_fileName; }
    // The holder the lock file named when it was held by another, or stale.
    const LockHolder &otherHolder() const { return m_otherHolder; }
    // Whether that holder still held the folder when it was looked at.
    LockHolder::Hold otherHold() const { return m_otherHold; }
    QString failure() const { return m_failure; }

private:
    // Called with the folder locked against other starting engines.
    Outcome tryHoldSerialised(const QString &folder);
    // 0, or the system's error number when the file cannot be made whole.
    int create(const QString &folder);
    bool removeStale();

    const QString m_fileName;
    bool m_held = false;
    LockHolder m_otherHolder;
    LockHolder::Hold m_otherHold = LockHolder::Hold::None;
    QString m_failure;
};
