#pragma once

#include "eventlog/EventData.h"

#include <QSet>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

namespace EventLog {

// A copy of the controller's log, as the historic fetch brings it: oldest
// first. In a copy the controller's order is the copy's order: every event
// it brings after another is newer, whatever the numbers. A log longer than
// the sequence numbers holds several events under one number, its oldest
// first, and no number tells them apart. The window's oldest and newest
// stored events are the anchors: before either has come again, an event
// under the window's numbers is from an earlier lap of such a log; once the
// newest has come, every event the copy brings is newer than the window.
// Panel time cannot tell it: a standing event the controller reports again
// after a reset keeps its first time.
class HistoricCopy final
{
public:
    // A stored event of the window, as the copy brings it again: what tells
    // one event from another under the same number.
    struct Anchor
    {
        static Anchor of(const EventData &event);

        SeqNum_t seqNo = 0;
        quint32 packedKey = 0;
        quint16 eventCode = 0;
        quint32 timeAndDate = 0;

        bool isEvent(const EventData &event) const;
    };

    // Where the copy's event lies against the window, in the copy's order.
    enum class Place {
        // Before the window's events came again: under the window's numbers
        // only in a log longer than the numbers, and then from a lap before
        // the window's.
        BeforeWindow,
        // Among the window's events.
        InWindow,
        // After the window's newest event: newer than anything stored.
        PastWindow,
    };

    // The anchors: the window's oldest event, then its newest. Without them
    // (nothing opened the window yet) every event the copy brings is past
    // the window.
    explicit HistoricCopy(QVector<Anchor> anchors);

    // Takes in the copy's next event.
    Place place(const EventData &event);
    // Whether the copy has brought two events under one number: the log is
    // longer than the numbers. The same event brought again is no proof.
    bool hasRepeatedANumber() const { return m_repeated; }

    // A live event stored during the copy is newer than any the copy brings:
    // under its number, the copy's is one logged a whole wrap before.
    void noteStoredLive(SeqNum_t seqNo) { m_storedLive.insert(seqNo); }
    bool isStoredLive(SeqNum_t seqNo) const { return m_storedLive.contains(seqNo); }
    bool hasStoredLive() const { return !m_storedLive.isEmpty(); }

private:
    // What the copy brought last under each number, in pages of numbers made
    // as the copy reaches them: a copy starts at once, and a live event that
    // comes as it starts does not wait for room for every number.
    class Brought final
    {
    public:
        std::optional<Anchor> &operator[](SeqNum_t seqNo);

    private:
        static constexpr int PageSize = 256;
        using Page = std::array<std::optional<Anchor>, PageSize>;
        std::array<std::unique_ptr<Page>, 65536 / PageSize> m_pages;
    };

    QVector<Anchor> m_anchors;
    Place m_place;
    Brought m_brought;
    bool m_repeated = false;
    QSet<SeqNum_t> m_storedLive;
};

} // namespace EventLog
