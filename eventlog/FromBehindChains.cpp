/*
 * Groups events held back into runs as they arrive: append extends the last chain or opens a new
 * one. No chain is ever empty, so its front and back can be read unchecked.
 */
#include "eventlog/FromBehindChains.h"

#include <iterator>
#include <limits>

namespace EventLog {

void FromBehindChains::hold(const WindowEvent &event)
{
    // The count is taken before the append, so one event more than the highest number fits: a lap
    // includes number 0.
    if (m_count <= std::numeric_limits<SeqNum_t>::max())
        append(event);
}

void FromBehindChains::clear()
{
    m_chains.clear();
    m_count = 0;
}

std::vector<WindowEvent> FromBehindChains::take(std::size_t index)
{
    std::vector<WindowEvent> taken = std::move(m_chains[index]);
    m_chains.erase(m_chains.begin() + std::ptrdiff_t(index));
    m_count -= taken.size();
    // After the erase, index names the chain that followed the one taken.
    if (index > 0 && index < m_chains.size() && rightBefore(m_chains[index - 1].back(), m_chains[index].front())) {
        std::vector<WindowEvent> &before = m_chains[index - 1];
        std::vector<WindowEvent> &after = m_chains[index];
        before.insert(before.end(), after.cbegin(), after.cend());
        m_chains.erase(m_chains.begin() + std::ptrdiff_t(index));
    }
    return taken;
}

bool FromBehindChains::rightBefore(const WindowEvent &event, const WindowEvent &next)
{
    // The cast lets the highest number be followed by 0.
    return SeqNum_t(event.seqNo + 1) == next.seqNo && event.eventsAfterInLog == next.eventsAfterInLog + 1;
}

void FromBehindChains::append(const WindowEvent &event)
{
    if (m_chains.empty() || !rightBefore(m_chains.back().back(), event))
        m_chains.emplace_back();
    m_chains.back().push_back(event);
    ++m_count;
}

} // namespace EventLog
