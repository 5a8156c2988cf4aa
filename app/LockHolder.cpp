#include "app/LockHolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

QString &processTable()
{
    static QString root = QStringLiteral("/proc");
    return root;
}

QString procEntry(qint64 processNumber, const char *entry)
{
    return QStringLiteral("%1/%2/%3").arg(processTable()).arg(processNumber).arg(QLatin1String(entry));
}

// The start time of a live process; empty when there is no such process or
// it has ended and only waits to be reaped.
QByteArray liveProcessStartTime(qint64 processNumber)
{
    QFile stat(procEntry(processNumber, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The program name in brackets may itself hold blanks and brackets.
    const int nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    // From the state (field 3) on; the start time is field 22.
    constexpr int StateField = 0;
    constexpr int StartTimeField = 22 - 3;
    if (fields.size() <= StartTimeField)
        return {};
    const QByteArray state = fields.at(StateField);
    if (state == "Z" || state == "X")
        return {};
    return fields.at(StartTimeField);
}

bool isStartTimeText(const QByteArray &text)
{
    bool ok = false;
    return !text.isEmpty() && text.toLongLong(&ok) >= 0 && ok;
}

} // namespace

void LockHolder::setProcessTable(const QString &root)
{
    processTable() = root.isEmpty() ? QStringLiteral("/proc") : root;
}

LockHolder LockHolder::thisProcess(const QString &folder)
{
    return ofProcess(QCoreApplication::applicationPid(), folder);
}

LockHolder LockHolder::ofProcess(qint64 processNumber, const QString &folder)
{
    LockHolder holder;
    holder.m_processNumber = processNumber;
    holder.m_startTime = liveProcessStartTime(processNumber);
    holder.m_folder = folder;
    return holder;
}

LockHolder LockHolder::parse(const QByteArray &contents)
{
    LockHolder holder;
    const QList<QByteArray> lines = contents.split('\n');
    bool ok = false;
    const qint64 processNumber = lines.value(0).toLongLong(&ok);
    if (!ok || processNumber <= 0)
        return holder;
    holder.m_processNumber = processNumber;
    // An earlier engine's second line is its program's name.
    if (isStartTimeText(lines.value(1)) && lines.value(2).startsWith('/')) {
        holder.m_startTime = lines.value(1);
        holder.m_folder = QFile::decodeName(lines.value(2));
    } else {
        holder.m_program = QFileInfo(QFile::decodeName(lines.value(1))).fileName();
    }
    return holder;
}

QByteArray LockHolder::contents() const
{
    return QByteArray::number(m_processNumber) + '\n' + m_startTime + '\n' + QFile::encodeName(m_folder) + '\n';
}

LockHolder::Hold LockHolder::holdOf(const QString &folder) const
{
    // An earlier engine never had this process's number while it runs: its
    // lock is from before a restart that gave the number out again.
    if (!namesAProcess() || (m_startTime.isEmpty() && m_processNumber == QCoreApplication::applicationPid()))
        return Hold::None;
    const QByteArray startTime = liveProcessStartTime(m_processNumber);
    if (startTime.isEmpty())
        return Hold::None;
    if (!m_startTime.isEmpty() && m_startTime != startTime)
        return Hold::None;
    if (!m_folder.isEmpty() && m_folder != folder)
        return Hold::None;
    // An engine works in the folder it holds and runs the program its lock
    // names. Another user's process, or the system's first, keeps both to
    // itself: a number that an engine's lock once named may be its now, so
    // it is not taken for an engine.
    const QString workingFolder = QFileInfo(procEntry(m_processNumber, "cwd")).symLinkTarget();
    if (!workingFolder.isEmpty() && workingFolder != folder)
        return Hold::None;
    const QString program = QFileInfo(QFileInfo(procEntry(m_processNumber, "exe")).symLinkTarget()).fileName();
    if (!m_program.isEmpty() && !program.isEmpty() && program != m_program)
        return Hold::None;
    return workingFolder.isEmpty() || program.isEmpty() ? Hold::Unproven : Hold::Held;
}
