#pragma once

#include "link/packets/SC_EventLogAckPacket.h"
#include "link/packets/SC_EventLogDataPacket.h"

#include <QObject>

#include <deque>
#include <variant>

class sc_LkEventLog;

namespace LkSpeak {
namespace EventLog {

// Hands historic data to the event-log client's listeners from the event
// loop, after the packet's own handling has returned, in the order the
// packets came. A re-fetch of the controller's log brings tens of thousands
// of packets at once, and each one stored costs the screen thread: they wait
// here and go on in slices, one slice a turn of the event loop, so that
// whatever the engine must do meanwhile waits for one slice at most. A fire
// waits for none: once the link has a high-priority status on its way, the
// slice ends before the next packet and the fire's packets are handled
// first. They only fill the log, and the log keeps them in the order they
// came, as it keeps the live events in theirs.
//
// An acknowledgement the controller sends after historic data (the end of
// the transfer) reaches the listeners after that data, never before it.
class HistoricalDataReceivedEmitter final : public QObject
{
    Q_OBJECT

public:
    // Packets handed on in one turn of the event loop at most.
    static constexpr int SliceSize = 64;

    explicit HistoricalDataReceivedEmitter(sc_LkEventLog *owner);

    void postHistoricalData(const SC_ELConstDataPacketPtr &data);
    // Emits ackReceived now, or after the historic data still waiting.
    void passAck(const SC_ELConstAckPacketPtr &ack);

protected:
    bool event(QEvent *event) override;

private:
    using Waiting = std::variant<SC_ELConstDataPacketPtr, SC_ELConstAckPacketPtr>;

    void postSlice();
    void handOn(const Waiting &packet);

    sc_LkEventLog *m_owner;
    std::deque<Waiting> m_waiting;
    bool m_slicePosted = false;
};

} // namespace EventLog
} // namespace LkSpeak
