/*
 * Turns a controller's list of accepted events into updates of the local event log. The
 * constructor parses the entries; handlePacketData marks them, then answers the controller and
 * signals the log manager services.
 */
#include "link/packets/SC_EventAcceptedPacket.h"

#include "core/ChannelConversion.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/SyncClient.h"
#include "link/sc_LkEventLog.h"
#include "link/sc_LkLogManagerServices.h"

namespace {

constexpr int LocallyAccepted = 1;
constexpr quint8 AckStatus = 3;

} // namespace

SC_EventAcceptedPacket::SC_EventAcceptedPacket(const QSharedPointer<SC_PacketBuffer> &received, SyncClient *client)
    : SC_LogManagerPacket(received)
    , m_client(client)
{
    SC_PacketBuffer &bytes = *buffer();
    m_reference = bytes.readUInt16();
    const quint8 count = bytes.readUInt8();
    // The count comes from the packet, so the loop also ends once the buffer turns bad. An entry
    // takes 7 bytes: a count of 2 gives a payload of 4 + 14 = 18.
    for (int i = 0; i < count && !bytes.isBad(); ++i) {
        Entry entry;
        entry.node = bytes.readUInt8();
        const quint8 first = bytes.readUInt8();
        const quint8 second = bytes.readUInt8();
        // Layout 1 carries channel and address directly; otherwise the pair is converted back from
        // its numerical form.
        const QPair<quint8, quint8> channel =
            layoutKind() == 1 ? qMakePair(first, second) : numericalToChannelAddress(first, second);
        entry.channel = channel.first;
        entry.channelAddress = channel.second;
        entry.seqNo = bytes.readUInt16();
        entry.eventCode = bytes.readUInt16();
        m_entries << entry;
    }
}

void SC_EventAcceptedPacket::handlePacketData()
{
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (const Entry &entry : qAsConst(m_entries)) {
        EventLog::EventData accepted;
        accepted.node = entry.node;
        accepted.channel = entry.channel;
        accepted.channelAddr = entry.channelAddress;
        accepted.seqNo = EventLog::SeqNum_t(entry.seqNo);
        accepted.eventCode = quint16(entry.eventCode);
        accepted.acceptStatus = LocallyAccepted;
        log->markAccepted(accepted);
        emit log->outstandingEventsUpdated();
    }
    // Sent after the loop, so the entries are marked before the controller gets its answer; an
    // empty list is acknowledged too.
    m_client->getEventLog()->sendAck(*this, m_reference, sequence(), AckStatus,
                                     SC_EventLogAckPacket::AcceptedEventsAck);
    emit m_client->getLogManagerServices()->logEventAccepted();
}
