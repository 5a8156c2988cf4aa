#pragma once

#include "eventlog/EventData.h"
#include "eventlog/FireZoneMarks.h"

#include <QVector>

#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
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
    // How many events followed it in the controller's log when the
    // controller sent it; -1 when the record does not say.
    int eventsAfterInLog = -1;

    // Two events under one number are told apart by what and when.
    bool isSameEvent(const WindowEvent &other) const
    {
        return seqNo == other.seqNo && packedKey == other.packedKey && eventCode == other.eventCode
               && timeAndDate == other.timeAndDate;
    }

    // For the sets and maps that hold events by what they are.
    struct Same
    {
        bool operator()(const WindowEvent &a, const WindowEvent &b) const { return a.isSameEvent(b); }
    };
    struct Hash
    {
        size_t operator()(const WindowEvent &event) const
        {
            return std::hash<quint64>()(quint64(event.seqNo) << 48 ^ quint64(event.eventCode) << 32 ^ event.timeAndDate
                                        ^ quint64(event.packedKey) << 16);
        }
    };
};

// The events the screens list: those after the last fire reset of this
// panel, worked out from the events in the controller's own order, never
// from their numbers: a window that spans a link gap is no run of numbers.
// It keeps at most Span events besides its fires, which stand until the
// next reset however many events follow them.
//
// A live event is the controller's newest, whatever its number, unless it
// is one the controller sends again: those are the events it sent on this
// connection. A copy of the controller's log comes oldest first, each event
// newer than those before it; once complete, it settles the window: the
// copy, then the live events that came since it was asked for, decide where
// the last reset lies and which fires follow it. Until the first complete
// copy, only live events are in the window: a fetched fire may be one that
// a later reset of the copy ended.
//
// The window also answers whether a fire stands: while it holds a fire, or
// while the controller's fire status, told on this connection since the
// window's reset, says so.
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

    // An event the controller sends again: one it sent on this connection
    // (live, or in a copy complete since), the newest under its number, and
    // one of its newest: the same event a lap on is another. It is no newer
    // than it was.
    bool isRepeat(const WindowEvent &event) const;
    // An event the controller sends again from behind one this connection
    // carried, which the engine missed (started again, or after a link gap):
    // it is older than what the window holds, and only a copy of the log
    // can put it in its place.
    bool isSentFromBehind(const WindowEvent &event) const;
    // The connection's first live event is one the window holds: the
    // controller sends again what the lost link did not acknowledge, or the
    // same event comes a lap on (its number, point, code and time all come
    // round). Only a copy of the log tells which.
    bool opensConnectionWithHeldEvent(const WindowEvent &event) const;
    // False for a repeat or an event sent from behind, which change nothing.
    bool takeLive(const WindowEvent &event, Changes &changes);
    // The link was lost or the engine started: the events of the last
    // connection are never sent again.
    void startConnection();
    // The engine's log was cleared: what the controller sends again is
    // stored again.
    void forgetSentEvents() { m_knownOnThisConnection.clear(); }

    // A new copy replaces one that runs.
    void beginCopy();
    // The copy's next event, in the controller's order.
    void takeCopied(const WindowEvent &event);
    // The fires since the last reset the copy has brought so far.
    QVector<WindowEvent> copiedFires() const;
    // A complete copy settles the window (true); a cut one is dropped: the
    // next complete copy brings it all again.
    bool endCopy(bool complete, Changes &changes);

    bool isOpen() const { return m_run.start || !m_run.events.empty(); }
    SeqNum_t oldest() const;
    SeqNum_t latest() const;
    // The reset the window starts at, if it starts at one.
    const std::optional<WindowEvent> &startReset() const { return m_run.start; }
    // The window's fires, oldest first.
    QVector<WindowEvent> fires() const { return m_run.fires; }
    bool hasFire() const { return !m_run.fires.isEmpty(); }
    // The numbers of the window's events, its reset among them.
    std::vector<SeqNum_t> numbers() const;
    // Whether the window holds an event under every number from its oldest
    // up to, not including, 'seqNo'.
    bool holdsEveryEventBefore(SeqNum_t seqNo) const;
    const FireZoneMarks &fireZones() const { return m_fireZones; }

    void noteControllerFire(bool fire) { m_controllerSaysFire = fire; }
    bool isFireStanding() const { return hasFire() || m_controllerSaysFire; }

private:
    // Events in the controller's order since the last reset among them.
    struct Run
    {
        std::optional<WindowEvent> start;
        // The reset the run began at, kept past the span: taken again, the
        // run restarts as it did.
        std::optional<WindowEvent> lastReset;
        std::deque<WindowEvent> events;
        // Every fire since the run's start, oldest first, each with how many
        // events the run had taken when it came: those older than the span's
        // events stand all the same. Kept apart, the screens read them
        // without a pass over the span.
        QVector<WindowEvent> fires;
        std::vector<quint64> firesTaken;
        // The events taken since the run's start.
        quint64 taken = 0;

        void take(const WindowEvent &event);
        // How many of the fires are older than the span's events.
        int earlierFireCount() const;
        // The fires older than the span, then the span's events, in order.
        template <typename Take> void forEachEvent(Take take) const;
        // The run's newest 'count' events, its earlier fires among them.
        template <typename Take> void forNewest(quint64 count, Take take) const;
    };

    // Edits the window's run and tells which bounds moved; a new reset
    // forgets the zones in fire.
    template <typename Edit> void change(Edit edit, Changes &changes);

    struct Copy
    {
        Run copied;
        // The live events since the copy was asked for: newer than all of
        // it, but for those it brings itself, which are its newest.
        Run liveSince;
        int liveCount = 0;
    };

    Run m_run;
    std::optional<Copy> m_copy;
    FireZoneMarks m_fireZones;
    // The newest event under each number the controller sent on this
    // connection, and when it came, counted in live events.
    struct Known
    {
        WindowEvent event;
        quint64 came;
    };
    void know(const WindowEvent &event);
    bool carried(SeqNum_t seqNo, const WindowEvent *same) const;
    std::unordered_map<SeqNum_t, Known> m_knownOnThisConnection;
    quint64 m_liveTaken = 0;
    quint64 m_liveTakenAtConnection = 0;
    bool m_controllerSaysFire = false;
};

} // namespace EventLog
