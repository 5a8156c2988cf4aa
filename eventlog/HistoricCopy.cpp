#include "eventlog/HistoricCopy.h"

#include <algorithm>

namespace EventLog {

bool HistoricCopy::Anchor::isEvent(const EventData &event) const
{
    return event.seqNo == seqNo && event.timeAndDate == timeAndDate && event.packedKey() == packedKey
           && event.eventCode == eventCode;
}

HistoricCopy::HistoricCopy(QVector<Anchor> anchors)
    : m_anchors(std::move(anchors))
    , m_reached(m_anchors.isEmpty())
{
}

bool HistoricCopy::reachesWindow(const EventData &event)
{
    if (!m_reached)
        m_reached = std::any_of(m_anchors.cbegin(), m_anchors.cend(),
                                [&event](const Anchor &anchor) { return anchor.isEvent(event); });
    return m_reached;
}

} // namespace EventLog
