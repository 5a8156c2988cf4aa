#pragma once

#include <QString>
#include <QtGlobal>

// The port an engine listens on, as its link's log names it. Tests start
// engines on port 0, so the system chooses a port nobody holds and no other
// test can take it between its choice and the engine's listening.
namespace ListeningPort {

// The last port "text" (an engine's log) says it listens on; 0 when none.
quint16 fromLog(const QString &text);

// Notes the port of the engine link in this process while it lives; the
// messages still reach the handler before it. One at a time, made after
// the test library has taken the messages over (inside a test function),
// or before any test runs.
class Watch final
{
public:
    Watch();
    ~Watch();
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    // 0 until the link listens. Safe from any thread.
    quint16 port() const;
};

} // namespace ListeningPort
