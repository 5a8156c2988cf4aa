#include "eventlog/LogWindow.h"

#include "eventlog/SeqNoSet.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace EventLog {

void LogWindow::Run::take(const WindowEvent &event)
{
    if (event.kind == WindowEvent::Kind::Reset) {
        *this = Run{event, {}, {}, {}, 1, 0};
        return;
    }
    events.push_back(event);
    ++taken;
    if (event.kind == WindowEvent::Kind::Fire) {
        fires.append(event);
        firesTaken.push_back(taken);
        firesOfThisPanel += event.ofThisPanel ? 1 : 0;
    }
    // Past the span the window starts at the oldest event it keeps; a fire
    // stands until a reset, however many events follow it.
    if (int(events.size()) > Span) {
        events.pop_front();
        start.reset();
    }
}

// The run's 'newer' newest events go after the chain, all taken again.
void LogWindow::Run::takeBefore(std::vector<WindowEvent> chain, int newer)
{
    chain.insert(chain.end(), events.end() - newer, events.end());
    dropNewest(newer);
    for (const WindowEvent &event : chain)
        take(event);
}

void LogWindow::Run::dropNewest(int newer)
{
    events.erase(events.end() - newer, events.end());
    taken -= quint64(newer);
    for (; !firesTaken.empty() && firesTaken.back() > taken; firesTaken.pop_back()) {
        firesOfThisPanel -= fires.constLast().ofThisPanel ? 1 : 0;
        fires.removeLast();
    }
}

int LogWindow::Run::earlierFireCount() const
{
    return int(std::upper_bound(firesTaken.cbegin(), firesTaken.cend(), taken - events.size()) - firesTaken.cbegin());
}

template <typename Take> void LogWindow::Run::forEachEvent(Take take) const
{
    if (start)
        take(*start);
    std::for_each(fires.cbegin(), fires.cbegin() + earlierFireCount(), take);
    std::for_each(events.cbegin(), events.cend(), take);
}

SeqNum_t LogWindow::Run::oldest() const
{
    if (start)
        return start->seqNo;
    return events.empty() ? 0 : events.front().seqNo;
}

SeqNum_t LogWindow::Run::latest() const
{
    if (!events.empty())
        return events.back().seqNo;
    return start ? start->seqNo : 0;
}

std::vector<SeqNum_t> LogWindow::numbers() const
{
    std::vector<SeqNum_t> numbers;
    numbers.reserve(size_t(m_run.earlierFireCount()) + m_run.events.size() + 1);
    m_run.forEachEvent([&numbers](const WindowEvent &event) { numbers.push_back(event.seqNo); });
    return numbers;
}

bool LogWindow::holdsEveryEventBefore(SeqNum_t seqNo) const
{
    // The reset and the span's events alone: the fires kept from before the
    // span lie before its oldest event whatever their numbers.
    const SeqNum_t first = oldest();
    const int wanted = SeqNum_t(seqNo - first);
    SeqNoSet held;
    const auto note = [&](const WindowEvent &event) {
        if (SeqNum_t(event.seqNo - first) < wanted)
            held.insert(event.seqNo);
    };
    if (m_run.start)
        note(*m_run.start);
    std::for_each(m_run.events.cbegin(), m_run.events.cend(), note);
    return held.size() == wanted;
}

// Whether the controller sent, among its newest, an event under the
// number; 'same', when given, is the event it must have been.
bool LogWindow::sent(SeqNum_t seqNo, const WindowEvent *same) const
{
    const auto known = m_sent.find(seqNo);
    return known != m_sent.end() && (!same || known->second.first.isSameEvent(*same))
           && m_newLiveEvents - known->second.second < quint64(Span);
}

// An event the controller sent with events after it in its log is older
// than they are, whatever the engine holds of them: sent again or late, it
// may be a reset older than the fires the window holds. One with none after
// it is the controller's newest: sent again, it is the newest the engine
// took, so under any other number it is new, even with the identity of one
// a lap before (the controller's clock stopped).
LogWindow::Arrival LogWindow::arrivalOf(const WindowEvent &event) const
{
    const bool newerThanTheNewest = event.eventsAfterInLog == 0 && m_newest && event.seqNo != *m_newest;
    if (!newerThanTheNewest && (sent(event.seqNo, &event) || m_sentLapsBefore.count(event) > 0))
        return Arrival::Repeat;
    // The window's newest lags a copy that runs or waits to settle: what
    // that copy brought tells an event a lap back, which the wrapped
    // position the controller sends with it puts right behind its newest.
    for (const std::optional<Copy> *copy : {&m_copy, &m_complete}) {
        if (*copy && (*copy)->liesFurtherBack(event))
            return Arrival::Repeat;
    }
    return event.eventsAfterInLog > 0 ? Arrival::FromBehind : Arrival::New;
}

// A lap of numbers at the most: the oldest, a missed reset among them, are
// kept, and those after them wait for the copy.
void LogWindow::holdFromBehind(const WindowEvent &event)
{
    m_fromBehind.hold(event);
}

// The events after a chain's newest must be the window's newest, every
// one, but for live events newer than them all: one it lacks may be a reset
// or a fire. The window is then taken again from the chain on. Each chain
// is tried, the newest first; one placed may complete another.
bool LogWindow::placeFromBehind(Changes &changes)
{
    bool placed = dropLapBack(changes);
    for (std::size_t index = m_fromBehind.chainCount(); index > 0;) {
        const int newer = newerThan(m_fromBehind.chain(--index).back());
        if (newer < 0)
            continue;
        const std::vector<WindowEvent> chain = m_fromBehind.take(index);
        m_storedOnConnection = true;
        // Older than the window's reset, the chain was ended by it.
        const bool ended = newer > int(m_run.events.size());
        for (const WindowEvent &event : chain) {
            noteSent(event, m_newLiveEvents);
            m_firesConfirmed = m_firesConfirmed || (!ended && event.kind == WindowEvent::Kind::Fire);
            if (!ended && event.kind == WindowEvent::Kind::Reset)
                m_denied.clear();
        }
        if (!ended)
            change([&chain, newer](Run &run) { run.takeBefore(chain, newer); }, changes);
        // The same events sent again before they were placed are placed.
        m_fromBehind.dropIf([this](const WindowEvent &event) { return sent(event.seqNo, &event); });
        placed = true;
        index = m_fromBehind.chainCount();
    }
    if (placed)
        noteFireZones();
    return placed;
}

// A resend longer than a lap sends the events a lap back first: the
// positions it sends wrap with the numbers, so they come as if right behind
// the controller's newest, their last as the newest, and the next it sends,
// a lap on, as if the whole lap of numbers followed it. Those events are the
// copy's: placed, they listed thousands of fires ended a lap before, and
// the one taken as the newest is let go again. The event a lap on starts a
// chain (no event has more than a lap after it), so only where one chain
// meets the next is looked at.
bool LogWindow::dropLapBack(Changes &changes)
{
    bool dropped = false;
    for (std::size_t next = 1; next < m_fromBehind.chainCount(); ++next) {
        const WindowEvent &end = m_fromBehind.chain(next - 1).back();
        const SeqNum_t lapBackNewest = SeqNum_t(end.seqNo + end.eventsAfterInLog);
        const WindowEvent &lapOn = m_fromBehind.chain(next).front();
        if (lapOn.eventsAfterInLog != std::numeric_limits<SeqNum_t>::max()
            || lapOn.seqNo != SeqNum_t(lapBackNewest + 1))
            continue;
        m_fromBehind.take(--next);
        if (!m_run.events.empty() && m_run.events.back().seqNo == lapBackNewest
            && m_run.events.back().eventsAfterInLog == 0) {
            change([](Run &run) { run.dropNewest(1); }, changes);
            dropped = true;
        }
    }
    return dropped;
}

// How many of the window's newest events, its reset the oldest of them, go
// after the event: the events after it in the controller's log, every one,
// and the live events newer than those; -1 when the window lacks one.
int LogWindow::newerThan(const WindowEvent &event) const
{
    const int after = event.eventsAfterInLog;
    const int events = int(m_run.events.size());
    const int held = events + (m_run.start ? 1 : 0);
    const auto fromEnd = [&](int back) -> const WindowEvent & {
        return back <= events ? m_run.events.cend()[-back] : *m_run.start;
    };
    int newest = 1;
    while (newest <= held && fromEnd(newest).seqNo != SeqNum_t(event.seqNo + after))
        ++newest;
    const int newer = newest - 1 + after;
    if (newer > held)
        return -1;
    for (int i = 0; i < after; ++i) {
        if (fromEnd(newer - i).seqNo != SeqNum_t(event.seqNo + 1 + i))
            return -1;
    }
    // Right behind the oldest event a window past its span keeps lie the
    // events it took and no longer holds: one sent again from there cannot
    // be told from those, nor placed among them, and waits for the copy.
    if (newer == events && !m_run.start && m_run.taken > quint64(events))
        return -1;
    return newer;
}

bool LogWindow::followsTheNewest(const WindowEvent &event) const
{
    return m_newest && event.seqNo == SeqNum_t(*m_newest + 1);
}

bool LogWindow::followsAGap(const WindowEvent &event) const
{
    return !m_storedOnConnection && (m_missedEvents || (m_newest && !followsTheNewest(event)));
}

bool LogWindow::noteStored(const WindowEvent &event)
{
    if (!m_storedOnConnection)
        m_gapAtConnection = !followsTheNewest(event);
    m_missedEvents = m_missedEvents || followsAGap(event);
    m_storedOnConnection = true;
    noteSent(event, ++m_newLiveEvents);
    m_newest = event.seqNo;
    // The status may have come before the live event that showed the gap.
    return denyEndedFires();
}

void LogWindow::noteRefused(const WindowEvent &event)
{
    if (sent(event.seqNo, &event))
        m_sent.erase(event.seqNo);
}

bool LogWindow::noteControllerFire(bool fire)
{
    m_controllerFire = fire;
    return denyEndedFires();
}

// Only a connection that missed events can have missed the reset that ended
// the fires held from before it: on one that missed nothing, the status says
// no more than the window (another panel's reset ends none).
bool LogWindow::denyEndedFires()
{
    if (m_controllerFire.value_or(true) || m_firesConfirmed || !m_missedEvents
        || m_run.firesOfThisPanel == int(m_denied.size()))
        return false;
    m_denied.clear();
    std::copy_if(m_run.fires.cbegin(), m_run.fires.cend(), std::back_inserter(m_denied),
                 [](const WindowEvent &fire) { return fire.ofThisPanel; });
    noteFireZones();
    return true;
}

QVector<WindowEvent> LogWindow::fires() const
{
    if (m_denied.empty())
        return m_run.fires;
    QVector<WindowEvent> standing;
    standing.reserve(m_run.fires.size() - int(m_denied.size()));
    auto denied = m_denied.cbegin();
    for (const WindowEvent &fire : m_run.fires) {
        if (denied != m_denied.cend() && fire.isSameEvent(*denied))
            ++denied;
        else
            standing.append(fire);
    }
    return standing;
}

void LogWindow::takeLive(const WindowEvent &event, Changes &changes)
{
    // The status told before the reset was about the fires it ended.
    if (event.kind == WindowEvent::Kind::Reset) {
        m_controllerFire.reset();
        m_denied.clear();
    }
    if (event.kind == WindowEvent::Kind::Fire)
        m_firesConfirmed = true;
    takeSinceCopyAsked(event);
    change([&event](Run &run) { run.take(event); }, changes);
    if (event.kind == WindowEvent::Kind::Fire)
        m_fireZones.note(event.node, event.zone);
}

void LogWindow::takeSinceCopyAsked(const WindowEvent &event)
{
    for (std::optional<Copy> *copy : {&m_copy, &m_complete}) {
        if (*copy)
            (*copy)->liveSince.push_back(event);
    }
}

void LogWindow::startConnection()
{
    m_storedOnConnection = false;
    m_fromBehind.clear();
    m_controllerFire.reset();
    m_firesConfirmed = false;
    m_gapAtConnection = false;
    ++m_connection;
}

void LogWindow::beginCopy()
{
    // Moved in: clang does not take a nested class with member initialisers
    // for default-constructible where std::optional asks.
    m_copy.emplace(Copy{});
    m_copy->connection = m_connection;
    m_copy->byNumber.resize(size_t(std::numeric_limits<SeqNum_t>::max()) + 1);
}

void LogWindow::takeCopied(const WindowEvent &event)
{
    if (!m_copy)
        return;
    m_copy->copied.take(event);
    std::pair<WindowEvent, quint64> &newest = m_copy->byNumber[event.seqNo];
    if (newest.second != 0 && !newest.first.isSameEvent(event))
        m_copy->lapsBefore.insert(newest.first);
    newest = {event, ++m_copy->copiedCount};
}

// An event the copy brought laps before another under its number is its
// own, wherever the positions sent with it, which wrap with the numbers, put
// it. One sent with events after it was in the controller's log before them,
// so in the copy. One sent as the newest may have the identity of one a lap
// before (the panel's clock stopped): only one among the copy's newest is
// its twin, no more of them than the span or than came live.
bool LogWindow::Copy::brought(const WindowEvent &event) const
{
    const quint64 newest = event.eventsAfterInLog > 0 ? std::numeric_limits<quint64>::max()
                                                      : std::max<quint64>(Span, liveSince.size());
    return lapsBefore.count(event) > 0 || amongNewest(event, newest);
}

// A copy is the controller's log as it was when asked for: it holds no
// more events after an event than followed it when sent again, unless the
// position sent wrapped with the numbers. One sent as the newest may be new
// with the identity of one a lap before (the panel's clock stopped), so
// only a copy that holds another under its number after that one tells it
// is not: a new event comes a lap after that other.
bool LogWindow::Copy::liesFurtherBack(const WindowEvent &event) const
{
    if (event.eventsAfterInLog < 0)
        return false;
    if (lapsBefore.count(event) > 0)
        return true;
    const auto &[twin, place] = byNumber[event.seqNo];
    return event.eventsAfterInLog > 0 && place != 0 && twin.isSameEvent(event)
           && copiedCount - place > quint64(event.eventsAfterInLog);
}

bool LogWindow::Copy::amongNewest(const WindowEvent &event, quint64 newest) const
{
    const auto &[twin, place] = byNumber[event.seqNo];
    return place != 0 && twin.isSameEvent(event) && copiedCount - place < newest;
}

// The live events since the copy was asked for are newer than all it
// brought, but for those it brought itself (logged before the copy was
// taken, or sent again): a reset sent again ends nothing the copy does not.
void LogWindow::endCopy(bool complete)
{
    if (m_copy && complete)
        m_complete = std::move(m_copy);
    m_copy.reset();
}

bool LogWindow::takeCompleteCopy(Changes &changes)
{
    if (!m_complete)
        return false;
    Copy complete = std::move(*m_complete);
    m_complete.reset();
    // The copy's run is taken, not copied: it may hold many fires.
    Run settled = settledBy(complete, std::move(complete.copied));
    m_fromBehind.clear();
    forgetSentBehind(complete);
    // What the copy brought among its newest, the controller may send
    // again too; a live event sent under the same number is newer.
    const auto noteCopied = [this, &complete](const WindowEvent &event) {
        if (!sent(event.seqNo, nullptr) && complete.amongNewest(event, Span))
            noteSent(event, m_newLiveEvents);
    };
    settled.forEachEvent(noteCopied);
    if (settled.isOpen())
        m_newest = settled.latest();
    m_denied.clear();
    change([&settled](Run &run) { run = std::move(settled); }, changes);
    noteFireZones();
    m_sentLapsBefore = std::move(complete.lapsBefore);
    // A copy whose transfer ended as the link was lost, or that was still
    // being stored then, settles on the next connection.
    if (complete.connection == m_connection) {
        m_firesConfirmed = true;
        m_missedEvents = false;
        return true;
    }
    // Taken before the link's gap, the copy confirms no fire on this
    // connection and leaves it lacking what the gap held, as its first live
    // event showed: the status told since may end the fires it brought.
    m_missedEvents = m_gapAtConnection;
    denyEndedFires();
    return true;
}

// The live events are counted only while the link is up: a lap of the
// numbers may pass in a gap while hardly any come, and the controller's next
// event under a number then has the identity of the one sent a lap before
// once its clock stood still. The copy counts the gap.
void LogWindow::forgetSentBehind(const Copy &copy)
{
    const EventSet since(copy.liveSince.cbegin(), copy.liveSince.cend());
    for (auto known = m_sent.begin(); known != m_sent.end();) {
        const WindowEvent &event = known->second.first;
        const bool newest = copy.amongNewest(event, Span) || since.count(event) > 0;
        known = newest ? std::next(known) : m_sent.erase(known);
    }
}

LogWindow::LiveSince LogWindow::liveSinceACopyLacks() const
{
    LiveSince lacked;
    if (!m_complete)
        return lacked;
    for (const WindowEvent &event : m_complete->liveSince) {
        if (m_complete->brought(event))
            continue;
        lacked.copiedEnded = lacked.copiedEnded || event.kind == WindowEvent::Kind::Reset;
        lacked.numbers.insert(event.seqNo);
    }
    lacked.fires = settledBy(*m_complete, Run{}).fires;
    return lacked;
}

LogWindow::Run LogWindow::settledBy(const Copy &copy, Run settled) const
{
    // A live event the controller sent again during the copy is taken once.
    EventSet taken;
    for (const WindowEvent &event : copy.liveSince) {
        if (!copy.brought(event) && taken.insert(event).second)
            settled.take(event);
    }
    return settled;
}

void LogWindow::noteFireZones()
{
    m_fireZones.clear();
    // Read through a const copy: a loop over the returned vector would
    // detach it from the run's and copy every fire.
    const QVector<WindowEvent> standing = fires();
    for (const WindowEvent &fire : standing)
        m_fireZones.note(fire.node, fire.zone);
}

template <typename Edit> void LogWindow::change(Edit edit, Changes &changes)
{
    const bool wasOpen = isOpen();
    const SeqNum_t oldestBefore = oldest();
    const SeqNum_t latestBefore = latest();
    const std::optional<WindowEvent> startBefore = m_run.start;
    edit(m_run);
    const bool restarts = m_run.start && (!startBefore || !m_run.start->isSameEvent(*startBefore));
    if (restarts)
        m_fireZones.clear();
    if (!isOpen())
        return;
    // The window opens at its first event's number: the latest bound moves
    // to it, the oldest follows, and the latest is set again.
    if (!wasOpen)
        changes.append({Bound::Latest, latest()});
    if (!wasOpen || oldest() != oldestBefore || restarts)
        changes.append({Bound::Oldest, oldest()});
    if (!wasOpen || latest() != latestBefore || restarts)
        changes.append({Bound::Latest, latest()});
    // A restart, like an opening, sets the latest bound once more.
    if (restarts && wasOpen)
        changes.append({Bound::Latest, latest()});
}

} // namespace EventLog
