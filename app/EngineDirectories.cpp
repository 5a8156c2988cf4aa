#include "app/EngineDirectories.h"

#include "app/DataDirectoryLock.h"

#include <QDebug>
#include <QDir>

namespace EngineDirectories {

QString baseDirectory()
{
    const QChar separator = QDir::separator();
    return QLatin1String("c:") + separator + QLatin1String("DESKSIM") + separator + QLatin1String("DESKSIM 3_6");
}

QString dataDirectory(quint16 port)
{
    return baseDirectory() + QDir::separator() + QLatin1String("data") + QString::number(port);
}

bool enterDataDirectory(quint16 port)
{
    const QString path = dataDirectory(port);
    if (!QDir().mkpath(path)) {
        qWarning() << "EngineDirectories::enterDataDirectory"
                   << " Cannot create the data directory " << QDir::current().absoluteFilePath(path) << ", working in "
                   << QDir::currentPath();
        return false;
    }
    if (!QDir::setCurrent(path)) {
        qWarning() << "EngineDirectories::enterDataDirectory"
                   << " Cannot enter the data directory " << QDir::current().absoluteFilePath(path) << ", working in "
                   << QDir::currentPath();
        return false;
    }
    return true;
}

QString lockFileName()
{
    return QDir::current().absoluteFilePath(QStringLiteral("teskengine.lock"));
}

namespace {

// Why a lock file's holder no longer holds the folder, as the warning that
// it is taken over goes on.
QString takenOverBecause(const DataDirectoryLock &lock)
{
    const LockHolder &holder = lock.otherHolder();
    if (!holder.namesAProcess())
        return QStringLiteral(" names no engine; it is stale and taken over");
    // Another user's process (the system's first, or one that got the
    // number of an old lock) cannot be looked into; not shown to be an
    // engine, it does not hold the folder.
    const QString why = lock.otherHold() == LockHolder::Hold::Unproven
                            ? QStringLiteral("cannot be shown to be an engine holding this folder; it is taken over")
                            : QStringLiteral("no longer holds this folder; it is stale and taken over");
    return QStringLiteral(" names process %1, which %2").arg(holder.processNumber()).arg(why);
}

} // namespace

bool holdDataDirectory(DataDirectoryLock &lock)
{
    switch (lock.tryHold()) {
    case DataDirectoryLock::Outcome::Taken:
        return true;
    case DataDirectoryLock::Outcome::TakenOver:
        // What a power cut soon after a start leaves, or the lock of an
        // engine that died: its process number may have gone to another.
        qWarning().nospace().noquote() << "EngineDirectories::holdDataDirectory The lock file " << lock.fileName()
                                       << takenOverBecause(lock);
        return true;
    case DataDirectoryLock::Outcome::CannotLock:
        qWarning().nospace().noquote() << "EngineDirectories::holdDataDirectory Cannot lock the data directory "
                                       << QDir::currentPath() << " (" << lock.fileName() << ": " << lock.failure()
                                       << "), running without the lock";
        return true;
    case DataDirectoryLock::Outcome::HeldByAnother:
        break;
    }
    qWarning().nospace().noquote() << "EngineDirectories::holdDataDirectory The data directory " << QDir::currentPath()
                                   << " is held by another engine (process " << lock.otherHolder().processNumber()
                                   << "); this engine leaves it alone and exits";
    return false;
}

} // namespace EngineDirectories
