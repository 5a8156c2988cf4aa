/*
 * Sorts received packets by a glance at their first bytes and picks the next one to handle. append
 * stores each packet with its kind and counts the high-priority statuses, and takeNext lowers that
 * count again, so next() can tell without a search whether overtaking may apply.
 */
#include "link/SC_ReceiveQueue.h"

#include "core/SC_SyncPageIDS.h"
#include "link/LkFunctionCode.h"
#include "link/SC_PacketBuffer.h"

#include <algorithm>

SC_ReceiveQueue::Kind SC_ReceiveQueue::kindOf(const SyncPacket &packet)
{
    constexpr quint8 LkSpeakChannel = 1;
    if (packet.channel != LkSpeakChannel)
        return Kind::InOrder;
    const SC_PacketBuffer::Glance seen = SC_PacketBuffer::glance(packet.body);
    if (seen.functionCode == LkFunctionCode::EventLogData)
        return Kind::FireNews;
    // A value of -1 means the packet holds no second payload byte, so a cut-off page keeps its
    // place.
    if (seen.functionCode != LkFunctionCode::Support || seen.secondPayloadByte < 0)
        return Kind::InOrder;
    if (seen.firstPayloadByte == LkFunctionCode::HighPriorityStatuses)
        return Kind::HighPriorityStatus;
    if (seen.firstPayloadByte != LkFunctionCode::SyncPageDataUpdate)
        return Kind::InOrder;
    if (seen.secondPayloadByte == SC_SyncPageIDS::ePanelPointNames)
        return Kind::PointNames;
    return seen.secondPayloadByte == SC_SyncPageIDS::ePanelStatusCounts ? Kind::FireNews : Kind::InOrder;
}

int SC_ReceiveQueue::highPriorityStatusesIn(const QVector<SyncPacket> &read)
{
    return int(std::count_if(read.cbegin(), read.cend(),
                             [](const SyncPacket &packet) { return kindOf(packet) == Kind::HighPriorityStatus; }));
}

int SC_ReceiveQueue::append(const QVector<SyncPacket> &read)
{
    const int before = m_highPriorityStatuses;
    for (const SyncPacket &packet : read) {
        const Kind kind = kindOf(packet);
        if (kind == Kind::HighPriorityStatus)
            ++m_highPriorityStatuses;
        m_entries.push_back({packet, kind});
    }
    // Only this read's statuses, not those already waiting.
    return m_highPriorityStatuses - before;
}

SyncPacket SC_ReceiveQueue::takeNext()
{
    // With no entries next() would return the end iterator, which must not be dereferenced.
    const auto taken = next();
    SyncPacket packet = std::move(taken->packet);
    if (taken->kind == Kind::HighPriorityStatus)
        --m_highPriorityStatuses;
    m_entries.erase(taken);
    return packet;
}

// The first packet that is not a point-name page, when it is one of a
// fire's and a high-priority status waits; the first packet otherwise.
std::deque<SC_ReceiveQueue::Entry>::iterator SC_ReceiveQueue::next()
{
    if (m_highPriorityStatuses == 0)
        return m_entries.begin();
    // With name, name, counts, status queued, the counts page goes first, then the status; the
    // count is then 0 and the names follow.
    const auto notPointNames = std::find_if(m_entries.begin(), m_entries.end(),
                                            [](const Entry &entry) { return entry.kind != Kind::PointNames; });
    // An InOrder packet blocks overtaking: in name, InOrder, status, the name page goes first.
    if (notPointNames == m_entries.end() || notPointNames->kind == Kind::InOrder)
        return m_entries.begin();
    return notPointNames;
}
