#include "app/DataDirectoryLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Two engines started on one folder at once would both find a stale lock and
// both take it over: the whole look and take happens under a lock of the
// folder itself, which the system drops when its process ends.
class FolderTakeOverLock final
{
public:
    explicit FolderTakeOverLock(const QString &folder)
        : m_descriptor(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_descriptor >= 0) {
            while (::flock(m_descriptor, LOCK_EX) != 0 && errno == EINTR) { }
        }
    }
    ~FolderTakeOverLock()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    FolderTakeOverLock(const FolderTakeOverLock &) = delete;
    FolderTakeOverLock &operator=(const FolderTakeOverLock &) = delete;

private:
    const int m_descriptor;
};

} // namespace

DataDirectoryLock::DataDirectoryLock(const QString &fileName)
    : m_fileName(QFileInfo(fileName).absoluteFilePath())
{
}

DataDirectoryLock::~DataDirectoryLock()
{
    if (m_held)
        QFile::remove(m_fileName);
}

DataDirectoryLock::Outcome DataDirectoryLock::tryHold()
{
    if (m_held)
        return Outcome::Taken;
    const QString folder = QFileInfo(m_fileName).absoluteDir().canonicalPath();
    if (folder.isEmpty()) {
        m_failure = QStringLiteral("the folder does not exist");
        return Outcome::CannotLock;
    }
    const FolderTakeOverLock serialised(folder);
    return tryHoldSerialised(folder);
}

DataDirectoryLock::Outcome DataDirectoryLock::tryHoldSerialised(const QString &folder)
{
    const int error = create(folder);
    if (error == 0)
        return Outcome::Taken;
    if (error != EEXIST)
        return Outcome::CannotLock;
    QFile existing(m_fileName);
    // A holder is named in the first few lines.
    constexpr qint64 MaxLockFileSize = 4096;
    m_otherHolder =
        LockHolder::parse(existing.open(QIODevice::ReadOnly) ? existing.read(MaxLockFileSize) : QByteArray());
    existing.close();
    m_otherHold = m_otherHolder.holdOf(folder);
    if (m_otherHold == LockHolder::Hold::Held)
        return Outcome::HeldByAnother;
    if (!removeStale() || create(folder) != 0)
        return Outcome::CannotLock;
    return Outcome::TakenOver;
}

// The file appears with its whole contents or not at all for an engine that
// looks at it: every look happens under the folder's take-over lock.
int DataDirectoryLock::create(const QString &folder)
{
    const int descriptor =
        ::open(QFile::encodeName(m_fileName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        const int error = errno;
        m_failure = qt_error_string(error);
        return error;
    }
    const QByteArray contents = LockHolder::thisProcess(folder).contents();
    qint64 written = 0;
    int writeError = 0;
    while (written < contents.size() && writeError == 0) {
        const ssize_t count = ::write(descriptor, contents.constData() + written, size_t(contents.size() - written));
        if (count > 0)
            written += count;
        else if (count == 0)
            writeError = ENOSPC;
        else if (errno != EINTR)
            writeError = errno;
    }
    ::close(descriptor);
    if (writeError != 0) {
        // A lock that names no one would only be taken over by the next start.
        m_failure = qt_error_string(writeError);
        QFile::remove(m_fileName);
        return writeError;
    }
    m_held = true;
    return 0;
}

bool DataDirectoryLock::removeStale()
{
    const QFileInfo stale(m_fileName);
    const bool removed = stale.isDir() ? QDir().rmdir(m_fileName) : QFile::remove(m_fileName);
    if (!removed)
        m_failure = QStringLiteral("the stale lock file cannot be removed");
    return removed;
}
