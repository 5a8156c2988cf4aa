#include "reports/ReportFile.h"

#include "core/SaveFileCommit.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int Candidates = 10;

// A report is written under a hidden name beside its own and appears
// under its own name only complete; what a save killed half-way leaves
// is hidden and looks like no report.
QString hiddenName(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName();
}

// The hidden files of the saves of this process that are under way: every
// other one in the directory is left over from a save that never ended.
// The name must not reach the stick before the bytes do: a power cut or
// a stick pulled between the two would leave a report-named file cut short.
bool writtenToDisk(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

QSet<QString> &savesUnderWay()
{
    static QSet<QString> paths;
    return paths;
}

void removeLeftovers(const QDir &dir)
{
    // Only the names a save makes: the hidden report name (a prefix, the
    // time stamp, the number) and the temporary names beside it. Anyone's
    // own hidden files on the stick, such as the "._" files another
    // computer keeps beside a document, are not ours to remove.
    static const QRegularExpression leftover(QStringLiteral("^\\.[^._][^/]*\\d{14}_\\d\\.(txt|csv|pdf)(\\.[^.]+)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QStringList hidden = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : hidden) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QString path = dir.filePath(name);
        const bool underWay = std::any_of(savesUnderWay().cbegin(), savesUnderWay().cend(),
                                          [&path](const QString &own) { return path.startsWith(own); });
        if (!underWay && QFile::remove(path))
            qWarning().noquote() << "ReportFile::reserve removed" << path << "left by a save that never ended";
    }
}

} // namespace

ReportFile::ReportFile() = default;

ReportFile::~ReportFile()
{
    if (m_reserved)
        discard();
}

bool ReportFile::reserve(const QString &directory, const QString &baseName, const QString &extension)
{
    const QDir dir(directory);
    removeLeftovers(dir);
    QSet<QString> taken;
    const QStringList listed = dir.entryList(
        {QStringLiteral("%1_*.%2").arg(baseName, extension), QStringLiteral(".%1_*.%2").arg(baseName, extension)},
        QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : listed)
        taken.insert((name.startsWith(QLatin1Char('.')) ? name.mid(1) : name).toLower());
    for (int number = 0; number < Candidates; ++number) {
        const QString name = QStringLiteral("%1_%2.%3").arg(baseName).arg(number).arg(extension);
        if (taken.contains(name.toLower()))
            continue;
        // The hidden name is created only when it does not exist: a save
        // that listed the directory at the same moment finds it taken.
        const QString path = dir.path() + QDir::separator() + name;
        QFile placeholder(hiddenName(path));
        if (placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_path = path;
            m_reserved = true;
            savesUnderWay().insert(placeholder.fileName());
            return true;
        }
    }
    return false;
}

QSaveFile *ReportFile::openText()
{
    m_text = std::make_unique<QSaveFile>(hiddenName(m_path));
    if (!m_text->open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_text.reset();
        return nullptr;
    }
    return m_text.get();
}

bool ReportFile::commitText()
{
    if (!m_text || !SaveFileCommit::commit(*m_text))
        return false;
    m_text.reset();
    // The complete text takes the report's name in one step.
    return moveIntoPlace(hiddenName(m_path));
}

bool ReportFile::moveIntoPlace(const QString &complete)
{
    if (std::rename(QFile::encodeName(complete).constData(), QFile::encodeName(m_path).constData()) != 0)
        return false;
    QFile::remove(hiddenName(m_path));
    savesUnderWay().remove(hiddenName(m_path));
    m_reserved = false;
    return true;
}

QString ReportFile::openWork()
{
    const QFileInfo target(m_path);
    m_work = std::make_unique<QTemporaryFile>(target.path() + QStringLiteral("/.%1.XXXXXX").arg(target.fileName()));
    if (!m_work->open()) {
        m_work.reset();
        return {};
    }
    m_work->close();
    return m_work->fileName();
}

bool ReportFile::commitWork()
{
    if (!m_work || QFileInfo(m_work->fileName()).size() <= 0)
        return false;
    // Readable by all, as the text reports are: a temporary file is made
    // for its owner alone.
    m_work->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
    if (!writtenToDisk(m_work->fileName())) {
        qWarning().noquote() << "ReportFile::commitWork" << m_work->fileName() << "could not be written to the stick";
        return false;
    }
    if (!moveIntoPlace(m_work->fileName()))
        return false;
    m_work->setAutoRemove(false);
    m_work.reset();
    return true;
}

bool ReportFile::workEndsWith(const QByteArray &marker) const
{
    if (!m_work)
        return false;
    QFile written(m_work->fileName());
    constexpr qint64 Tail = 64;
    if (!written.open(QIODevice::ReadOnly) || written.size() < marker.size())
        return false;
    written.seek(std::max<qint64>(written.size() - Tail, 0));
    return written.readAll().contains(marker);
}

void ReportFile::discard()
{
    if (m_text)
        m_text->cancelWriting();
    m_text.reset();
    m_work.reset();
    if (m_reserved) {
        QFile::remove(hiddenName(m_path));
        savesUnderWay().remove(hiddenName(m_path));
    }
    m_reserved = false;
}
