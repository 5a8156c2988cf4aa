/*
 * Moves one panel's point texts between its file and a container in memory. Reading streams
 * through this QFile itself, while writing builds the whole text first and uses a separate
 * QSaveFile, so this object need not be open for it.
 */
#include "core/PanelPointStringsFile.h"

#include "core/PanelPointStringsContainer.h"
#include "core/PointTextLines.h"
#include "core/SaveFileCommit.h"
#include "core/TCTypes.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

#include <cerrno>

namespace {

const QString StringsDirectory = QStringLiteral("strings");
constexpr char Encoding[] = "UTF-8";

} // namespace

// Panel 7 gives strings/7/output_07.txt, panel 255 strings/255/output_255.txt.
PanelPointStringsFile::PanelPointStringsFile(quint8 panel)
    : QFile(directoryPath(panel) + QDir::separator()
            + QStringLiteral("%1%2%3")
                  .arg(QStringLiteral("output_"))
                  .arg(panel, 2, 10, QLatin1Char('0'))
                  .arg(QStringLiteral(".txt")))
    , m_panel(panel)
{
}

// The working directory must not change during an object's life: fileName() keeps the path from
// construction, while this one is computed at each call.
QString PanelPointStringsFile::directoryPath(quint8 panel)
{
    return QDir::current().filePath(StringsDirectory + QDir::separator() + QString::number(panel));
}

bool PanelPointStringsFile::readContainer(PanelPointStringsContainer &texts)
{
    // Cleared before the open, so a missing file leaves no texts of an earlier load behind.
    texts.clear();
    if (!open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(this);
    stream.setCodec(Encoding);
    stream >> texts;
    close();
    return true;
}

bool PanelPointStringsFile::writeContainer(const PanelPointStringsContainer &texts)
{
    const QString directory = directoryPath(m_panel);
    if (!QDir().mkpath(directory)) {
        // mkpath keeps the system's reason in errno alone.
        const QString cause = qt_error_string(errno);
        qWarning() << "PanelPointStringsFile::writeContainer"
                   << " cannot create" << directory << cause;
        return false;
    }
    QSaveFile file(fileName());
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "PanelPointStringsFile::writeContainer"
                   << " cannot write" << fileName() << file.errorString();
        return false;
    }
    // A write the disk takes only in part is short, not failed: the length
    // tells.
    QString text;
    QTextStream stream(&text);
    stream << texts;
    stream.flush();
    const QByteArray bytes = text.toUtf8();
    const bool whole = file.write(bytes) == bytes.size();
    QString reason = file.errorString();
    // A short write skips the commit, and a QSaveFile destroyed uncommitted discards its temporary
    // file.
    if (!whole || !SaveFileCommit::commit(file, &reason)) {
        qWarning() << "PanelPointStringsFile::writeContainer"
                   << " writing" << fileName() << "failed:" << reason << "; the previous file stays";
        return false;
    }
    return true;
}

void PanelPointStringsFile::removeFiles()
{
    // The file normally goes with its directory; the exists() check below removes it if it is
    // still there.
    QDir(directoryPath(m_panel)).removeRecursively();
    if (m_panel == TC::cAllPanels)
        QDir(QDir::current().filePath(StringsDirectory)).removeRecursively();
    else if (exists())
        remove();
}
