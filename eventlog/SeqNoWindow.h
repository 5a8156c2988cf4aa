#pragma once

#include "eventlog/EventData.h"

#include <QVector>

namespace EventLog {

// The sequence numbers the event lists show: from the last accepted fire
// reset or the oldest event kept (the oldest bound) up to the newest live
// event (the latest bound). It spans about as many numbers as the table
// keeps rows, and has wrapped when the oldest bound is above the latest.
// Every operation reports each bound it sets, in order, so the owner can
// tell its listeners once the change is stored.
class SeqNoWindow final
{
public:
    // How many sequence numbers the window spans at most.
    static constexpr int Span = 10000;

    enum class Bound { Oldest, Latest };
    struct Change
    {
        Bound bound;
        SeqNum_t value;
        bool operator==(const Change &other) const { return bound == other.bound && value == other.value; }
    };
    using Changes = QVector<Change>;

    SeqNoWindow() = default;
    SeqNoWindow(SeqNum_t oldest, SeqNum_t latest)
        : m_oldest(oldest)
        , m_latest(latest)
    {
    }

    SeqNum_t oldest() const { return m_oldest; }
    SeqNum_t latest() const { return m_latest; }
    bool isWrapped() const { return m_oldest > m_latest; }
    // Whether the bounds read other than 0/0: not before the first event,
    // after a refused fire reset cleared them, or while the event numbered 0
    // alone opened the window.
    bool isOpen() const { return m_oldest != 0 || m_latest != 0; }
    // Whether seqNo lies from the oldest bound to the latest, through the
    // wrap; never while nothing has opened the window.
    bool contains(SeqNum_t seqNo) const
    {
        return isOpen() && SeqNum_t(seqNo - m_oldest) <= SeqNum_t(m_latest - m_oldest);
    }
    // Whether a fetched event numbered seqNo lies beyond the window: after
    // the latest bound and no further than the newest number of the
    // controller's log, or any event while nothing has opened it. The
    // numbers past the controller's newest are its oldest events, from
    // before the wrap.
    bool isBeyond(SeqNum_t seqNo, SeqNum_t controllerNewest) const;
    // The newest number there is: the controller's newest, or the latest
    // bound when live events have come since the controller's log was sent.
    SeqNum_t newestWith(SeqNum_t controllerNewest) const;

    // Takes in a live event's number.
    void advance(SeqNum_t seqNo, Changes &changes);
    // Takes in the number of an event known to be newer than the latest
    // bound, whatever the numbers say: the next one of a copy of the
    // controller's log, which comes in the controller's order.
    void advanceInOrder(SeqNum_t seqNo, Changes &changes);
    // An accepted fire reset: the window restarts at its number.
    void restartAt(SeqNum_t seqNo, Changes &changes);
    // A fire reset found behind the latest bound: the window starts at it
    // and keeps the events after it.
    void startAt(SeqNum_t seqNo, Changes &changes);
    // A refused fire reset: the next live event opens a fresh window.
    void clear(Changes &changes);

private:
    void setOldest(SeqNum_t value, Changes &changes);
    void setLatest(SeqNum_t value, Changes &changes);
    bool isNewerThanLatest(SeqNum_t seqNo) const;
    // How far the controller's newest number lies past the latest bound; 0
    // when the latest bound is as new or newer.
    int reachOf(SeqNum_t controllerNewest) const;

    SeqNum_t m_oldest = 0;
    SeqNum_t m_latest = 0;
};

} // namespace EventLog
