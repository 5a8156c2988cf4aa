#pragma once

#include "link/RegistrationAnswers.h"
#include "link/packets/SC_EventLogAckPacket.h"
#include "link/packets/SC_EventLogDataPacket.h"

#include <QObject>

#include <deque>
#include <optional>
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
// first. Nor does the link wait for them: once a slice has handed on a few
// packets, it ends when the link has handed over a read, so that the reads
// ahead of a fire (a flood of live events, or more historic data) go
// through at the pace the link brings them, not one read a slice. Historic
// packets only fill the log, and the log keeps them in the order they came,
// as it keeps the live events in theirs. A slice's acknowledgements leave
// in one write.
//
// An acknowledgement the controller sends after historic data (the end of
// the transfer) reaches the listeners after that data, never before it;
// the event-log client decides then whether a registration's answer is
// taken.
class HistoricalDataReceivedEmitter final : public QObject
{
    Q_OBJECT

public:
    // Packets handed on in one turn of the event loop at most.
    static constexpr int SliceSize = 64;
    // Handed on before a slice gives way to a read, so that the copy goes
    // on however busy the link is.
    static constexpr int LeastSlice = 8;

    explicit HistoricalDataReceivedEmitter(sc_LkEventLog *owner);

    void postHistoricalData(const SC_ELConstDataPacketPtr &data);
    // Hands the acknowledgement back to the event-log client now, or after
    // the historic data still waiting; 'answered' is the registration it
    // answers, if any.
    void passAck(const SC_ELConstAckPacketPtr &ack, std::optional<RegistrationAnswers::Registration> answered);

protected:
    bool event(QEvent *event) override;

private:
    struct Ack
    {
        SC_ELConstAckPacketPtr packet;
        std::optional<RegistrationAnswers::Registration> answered;
    };
    using Waiting = std::variant<SC_ELConstDataPacketPtr, Ack>;

    void wait(Waiting packet);
    void postSlice();
    void handOn(const Waiting &waiting);
    bool givesWay(int handed) const;

    sc_LkEventLog *m_owner;
    std::deque<Waiting> m_waiting;
    bool m_slicePosted = false;
};

} // namespace EventLog
} // namespace LkSpeak
