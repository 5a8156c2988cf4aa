#include "eventlog/LogWindow.h"

#include <algorithm>
#include <unordered_set>

namespace EventLog {

namespace {

struct SameEvent
{
    bool operator()(const WindowEvent &a, const WindowEvent &b) const { return a.isSameEvent(b); }
};

struct EventHash
{
    size_t operator()(const WindowEvent &event) const
    {
        return std::hash<quint64>()(quint64(event.seqNo) << 48 ^ quint64(event.eventCode) << 32 ^ event.timeAndDate
                                    ^ quint64(event.packedKey) << 16);
    }
};

} // namespace

void LogWindow::Run::take(const WindowEvent &event)
{
    if (event.kind == WindowEvent::Kind::Reset) {
        start = event;
        events.clear();
        return;
    }
    events.push_back(event);
    // Past the span the window starts at the oldest event it keeps.
    if (int(events.size()) > Span) {
        events.pop_front();
        start.reset();
    }
}

// A repeat is one of the newest events, so the search starts there.
bool LogWindow::Run::holds(const WindowEvent &event) const
{
    if (start && start->isSameEvent(event))
        return true;
    return std::any_of(events.rbegin(), events.rend(),
                       [&event](const WindowEvent &held) { return held.isSameEvent(event); });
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

SeqNoRange LogWindow::range() const
{
    if (!isOpen())
        return {0, 0, false};
    return {oldest(), latest(), !m_run.start};
}

QVector<WindowEvent> LogWindow::fires() const
{
    QVector<WindowEvent> fires;
    for (const WindowEvent &event : m_run.events) {
        if (event.kind == WindowEvent::Kind::Fire)
            fires.append(event);
    }
    return fires;
}

std::vector<SeqNum_t> LogWindow::numbers() const
{
    std::vector<SeqNum_t> numbers;
    numbers.reserve(m_run.events.size() + 1);
    if (m_run.start)
        numbers.push_back(m_run.start->seqNo);
    for (const WindowEvent &event : m_run.events)
        numbers.push_back(event.seqNo);
    return numbers;
}

bool LogWindow::takeLive(const WindowEvent &event, Changes &changes)
{
    // Only an event under the window's numbers can be one it holds.
    if (isOpen() && range().contains(event.seqNo) && m_run.holds(event))
        return false;
    if (m_copy)
        m_copy->liveSince.take(event);
    change([&event](Run &run) { run.take(event); }, changes);
    if (event.kind == WindowEvent::Kind::Fire)
        m_fireZones.note(event.node, event.zone);
    return true;
}

void LogWindow::beginCopy()
{
    m_copy.emplace();
}

void LogWindow::takeCopied(const WindowEvent &event)
{
    if (m_copy)
        m_copy->copied.take(event);
}

// The live events since the copy was asked for are newer than all it
// brought, but for those that came before the controller took its copy and
// so are in it too.
bool LogWindow::endCopy(bool complete, Changes &changes)
{
    if (!m_copy)
        return false;
    Copy copy = std::move(*m_copy);
    m_copy.reset();
    if (!complete)
        return false;
    std::unordered_set<WindowEvent, EventHash, SameEvent> copied(copy.copied.events.begin(),
                                                                 copy.copied.events.end());
    if (copy.copied.start)
        copied.insert(*copy.copied.start);
    Run settled = std::move(copy.copied);
    const auto takeNew = [&](const WindowEvent &event) {
        if (!copied.count(event))
            settled.take(event);
    };
    if (copy.liveSince.start)
        takeNew(*copy.liveSince.start);
    for (const WindowEvent &event : copy.liveSince.events)
        takeNew(event);
    m_settled = true;
    change([&settled](Run &run) { run = std::move(settled); }, changes);
    m_fireZones.clear();
    for (const WindowEvent &fire : fires())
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
