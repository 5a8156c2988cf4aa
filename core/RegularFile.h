#pragma once

#include <QIODevice>

class QFile;

namespace RegularFile {

// Opens the file only when it is a plain file: opening a FIFO left in its
// place blocks until a writer comes, and a device reads for ever, both before
// the watchdog is told that the engine lives. Something else under the name
// is warned about (naming the caller) and not opened.
bool open(QFile &file, QIODevice::OpenMode mode, const char *caller);

} // namespace RegularFile
