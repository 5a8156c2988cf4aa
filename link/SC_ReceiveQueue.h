#pragma once

#include "link/SyncPacket.h"

#include <QVector>

#include <deque>

// The packets received and not handled yet, in the order the protocol
// client takes them. That is the order they came in, with one exception: a
// fire must reach the screen, and the controller sends it as a live event,
// the panel's counts and a high-priority status, while a synchronisation's
// point-name pages may fill the queue ahead of it. While a high-priority
// status waits here, the fire's packets (live events, counts pages,
// high-priority statuses) go ahead of the point-name pages before them, and
// of nothing else. A point-name page writes only the point-text cache, which
// none of those packets reads or writes, so every store, log and
// acknowledgement sees each kind of packet in the order it came; point-name
// pages keep their order among themselves, and so does everything else.
class SC_ReceiveQueue final
{
public:
    enum class Kind {
        // Handled in the order it came.
        InOrder,
        // May be overtaken by a fire's packets.
        PointNames,
        // A fire's packets: go ahead of point-name pages while a
        // high-priority status waits.
        FireNews,
        HighPriorityStatus,
    };

    // Reads the packet's header only; a short or garbled packet is InOrder.
    static Kind kindOf(const SyncPacket &packet);
    static int highPriorityStatusesIn(const QVector<SyncPacket> &read);

    // Returns the high-priority statuses among them.
    int append(const QVector<SyncPacket> &read);
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    // The next packet to handle; the queue must not be empty.
    SyncPacket takeNext();

private:
    struct Entry
    {
        SyncPacket packet;
        Kind kind;
    };

    std::deque<Entry>::iterator next();

    std::deque<Entry> m_entries;
    int m_highPriorityStatuses = 0;
};
