#include "eventlog/HistoricCopy.h"

namespace EventLog {

namespace {

constexpr int SeqNoCount = 65536;

} // namespace

bool HistoricCopy::Anchor::isEvent(const EventData &event) const
{
    return event.seqNo == seqNo && event.timeAndDate == timeAndDate && event.packedKey() == packedKey
           && event.eventCode == eventCode;
}

HistoricCopy::HistoricCopy(QVector<Anchor> anchors)
    : m_anchors(std::move(anchors))
    , m_establishes(m_anchors.isEmpty())
    , m_place(m_establishes ? Place::PastWindow : Place::BeforeWindow)
    , m_brought(SeqNoCount, 0)
{
}

HistoricCopy::Place HistoricCopy::place(const EventData &event)
{
    // Time, point and code tell one event from another; the top bit marks
    // the number as brought.
    const quint64 seen = (quint64(1) << 63) | (quint64(event.timeAndDate) << 31) | (quint64(event.eventCode) << 15)
                         | (event.packedKey() & 0x7FFF);
    quint64 &brought = m_brought[event.seqNo];
    m_repeated = m_repeated || (brought != 0 && brought != seen);
    brought = seen;
    if (m_place == Place::PastWindow)
        return m_place;
    // The newest anchor comes last; what comes after it is past the window.
    if (m_anchors.constLast().isEvent(event)) {
        m_place = Place::PastWindow;
        return Place::InWindow;
    }
    if (m_anchors.constFirst().isEvent(event))
        m_place = Place::InWindow;
    return m_place;
}

} // namespace EventLog
