/*
 * Cuts a child's output into lines, each stored with its arrival time at the same index, and lets
 * callers wait for a line by its beginning. Output is collected by readLines() whenever the
 * process signals it, from the event loop or from inside a blocking wait. Indexes handed out hold
 * only until clear().
 */
#include "LineProcess.h"

#include "TestPrograms.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

LineProcess::LineProcess()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &LineProcess::readLines);
    connect(&m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                // An end asked for by stop() is not reported; any other is, with its cause.
                if (m_stopping)
                    return;
                emit ended(status == QProcess::CrashExit ? QStringLiteral("crashed")
                                                         : QStringLiteral("exit code %1").arg(exitCode));
            });
}

LineProcess::~LineProcess()
{
    stop();
}

bool LineProcess::start(const QString &program, const QStringList &arguments)
{
    m_stopping = false;
    m_process.start(TestPrograms::path(program), arguments);
    return m_process.waitForStarted(10000);
}

void LineProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Set before "quit" is written, because finished() is emitted from within the wait below.
    m_stopping = true;
    m_process.write("quit\n");
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

void LineProcess::readLines()
{
    // A read may end in mid-line: "rea" stays pending until "dy\n" completes it as "ready".
    m_pending += m_process.readAllStandardOutput();
    // Lines completed by one read share one time.
    const qint64 now = QDeadlineTimer::current().deadline();
    for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        m_lines << QString::fromUtf8(m_pending.left(end));
        m_arrivals << now;
        m_pending.remove(0, end + 1);
    }
}

int LineProcess::indexOf(const QStringList &starts, int from) const
{
    for (int i = qMax(0, from); i < m_lines.size(); ++i) {
        for (const QString &start : starts) {
            if (m_lines.at(i).startsWith(start))
                return i;
        }
    }
    return -1;
}

int LineProcess::count(const QString &start) const
{
    int found = 0;
    for (const QString &line : m_lines)
        found += line.startsWith(start) ? 1 : 0;
    return found;
}

int LineProcess::waitForLine(const QString &start, int from, int timeoutMs)
{
    return waitForAnyLine(QStringList{start}, from, timeoutMs);
}

int LineProcess::waitForAnyLine(const QStringList &starts, int from, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Each wait may bring only part of a line or an unrelated one, hence the loop. The wait is
    // kept at 1 ms or more, as a negative value would wait without limit.
    while (indexOf(starts, from) < 0 && timer.elapsed() < timeoutMs && isRunning())
        m_process.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
    // Looks once more, so a line that came in just as time ran out or the child ended still
    // counts.
    return indexOf(starts, from);
}

void LineProcess::write(const QString &line)
{
    m_process.write(line.toUtf8() + '\n');
}
