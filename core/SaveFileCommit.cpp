#include "core/SaveFileCommit.h"

#include <QSaveFile>

namespace SaveFileCommit {

bool commit(QSaveFile &file, QString *reason)
{
    const bool flushed = file.flush();
    const QString flushFailure = file.errorString();
    if (!flushed)
        file.cancelWriting();
    // The commit of a cancelled file removes it.
    if (file.commit() && flushed)
        return true;
    if (reason)
        *reason = flushed ? file.errorString() : flushFailure;
    return false;
}

} // namespace SaveFileCommit
