#include "LineSettling.h"

#include "LogGrowth.h"

#include <QFile>

LineSettling::LineSettling(const QString &controllerLog, const LogGrowth &logs, QObject *parent)
    : QObject(parent)
    , m_controllerLog(controllerLog)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QuietMs);
    m_longest.setSingleShot(true);
    m_longest.setInterval(LongestQuietWaitMs);
    connect(&m_quiet, &QTimer::timeout, this, &LineSettling::end);
    connect(&m_longest, &QTimer::timeout, this, &LineSettling::end);
    connect(&logs, &LogGrowth::grew, this, &LineSettling::logsGrew);
}

void LineSettling::await(const QString &mark)
{
    m_waiting = true;
    m_partLine.clear();
    if (mark.isEmpty()) {
        m_answer.clear();
        awaitQuiet();
        return;
    }
    m_answer = "mark " + mark.toUtf8();
    // Read from here on, the log may be in the middle of a line, which is
    // no answer.
    QFile log(m_controllerLog);
    m_readTo = 0;
    m_longLine = false;
    if (log.open(QIODevice::ReadOnly) && log.size() > 0 && log.seek(log.size() - 1)) {
        m_readTo = log.size();
        m_longLine = log.read(1) != "\n";
    }
}

void LineSettling::logsGrew()
{
    if (!m_waiting)
        return;
    if (m_answer.isEmpty()) {
        // Still at work: the quiet starts again.
        m_quiet.start();
        return;
    }
    if (markAnswered()) {
        m_answer.clear();
        awaitQuiet();
    }
}

bool LineSettling::markAnswered()
{
    QFile log(m_controllerLog);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    // A log started again is read from its start.
    if (log.size() < m_readTo) {
        m_readTo = 0;
        m_partLine.clear();
        m_longLine = false;
    }
    if (!log.seek(m_readTo))
        return false;
    // Read in pieces, and only up to the answer: what a flood logs need not
    // be held at once.
    constexpr qint64 PieceBytes = 1 << 16;
    while (!log.atEnd()) {
        const QByteArray piece = log.read(PieceBytes);
        if (piece.isEmpty())
            return false;
        m_readTo += piece.size();
        m_partLine += piece;
        int start = 0;
        for (int end = m_partLine.indexOf('\n'); end >= 0; end = m_partLine.indexOf('\n', start)) {
            const bool answer = !m_longLine && m_partLine.mid(start, end - start) == m_answer;
            m_longLine = false;
            start = end + 1;
            if (answer) {
                m_partLine.clear();
                return true;
            }
        }
        m_partLine.remove(0, start);
        // The answer is a short line: a longer one is not kept, only told
        // to be longer.
        if (m_partLine.size() > m_answer.size()) {
            m_partLine.clear();
            m_longLine = true;
        }
    }
    return false;
}

void LineSettling::awaitQuiet()
{
    m_quiet.start();
    m_longest.start();
}

void LineSettling::end()
{
    m_quiet.stop();
    m_longest.stop();
    m_waiting = false;
    emit settled();
}
