/*
 * Places each event of a copy against the window by comparing it with the two anchors. The place
 * only moves forward, so events must be passed in the copy's order, each once.
 */
#include "eventlog/HistoricCopy.h"

namespace EventLog {

HistoricCopy::Anchor HistoricCopy::Anchor::of(const EventData &event)
{
    return {event.seqNo, event.packedKey(), event.eventCode, event.timeAndDate};
}

bool HistoricCopy::Anchor::isEvent(const EventData &event) const
{
    return event.seqNo == seqNo && event.timeAndDate == timeAndDate && event.packedKey() == packedKey
           && event.eventCode == eventCode;
}

HistoricCopy::HistoricCopy(QVector<Anchor> anchors)
    : m_anchors(std::move(anchors))
    , m_place(m_anchors.isEmpty() ? Place::PastWindow : Place::BeforeWindow)
{
}

std::optional<HistoricCopy::Anchor> &HistoricCopy::Brought::operator[](SeqNum_t seqNo)
{
    std::unique_ptr<Page> &page = m_pages[seqNo / PageSize];
    if (!page)
        page = std::make_unique<Page>();
    return (*page)[seqNo % PageSize];
}

HistoricCopy::Place HistoricCopy::place(const EventData &event)
{
    std::optional<Anchor> &brought = m_brought[event.seqNo];
    // Compared before the entry is overwritten, so each event is checked against the last one
    // under its number.
    m_repeated = m_repeated || (brought && !brought->isEvent(event));
    brought = Anchor::of(event);
    if (m_place == Place::PastWindow)
        return m_place;
    // The newest anchor comes last; what comes after it is past the window.
    if (m_anchors.constLast().isEvent(event)) {
        // The newest anchor itself is still in the window; the change counts from the next event.
        // Testing it first also lets a window of one event, where both anchors match, end here.
        m_place = Place::PastWindow;
        return Place::InWindow;
    }
    if (m_anchors.constFirst().isEvent(event))
        m_place = Place::InWindow;
    return m_place;
}

} // namespace EventLog
