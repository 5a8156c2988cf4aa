/*
 * Turns the emulator's text lines into the state of one connection and one running copy, plus
 * totals of how copies ended. read() hands each new line to take() once; m_read lasts between
 * calls, so the caller must pass the same growing lists each time.
 */
#include "ControllerCopies.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

void ControllerCopies::read(const QStringList &lines, const QVector<qint64> &arrivals)
{
    // Stops at the shorter list: a line without its arrival time waits for the next read.
    for (; m_read < lines.size() && m_read < arrivals.size(); ++m_read)
        take(lines.at(m_read), m_read, arrivals.at(m_read));
}

void ControllerCopies::take(const QString &line, int index, qint64 arrivedMs)
{
    static const QRegularExpression copyLine(QStringLiteral(
        "^eventlog (registered|historic-held \\d+|released|historic-done|deregistered) .*client=(\\d+)"));
    if (line == QLatin1String("connected")) {
        m_connection = Connection{};
        return;
    }
    if (line == QLatin1String("disconnected")) {
        m_cut += m_running ? 1 : 0;
        m_running.reset();
        m_connection.reset();
        return;
    }
    if (m_connection && !m_connection->configuredAtMs && line.startsWith(QLatin1String("ack engine-configuration "))) {
        m_connection->configuredAtMs = arrivedMs;
        // The registration came ahead of the answer, so its delay counts as 0.
        if (m_connection->askedEarly)
            m_connection->askedAfterMs = 0;
        return;
    }
    const QRegularExpressionMatch match = copyLine.match(line);
    if (!match.hasMatch())
        return;
    const QString what = match.captured(1);
    const QString client = match.captured(2);
    if (what == QLatin1String("registered")) {
        // Only the first registration of a connection is timed: configured at 5000 and registered
        // at 5200 gives 200.
        if (m_connection && !m_connection->askedAfterMs) {
            if (m_connection->configuredAtMs)
                m_connection->askedAfterMs = arrivedMs - *m_connection->configuredAtMs;
            else
                m_connection->askedEarly = true;
        }
        // A new registration leaves the copy before it unfinished.
        m_abandoned += m_running ? 1 : 0;
        m_running = Copy{client, index};
        return;
    }
    // Another client's lines must not change the running copy.
    if (!m_running || m_running->client != client)
        return;
    if (what.startsWith(QLatin1String("historic-held"))) {
        m_running->held = true;
    } else if (what == QLatin1String("released")) {
        m_running->held = false;
    } else if (what == QLatin1String("historic-done")) {
        m_running->sent = true;
    } else {
        // A de-registration completes the copy only after its historic-done line.
        if (m_running->sent) {
            ++m_complete;
            m_newestCompleteFrom = m_running->registeredAt;
        } else {
            ++m_abandoned;
        }
        m_running.reset();
    }
}

qint64 ControllerCopies::connectionAskedAfterMs() const
{
    if (!connectionConfigured())
        return 0;
    // Without a registration yet, this is the time waited so far; the arrival times must be on
    // QDeadlineTimer's clock.
    return m_connection->askedAfterMs.value_or(QDeadlineTimer::current().deadline() - *m_connection->configuredAtMs);
}
