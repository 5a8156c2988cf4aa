/*
 * Tests the kind of file under the name first and hands only a plain or missing one to
 * QFile::open.
 */
#include "core/RegularFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace RegularFile {

bool open(QFile &file, QIODevice::OpenMode mode, const char *caller)
{
    const QFileInfo info(file.fileName());
    // A missing file passes, so that a writing mode can create it.
    if (info.exists() && !info.isFile()) {
        qWarning().nospace().noquote() << caller << " " << file.fileName() << " is not a regular file; it is not read";
        return false;
    }
    return file.open(mode);
}

} // namespace RegularFile
