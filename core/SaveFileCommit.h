#pragma once

#include <QString>

class QSaveFile;

// QSaveFile::commit renames its file into place even when the bytes it still
// buffered could not be written (a full disk, a file size limit): a small
// file then replaces the previous one empty. Every save goes through here.
namespace SaveFileCommit {

// Writes out what the file buffers and commits it only when all of it is on
// disk; otherwise the file is discarded, the previous one stays, and
// 'reason' (when given) says why.
bool commit(QSaveFile &file, QString *reason = nullptr);

} // namespace SaveFileCommit
