#include "eventlog/HistoricCopy.h"

namespace EventLog {

HistoricCopy::HistoricCopy(std::optional<Anchor> anchor)
    : m_anchor(anchor)
    , m_reached(!anchor)
{
}

bool HistoricCopy::reachesWindow(const EventData &event)
{
    if (m_reached)
        return true;
    const Anchor &anchor = *m_anchor;
    m_reached = event.timeAndDate > anchor.timeAndDate
                || (event.seqNo == anchor.seqNo && event.timeAndDate == anchor.timeAndDate
                    && event.packedKey() == anchor.packedKey && event.eventCode == anchor.eventCode);
    return m_reached;
}

} // namespace EventLog
