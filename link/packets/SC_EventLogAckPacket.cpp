/*
 * Sends and receives event-log acknowledgements with the same six payload bytes. Outgoing packets
 * start from a new request header or a reply header and are written by serialise; received ones
 * are read by the constructor and handled by ack type.
 */
#include "link/packets/SC_EventLogAckPacket.h"

#include "link/SyncClient.h"

#include <QDebug>

SC_EventLogAckPacket::SC_EventLogAckPacket(const Fields &fields, const SC_RequestAddress &address)
    : SC_EventLogAckPacket(fields, requestHeader(FunctionCode, address))
{
}

SC_EventLogAckPacket::SC_EventLogAckPacket(const Fields &fields, const SC_LkSpeakHeader &replyHeader)
    : SC_LkSpeakBasePacket(replyHeader)
    , m_fields(fields)
{
}

SC_EventLogAckPacket::SC_EventLogAckPacket(const QSharedPointer<SC_PacketBuffer> &received, SyncClient *client)
    : SC_LkSpeakBasePacket(received)
    , m_client(client)
{
    // These reads must keep the same order and widths as the writes in serialise.
    SC_PacketBuffer &bytes = *buffer();
    m_fields.clientId = bytes.readUInt16();
    m_fields.sequenceNumber = bytes.readUInt16();
    m_fields.status = bytes.readUInt8();
    m_fields.ackType = bytes.readUInt8();
}

void SC_EventLogAckPacket::handlePacketData()
{
    switch (m_fields.ackType) {
    case NoAction:
        return;
    case AcknowledgeEvents:
        // Needs the client, which only the receiving constructor sets.
        m_client->setEventAckEnabled(true);
        return;
    // The answers to a historic synchronisation's steps: the synchroniser
    // takes those its state waits for and ignores the rest.
    case RegistrationAccepted:
    case DeRegistrationConfirmed:
    case TransferEnded:
    case TransferComplete:
        return;
    // Types 1, 3, 14 and 16 also land here: the enum names them, but this switch has no case for
    // them, so receiving one only logs a warning.
    default:
        qWarning().nospace() << "Bad EventLog Ack received ( " << int(m_fields.ackType)
                             << " ) SC_EventLogAckPacket::handlePacketData";
    }
}

void SC_EventLogAckPacket::serialise()
{
    SC_PacketBuffer &bytes = *buffer();
    bytes.appendUInt16(m_fields.clientId);
    bytes.appendUInt16(m_fields.sequenceNumber);
    bytes.appendByte(m_fields.status);
    bytes.appendByte(m_fields.ackType);
    bytes.writeLength();
}
