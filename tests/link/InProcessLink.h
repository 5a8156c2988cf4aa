#pragma once

#include "PanelSimProcess.h"
#include "link/SC_EthernetLinkLayerFactory.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

class FakeClock;

// The engine's link and protocol client in the test's own process, on a
// loopback port, with the controller emulator at the other end. Every link
// and client time-out runs timeScale times faster. The engine lives on this
// thread, so waiting for the emulator keeps the event loop turning.
class InProcessLink final
{
public:
    static constexpr int WaitMs = 30000;

    // The engine's timers run timeScale times faster, except the link's
    // heartbeat supervision, which runs supervisionScale times faster: a
    // tenth of it is shorter than the pauses a loaded machine gives the
    // screen thread, so only a test of the supervision itself speeds it up.
    explicit InProcessLink(int timeScale, int heartbeatMs = 300, int supervisionScale = 1);
    ~InProcessLink();
    InProcessLink(const InProcessLink &) = delete;
    InProcessLink &operator=(const InProcessLink &) = delete;

    // Before start(): the link layer's own timers (the heartbeat
    // supervision among them) run on this clock instead, advanced by
    // advanceLinkClock().
    void setLinkClock(FakeClock *clock) { m_linkClock = clock; }
    // Before start(): every other engine timer (the historic
    // synchronisation's delays among them) runs on this clock instead of
    // the scaled one, so a test says when each comes due.
    void setEngineClock(FakeClock *clock) { m_engineClock = clock; }
    void advanceLinkClock(qint64 milliseconds);

    // Starts the link and the emulator; true once the link is up and the
    // engine has taken the connection's configuration.
    bool start();

    void command(const QString &line);
    // "connect": true once the engine has taken the connection's
    // configuration.
    bool reconnect();
    // The index of the first line from 'from' on that starts with the text;
    // -1 after the wait, with the emulator's last lines in the log.
    int waitForLine(const QString &start, int from = 0, int timeoutMs = WaitMs);
    // The same for work that takes what a busy machine gives it: the wait
    // goes on while 'progress' keeps rising from one wait to the next.
    int waitForLineWhileProgressing(const QString &start, int from, const std::function<int()> &progress);
    // The same while this thread, the engine's screen thread, handles
    // nothing: a stalled screen thread.
    int waitForLineStalled(const QString &start, int from, int timeoutMs);
    bool said(const QString &start, int from = 0) { return waitForLine(start, from) >= 0; }
    int lineCount() const;
    QStringList lines() const;
    int count(const QString &start) const;

private:
    // The controller has answered the configuration's request, typed after
    // line 'from', to synchronise acknowledgements again.
    bool configured(int from);

    QTemporaryDir m_directory;
    QString m_previousDirectory;
    int m_heartbeatMs;
    FakeClock *m_linkClock = nullptr;
    FakeClock *m_engineClock = nullptr;
    QThread m_linkThread;
    SC_EthernetLinkLayerFactory m_link;
    std::unique_ptr<PanelSimProcess> m_controller;
};
