#pragma once

#include "WaitUntil.h"

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringList>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// The host-services stand-in playing the engine's panel front. It must own
// the front panel's name before the engine starts, so it is started before
// the engine's application object exists, without Qt. It ends with the test
// however the test ends, so that it never outlives it holding the test's
// output open.
class HostChild final
{
public:
    static constexpr int StopTimeoutMs = 5000;

    bool start(const QString &program, quint16 enginePort)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return false;
        const std::string path = program.toStdString();
        const std::string option = "--frontpanel=" + std::to_string(enginePort);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::execl(path.c_str(), path.c_str(), option.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_input = toChild[1];
        m_output = fromChild[0];
        ::fcntl(m_output, F_SETFL, O_NONBLOCK);
        for (int i = 0; i < 300 && !lines().contains(QStringLiteral("ready")); ++i) {
            pollfd ready{m_output, POLLIN, 0};
            ::poll(&ready, 1, 100);
        }
        return lines().contains(QStringLiteral("ready"));
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        command(QStringLiteral("quit"));
        ::close(m_input);
        // One that does not end when asked is ended, not waited for; the
        // application object may be gone already, so no event loop runs.
        bool ended = false;
        for (int waited = 0; !ended && waited < StopTimeoutMs; waited += 10) {
            ended = ::waitpid(m_pid, nullptr, WNOHANG) == m_pid;
            if (!ended)
                ::usleep(10000);
        }
        if (!ended) {
            qWarning() << "HostChild: the host services did not end within" << StopTimeoutMs << "ms; killed";
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_output);
        m_pid = -1;
    }

    void command(const QString &line)
    {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (::write(m_input, bytes.constData(), size_t(bytes.size())) != bytes.size())
            qWarning() << "HostChild: command not written:" << line;
    }

    QStringList lines()
    {
        char chunk[4096];
        ssize_t got = 0;
        while ((got = ::read(m_output, chunk, sizeof chunk)) > 0)
            m_pending.append(chunk, int(got));
        for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            m_lines << QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
        return m_lines;
    }

    bool saw(const QString &start)
    {
        return waitUntil([this, &start] {
            for (const QString &line : lines()) {
                if (line.startsWith(start))
                    return true;
            }
            return false;
        });
    }

    void clear()
    {
        lines();
        m_lines.clear();
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    QByteArray m_pending;
    QStringList m_lines;
};
