#pragma once

#include "eventlog/WindowEvent.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace EventLog {

// The events sent from behind that wait for their place, in the order they
// came, as chains: runs of events each right before the next in the
// controller's log (the next number, one event fewer after it). The chains
// are kept as they grow, so that a read that tries them again neither walks
// every event held back to its chain's start nor looks at every pair of
// them: a resend of the whole log holds tens of thousands.
class FromBehindChains final
{
public:
    // A lap of numbers at the most: those after it are dropped.
    void hold(const WindowEvent &event);
    void clear();

    std::size_t chainCount() const { return m_chains.size(); }
    const std::vector<WindowEvent> &chain(std::size_t index) const { return m_chains[index]; }
    // Takes a chain away; the chains either side of it join when the one
    // before ends right before the one after starts.
    std::vector<WindowEvent> take(std::size_t index);
    // Drops every event 'drops' says so, the chains cut and joined anew.
    template <typename Drops> void dropIf(Drops drops);

private:
    static bool rightBefore(const WindowEvent &event, const WindowEvent &next);
    void append(const WindowEvent &event);

    std::deque<std::vector<WindowEvent>> m_chains;
    std::size_t m_count = 0;
};

template <typename Drops> void FromBehindChains::dropIf(Drops drops)
{
    std::deque<std::vector<WindowEvent>> chains;
    chains.swap(m_chains);
    m_count = 0;
    for (const std::vector<WindowEvent> &chain : chains) {
        for (const WindowEvent &event : chain) {
            if (!drops(event))
                append(event);
        }
    }
}

} // namespace EventLog
