#pragma once

#include "eventlog/EventData.h"

#include <QSet>

#include <optional>

namespace EventLog {

// A copy of the controller's log, as the historic fetch brings it: oldest
// first. A log longer than the sequence numbers holds several events under
// one number, and its oldest come first; no number tells them apart. What
// does is the order: every event the copy brings before the window's oldest
// stored event (its anchor) came before the window, whatever its number. The
// anchor is known to have passed when it comes itself, or when an event
// later than it in panel time does.
class HistoricCopy final
{
public:
    // The stored event the window's lap of the log begins with.
    struct Anchor
    {
        SeqNum_t seqNo = 0;
        quint32 packedKey = 0;
        quint16 eventCode = 0;
        quint32 timeAndDate = 0;
    };

    // Without an anchor (nothing opened the window yet) every event the copy
    // brings may land in it.
    explicit HistoricCopy(std::optional<Anchor> anchor);

    // Takes in the copy's next event: whether it came at or after the
    // anchor, so that it may land in the window or move it.
    bool reachesWindow(const EventData &event);

    // A live event stored during the copy is newer than any the copy brings
    // under its number: the copy's is one logged a whole wrap before.
    void noteStoredLive(SeqNum_t seqNo) { m_storedLive.insert(seqNo); }
    bool isStoredLive(SeqNum_t seqNo) const { return m_storedLive.contains(seqNo); }

private:
    std::optional<Anchor> m_anchor;
    bool m_reached;
    QSet<SeqNum_t> m_storedLive;
};

} // namespace EventLog
