#pragma once

#include "eventlog/EventData.h"
#include "eventlog/FireZoneMarks.h"
#include "eventlog/FromBehindChains.h"
#include "eventlog/WindowEvent.h"

#include <QSet>
#include <QVector>

#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace EventLog {

// The events the screens list: those after the last fire reset of this
// panel, in the controller's own order, never by their numbers: a window
// that spans a link gap is no run of numbers. It keeps at most Span events
// besides its fires, which stand until the next reset.
//
// A live event is the controller's newest unless sent again (see Arrival).
// A complete copy of the controller's log (oldest first), then the live
// events since it was asked for, settle where the last reset lies and which
// fires follow it. Before the first, only live events are in the window: a
// fetched fire may be one a later reset of the copy ended.
//
// A fire stands while the window holds one or the controller's fire status,
// told on this connection since the window's reset, says so. On a
// connection that missed events, a status of no fire before any live fire
// or settled copy ends this panel's fires held from before it, until a copy
// settles the window: only this panel's reset ends them at the controller.
// It says nothing of other panels' fires: their own resets end them at the
// controller but not here, and after this panel's reset the controller
// reports those still standing again. They are kept until the copy says.
class LogWindow final
{
public:
    static constexpr int Span = 10000;
    using EventSet = std::unordered_set<WindowEvent, WindowEvent::Hash>;

    enum class Bound { Oldest, Latest };
    struct Change
    {
        Bound bound;
        SeqNum_t value;
    };
    // Each bound set, in order, so that the owner can tell its listeners.
    using Changes = QVector<Change>;

    // A Repeat is an event the controller sent (live, on any connection, or
    // in a complete copy), the newest under its number among its newest, or
    // one the last settled copy brought laps before another under its
    // number, or one a copy that runs or waits to settle brought further
    // back than the position sent with it says. One sent FromBehind events
    // after it in the controller's log (sent again, or late) waits for every
    // one of them, or for a copy.
    enum class Arrival { New, Repeat, FromBehind };
    // The window alone says what a live event is, the events stored for a
    // commit still to come among those it knows.
    Arrival arrivalOf(const WindowEvent &event) const;
    // The first new live event of a connection while the engine lacks
    // events only a copy brings: since it started, or since a live event
    // that did not follow the newest it had showed a link gap.
    bool followsAGap(const WindowEvent &event) const;
    void holdFromBehind(const WindowEvent &event);
    // The events held from behind, once the window holds every event after
    // them, take their place before those (true); those that do not yet wait
    // on. A complete copy places them all.
    bool placeFromBehind(Changes &changes);
    // A new live event is stored (true as noteControllerFire when it showed
    // a gap); one whose commit was refused is new when sent again.
    bool noteStored(const WindowEvent &event);
    void noteRefused(const WindowEvent &event);
    void takeLive(const WindowEvent &event, Changes &changes);
    // A repeat during a copy: the copy brings its twin; one it lacks is
    // taken once in its place among the live events since it was asked for.
    void takeRepeat(const WindowEvent &event) { takeSinceCopyAsked(event); }
    // The link was lost or the engine started: the controller's status is
    // no longer so, and it may send again what it sent.
    void startConnection();
    // The engine's log was cleared: what the controller sends again is
    // stored again.
    void forgetSentEvents()
    {
        m_sent.clear();
        m_sentLapsBefore.clear();
        m_fromBehind.clear();
    }

    // A new copy replaces one that runs.
    void beginCopy();
    void takeCopied(const WindowEvent &event);
    // A cut copy is dropped; a complete one waits to be taken (the log
    // stores it first), in place of one that waited, while a new one runs.
    void endCopy(bool complete);
    // The complete copy settles the window (true), or is dropped.
    bool takeCompleteCopy(Changes &changes);
    void dropCompleteCopy() { m_complete.reset(); }
    // The fires since the last reset the complete copy brought, and that
    // reset while the window it brought starts at one; the fires the window
    // would list were it taken now.
    QVector<WindowEvent> copiedFires() const { return m_complete ? m_complete->copied.fires : QVector<WindowEvent>(); }
    std::optional<WindowEvent> copiedStart() const { return m_complete ? m_complete->copied.start : std::nullopt; }
    // The live events since the complete copy was asked for that it lacks,
    // which the window it settles takes: whether a reset among them ended
    // the copy's fires; their fires, listed after the copy's own
    // (copiedFires()) or alone (a copy of many fires is not copied for
    // them); and their numbers, whose rows the log keeps, those of events
    // taken as sent again among them.
    struct LiveSince
    {
        bool copiedEnded = false;
        QVector<WindowEvent> fires;
        QSet<SeqNum_t> numbers;
    };
    LiveSince liveSinceACopyLacks() const;

    bool isOpen() const { return m_run.isOpen(); }
    SeqNum_t oldest() const { return m_run.oldest(); }
    SeqNum_t latest() const { return m_run.latest(); }
    const std::optional<WindowEvent> &startReset() const { return m_run.start; }
    // The window's fires, oldest first.
    QVector<WindowEvent> fires() const;
    bool hasFire() const { return m_run.fires.size() > int(m_denied.size()); }
    // The status told on this connection ended fires of this panel the
    // window holds.
    bool deniesFires() const { return !m_denied.empty(); }
    // The numbers of the window's events, its reset among them.
    std::vector<SeqNum_t> numbers() const;
    // Whether the window holds an event under every number from its oldest
    // up to, not including, 'seqNo'.
    bool holdsEveryEventBefore(SeqNum_t seqNo) const;
    const FireZoneMarks &fireZones() const { return m_fireZones; }

    // True when the status ended the fires held from before a link gap that
    // missed events.
    bool noteControllerFire(bool fire);
    bool isFireStanding() const { return m_controllerFire.value_or(false) || hasFire(); }

private:
    bool dropLapBack(Changes &changes);
    bool denyEndedFires();
    bool followsTheNewest(const WindowEvent &event) const;
    int newerThan(const WindowEvent &event) const;
    // Events in the controller's order since the last reset among them.
    struct Run
    {
        std::optional<WindowEvent> start;
        std::deque<WindowEvent> events;
        // Every fire since the run's start, oldest first, with how many events
        // the run had taken when it came: those older than the span stand all
        // the same. Kept apart, the screens read them without a pass over it.
        QVector<WindowEvent> fires;
        std::vector<quint64> firesTaken;
        // The events taken since the run's start.
        quint64 taken = 0;
        int firesOfThisPanel = 0;

        void take(const WindowEvent &event);
        void takeBefore(std::vector<WindowEvent> chain, int newer);
        void dropNewest(int newer);
        bool isOpen() const { return start || !events.empty(); }
        SeqNum_t oldest() const;
        SeqNum_t latest() const;
        // How many of the fires are older than the span's events.
        int earlierFireCount() const;
        // The reset, the fires older than the span, then the span's events,
        // in order.
        template <typename Take> void forEachEvent(Take take) const;
    };

    // Edits the window's run and tells which bounds moved; a new reset
    // forgets the zones in fire.
    template <typename Edit> void change(Edit edit, Changes &changes);
    void noteFireZones();
    void takeSinceCopyAsked(const WindowEvent &event);

    struct Copy
    {
        Run copied;
        // Under each number, the newest event the copy brought and its
        // place in the copy, counted from 1 (0: none yet); and, once the
        // copy is longer than the numbers, those it brought laps before,
        // each before another under its number.
        std::vector<std::pair<WindowEvent, quint64>> byNumber;
        EventSet lapsBefore;
        quint64 copiedCount = 0;
        // The live events since the copy was asked for, sent again or not,
        // in their order: newer than all of it, but for those it brings.
        std::vector<WindowEvent> liveSince;
        // The connection it was asked for on: one asked for before the
        // link's newest gap holds nothing of what that gap missed.
        quint64 connection = 0;

        bool brought(const WindowEvent &event) const;
        // Whether what the copy brought so far puts the event further back
        // in the controller's log than the position sent with it says.
        bool liesFurtherBack(const WindowEvent &event) const;
        // Whether the event is the newest the copy brought under its number,
        // with fewer than 'newest' events after it.
        bool amongNewest(const WindowEvent &event, quint64 newest) const;
    };
    // The copy's events, then the live events since it was asked for that
    // it did not bring.
    Run settledBy(const Copy &copy, Run settled) const;
    // Forgets the events sent that the complete copy holds no longer among
    // its newest, but for those that came live since it was asked for.
    void forgetSentBehind(const Copy &copy);

    Run m_run;
    std::optional<Copy> m_copy;
    std::optional<Copy> m_complete;
    FromBehindChains m_fromBehind;
    FireZoneMarks m_fireZones;
    // The newest event under each number the controller sent, and when it
    // came, counted in new live events.
    void noteSent(const WindowEvent &event, quint64 came) { m_sent[event.seqNo] = {event, came}; }
    bool sent(SeqNum_t seqNo, const WindowEvent *same) const;
    std::unordered_map<SeqNum_t, std::pair<WindowEvent, quint64>> m_sent;
    // A resend longer than a lap sends these as if right behind the
    // controller's newest, one as that newest: the positions it sends wrap
    // with the numbers.
    EventSet m_sentLapsBefore;
    // Only new live events move the controller's numbers on: events sent
    // again and placed behind them do not.
    quint64 m_newLiveEvents = 0;
    // A new live event stored, or events sent again placed, since the
    // connection began.
    bool m_storedOnConnection = false;
    quint64 m_connection = 0;
    std::optional<SeqNum_t> m_newest;
    std::optional<bool> m_controllerFire;
    // A live fire since the connection began, or a settled copy it asked
    // for.
    bool m_firesConfirmed = false;
    // This panel's fires, held from before a link gap, that the new
    // connection's fire status ended, until a reset or a settled copy, in
    // their order among the run's: events placed from behind may go before
    // or between them.
    std::vector<WindowEvent> m_denied;
    bool m_missedEvents = true;
    // The connection's first new live event did not follow the newest
    // event the window had when it began.
    bool m_gapAtConnection = false;
};

} // namespace EventLog
