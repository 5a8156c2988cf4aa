#include "eventlog/LogWindow.h"

#include <algorithm>
#include <unordered_set>

namespace EventLog {

void LogWindow::Run::take(const WindowEvent &event)
{
    if (event.kind == WindowEvent::Kind::Reset) {
        start = event;
        lastReset = event;
        events.clear();
        fires.clear();
        firesTaken.clear();
        taken = 1;
        return;
    }
    events.push_back(event);
    ++taken;
    if (event.kind == WindowEvent::Kind::Fire) {
        fires.append(event);
        firesTaken.push_back(taken);
    }
    // Past the span the window starts at the oldest event it keeps; a fire
    // stands until a reset, however many events follow it.
    if (int(events.size()) > Span) {
        events.pop_front();
        start.reset();
    }
}

int LogWindow::Run::earlierFireCount() const
{
    return int(std::upper_bound(firesTaken.cbegin(), firesTaken.cend(), taken - events.size()) - firesTaken.cbegin());
}

template <typename Take> void LogWindow::Run::forEachEvent(Take take) const
{
    std::for_each(fires.cbegin(), fires.cbegin() + earlierFireCount(), take);
    std::for_each(events.cbegin(), events.cend(), take);
}

SeqNum_t LogWindow::oldest() const
{
    if (m_run.start)
        return m_run.start->seqNo;
    return m_run.events.empty() ? 0 : m_run.events.front().seqNo;
}

SeqNum_t LogWindow::latest() const
{
    if (!m_run.events.empty())
        return m_run.events.back().seqNo;
    return m_run.start ? m_run.start->seqNo : 0;
}

template <typename Take> void LogWindow::Run::forNewest(quint64 count, Take take) const
{
    std::for_each(events.rbegin(), events.rbegin() + std::ptrdiff_t(std::min<quint64>(count, events.size())), take);
    if (start && count > events.size())
        take(*start);
    for (int i = earlierFireCount(); i-- > 0 && taken - firesTaken[size_t(i)] < count;)
        take(fires[i]);
}

QVector<WindowEvent> LogWindow::copiedFires() const
{
    return m_copy ? m_copy->copied.fires : QVector<WindowEvent>();
}

std::vector<SeqNum_t> LogWindow::numbers() const
{
    std::vector<SeqNum_t> numbers;
    numbers.reserve(size_t(m_run.earlierFireCount()) + m_run.events.size() + 1);
    if (m_run.start)
        numbers.push_back(m_run.start->seqNo);
    m_run.forEachEvent([&numbers](const WindowEvent &event) { numbers.push_back(event.seqNo); });
    return numbers;
}

bool LogWindow::holdsEveryEventBefore(SeqNum_t seqNo) const
{
    const SeqNum_t first = oldest();
    const int wanted = SeqNum_t(seqNo - first);
    std::vector<bool> held(size_t(wanted), false);
    int found = 0;
    const auto note = [&](const WindowEvent &event) {
        const int past = SeqNum_t(event.seqNo - first);
        if (past < wanted && !held[size_t(past)]) {
            held[size_t(past)] = true;
            ++found;
        }
    };
    if (m_run.start)
        note(*m_run.start);
    for (const WindowEvent &event : m_run.events)
        note(event);
    return found == wanted;
}

// Whether this connection carried, among its newest, an event under the
// number; 'same', when given, is the event it must have been.
bool LogWindow::carried(SeqNum_t seqNo, const WindowEvent *same) const
{
    const auto known = m_knownOnThisConnection.find(seqNo);
    return known != m_knownOnThisConnection.end() && (!same || known->second.event.isSameEvent(*same))
           && m_liveTaken - known->second.came < quint64(Span);
}

bool LogWindow::isRepeat(const WindowEvent &event) const
{
    return carried(event.seqNo, &event);
}

// When the controller sent the event, its newest lay the events after it
// further on: one this connection carried.
bool LogWindow::isSentFromBehind(const WindowEvent &event) const
{
    return event.eventsAfterInLog > 0 && carried(SeqNum_t(event.seqNo + event.eventsAfterInLog), nullptr);
}

bool LogWindow::opensConnectionWithHeldEvent(const WindowEvent &event) const
{
    if (m_liveTaken != m_liveTakenAtConnection)
        return false;
    const auto held = [&event](const WindowEvent &other) { return other.isSameEvent(event); };
    return std::any_of(m_run.events.rbegin(), m_run.events.rend(), held)
           || std::any_of(m_run.fires.crbegin(), m_run.fires.crend(), held) || (m_run.start && held(*m_run.start));
}

void LogWindow::know(const WindowEvent &event)
{
    m_knownOnThisConnection[event.seqNo] = {event, m_liveTaken};
}

bool LogWindow::takeLive(const WindowEvent &event, Changes &changes)
{
    if (isRepeat(event) || isSentFromBehind(event))
        return false;
    ++m_liveTaken;
    know(event);
    // The controller's fire status told before the reset was about the
    // fires the reset ended.
    if (event.kind == WindowEvent::Kind::Reset)
        m_controllerSaysFire = false;
    if (m_copy) {
        m_copy->liveSince.take(event);
        ++m_copy->liveCount;
    }
    change([&event](Run &run) { run.take(event); }, changes);
    if (event.kind == WindowEvent::Kind::Fire)
        m_fireZones.note(event.node, event.zone);
    return true;
}

void LogWindow::startConnection()
{
    forgetSentEvents();
    m_liveTakenAtConnection = m_liveTaken;
    m_controllerSaysFire = false;
}

void LogWindow::beginCopy()
{
    m_copy.emplace(Copy{});
}

void LogWindow::takeCopied(const WindowEvent &event)
{
    if (m_copy)
        m_copy->copied.take(event);
}

// The live events since the copy was asked for are newer than all it
// brought, but for those that came before the controller took its copy:
// they are its newest, no more of them than came live. An older event of
// the copy with the same identity is another, a lap or more before.
bool LogWindow::endCopy(bool complete, Changes &changes)
{
    if (!m_copy)
        return false;
    Copy copy = std::move(*m_copy);
    m_copy.reset();
    if (!complete)
        return false;
    std::unordered_set<WindowEvent, WindowEvent::Hash, WindowEvent::Same> newestCopied;
    copy.copied.forNewest(quint64(copy.liveCount),
                          [&newestCopied](const WindowEvent &event) { newestCopied.insert(event); });
    Run settled = std::move(copy.copied);
    const auto takeNew = [&](const WindowEvent &event) {
        if (!newestCopied.count(event))
            settled.take(event);
    };
    if (copy.liveSince.lastReset)
        takeNew(*copy.liveSince.lastReset);
    copy.liveSince.forEachEvent(takeNew);
    // What the copy brought, the controller may send again too; a live
    // event under the same number is newer.
    settled.forEachEvent([this](const WindowEvent &event) {
        if (!m_knownOnThisConnection.count(event.seqNo))
            know(event);
    });
    if (settled.start && !m_knownOnThisConnection.count(settled.start->seqNo))
        know(*settled.start);
    change([&settled](Run &run) { run = std::move(settled); }, changes);
    m_fireZones.clear();
    for (const WindowEvent &fire : qAsConst(m_run.fires))
        m_fireZones.note(fire.node, fire.zone);
    return true;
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
