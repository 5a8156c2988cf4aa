#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

class LogGrowth;

// Whether a line piped into the demo's terminal has been answered and what
// it set going has settled, so that the next line may run: the controller
// emulator has answered the mark written behind what was passed on to it
// (it runs its lines in order, and its waits, expectations and tries to
// connect hold the mark too), and then neither program's log has grown for
// a second. A line whose effects go on (a flood, a long synchronisation)
// holds the next for ten seconds at the most; an emulator's "expect" holds
// it for longer.
class LineSettling final : public QObject
{
    Q_OBJECT

public:
    static constexpr int QuietMs = 1000;
    static constexpr int LongestQuietWaitMs = 10000;

    // The emulator answers marks in its log; the logs' growth tells that
    // the programs are still at work.
    LineSettling(const QString &controllerLog, const LogGrowth &logs, QObject *parent = nullptr);

    // Starts waiting for the mark's answer (none: the quiet alone); the
    // mark goes to the emulator after this call, so that its answer cannot
    // come before the log is read from here on.
    void await(const QString &mark);
    bool isWaiting() const { return m_waiting; }

signals:
    void settled();

private:
    void logsGrew();
    // Reads the emulator's log on from where it was read last; whether a
    // whole line of it answers the mark.
    bool markAnswered();
    void awaitQuiet();
    void end();

    QString m_controllerLog;
    QByteArray m_answer;
    qint64 m_readTo = 0;
    QByteArray m_partLine;
    // The line being read is longer than an answer, or began before the
    // reading did.
    bool m_longLine = false;
    bool m_waiting = false;
    QTimer m_quiet;
    QTimer m_longest;
};
