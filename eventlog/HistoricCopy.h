#pragma once

#include "eventlog/EventData.h"

#include <QSet>
#include <QVector>

namespace EventLog {

// A copy of the controller's log, as the historic fetch brings it: oldest
// first. A log longer than the sequence numbers holds several events under
// one number, and its oldest come first; no number tells them apart. What
// does is the order: every event the copy brings before the window's events
// came before the window, whatever its number. The window's oldest and
// newest stored events are the anchors: once either has come, the copy is
// in the window's lap of the log. Panel time cannot tell it: a standing
// event the controller reports again after a reset keeps its first time.
class HistoricCopy final
{
public:
    // A stored event of the window, as the copy brings it again.
    struct Anchor
    {
        SeqNum_t seqNo = 0;
        quint32 packedKey = 0;
        quint16 eventCode = 0;
        quint32 timeAndDate = 0;

        bool isEvent(const EventData &event) const;
    };

    // Without anchors (nothing opened the window yet) every event the copy
    // brings may land in it.
    explicit HistoricCopy(QVector<Anchor> anchors);

    // Takes in the copy's next event: whether it came at or after an
    // anchor, so that it may land in the window or move it.
    bool reachesWindow(const EventData &event);

    // A live event stored during the copy is newer than any the copy brings
    // under its number: the copy's is one logged a whole wrap before.
    void noteStoredLive(SeqNum_t seqNo) { m_storedLive.insert(seqNo); }
    bool isStoredLive(SeqNum_t seqNo) const { return m_storedLive.contains(seqNo); }

private:
    QVector<Anchor> m_anchors;
    bool m_reached;
    QSet<SeqNum_t> m_storedLive;
};

} // namespace EventLog
