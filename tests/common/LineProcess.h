#pragma once

#include "ChildProcess.h"

#include <QStringList>
#include <QVector>

// A program of this build run as a child process that reports one event per
// line on its standard output, and takes commands on its standard input.
class LineProcess final : public QObject
{
    Q_OBJECT

public:
    LineProcess();
    ~LineProcess() override;

    // Starts a program by its path below the build directory.
    bool start(const QString &program, const QStringList &arguments = {});
    bool isRunning() const { return m_process.state() == QProcess::Running; }

    QStringList lines() const { return m_lines; }
    // When each line of lines() arrived, in milliseconds of the monotonic
    // clock (QDeadlineTimer::current()): a test busy elsewhere times what
    // the program said by when it said it, not by when the test looked.
    QVector<qint64> arrivals() const { return m_arrivals; }
    void clear()
    {
        m_lines.clear();
        m_arrivals.clear();
    }
    int count(const QString &start) const;
    // Waits until a line that starts with the text has arrived at or after
    // index 'from'; its index in lines(), or -1 after the time-out.
    int waitForLine(const QString &start, int from = 0, int timeoutMs = 30000);
    // The same for the first line that starts with any of the texts.
    int waitForAnyLine(const QStringList &starts, int from, int timeoutMs);

    void write(const QString &line);
    // Sends "quit" and waits for the end; kills it when it does not end.
    void stop();

signals:
    // It ended without stop(): how ("exit code 1", "crashed").
    void ended(const QString &cause);

private:
    void readLines();
    int indexOf(const QStringList &starts, int from) const;

    ChildProcess m_process;
    QStringList m_lines;
    QVector<qint64> m_arrivals;
    QByteArray m_pending;
    bool m_stopping = false;
};
