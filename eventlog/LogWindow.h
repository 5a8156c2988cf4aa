#pragma once

#include "eventlog/EventData.h"
#include "eventlog/FireZoneMarks.h"
#include "eventlog/SeqNoRange.h"

#include <QVector>

#include <deque>
#include <optional>
#include <vector>

namespace EventLog {

// What the window needs to know of an event: which one it is, and whether
// it is a fire or a fire reset of this panel.
struct WindowEvent
{
    enum class Kind : quint8 { Other, Fire, Reset };

    SeqNum_t seqNo = 0;
    Kind kind = Kind::Other;
    quint8 node = 0;
    quint8 zone = 0;
    quint16 eventCode = 0;
    quint32 packedKey = 0;
    quint32 timeAndDate = 0;

    // Two events under one number are told apart by what and when.
    bool isSameEvent(const WindowEvent &other) const
    {
        return seqNo == other.seqNo && packedKey == other.packedKey && eventCode == other.eventCode
               && timeAndDate == other.timeAndDate;
    }
};

// The events the lists show: those after the last fire reset of this panel,
// at most Span of them, worked out from the events in the controller's own
// order, never from their numbers. A live event is the controller's newest,
// whatever its number. A copy of the controller's log comes oldest first,
// each event newer than those before it; once complete, it settles the
// window: the copy, then the live events that came since it was asked for,
// decide where the last reset lies and which fires follow it. Until the
// first complete copy, only live events are in the window: a fetched fire
// may be one that a later reset of the copy ended.
//
// The window is a run of sequence numbers for the lists' queries: from the
// reset (not included) or the oldest event kept, to the newest.
class LogWindow final
{
public:
    static constexpr int Span = 10000;

    enum class Bound { Oldest, Latest };
    struct Change
    {
        Bound bound;
        SeqNum_t value;
        bool operator==(const Change &other) const { return bound == other.bound && value == other.value; }
    };
    // Each bound set, in order, so that the owner can tell its listeners.
    using Changes = QVector<Change>;

    // False for an event the window holds already: sent again, it is no
    // newer than it was.
    bool takeLive(const WindowEvent &event, Changes &changes);

    // A new copy replaces one that runs.
    void beginCopy();
    bool isCopying() const { return m_copy.has_value(); }
    // The copy's next event, in the controller's order.
    void takeCopied(const WindowEvent &event);
    // A complete copy settles the window (true); a cut one is dropped: the
    // next complete copy brings it all again.
    bool endCopy(bool complete, Changes &changes);

    bool isOpen() const { return m_run.start || !m_run.events.empty(); }
    // Whether a complete copy has told where the last reset lies.
    bool isSettled() const { return m_settled; }
    SeqNum_t oldest() const;
    SeqNum_t latest() const;
    // The reset the window starts at, if it starts at one.
    const std::optional<WindowEvent> &startReset() const { return m_run.start; }
    // The window's numbers; none while nothing opened it.
    SeqNoRange range() const;
    // The window's fires, oldest first.
    QVector<WindowEvent> fires() const;
    // The numbers of the window's events, its reset among them: of the
    // window's numbers, the others are no events of the window.
    std::vector<SeqNum_t> numbers() const;
    const FireZoneMarks &fireZones() const { return m_fireZones; }

private:
    // Events in the controller's order since the last reset among them.
    struct Run
    {
        std::optional<WindowEvent> start;
        std::deque<WindowEvent> events;

        void take(const WindowEvent &event);
        bool holds(const WindowEvent &event) const;
    };

    // Edits the window's run and tells which bounds moved; a new reset
    // forgets the zones in fire.
    template <typename Edit> void change(Edit edit, Changes &changes);

    struct Copy
    {
        Run copied;
        // The live events since the copy was asked for: newer than all of
        // it, but for those it brings itself.
        Run liveSince;
    };

    Run m_run;
    bool m_settled = false;
    std::optional<Copy> m_copy;
    FireZoneMarks m_fireZones;
};

} // namespace EventLog
