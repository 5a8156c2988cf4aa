/*
 * Decodes the report in the constructor and offers it through accessors; handling it emits
 * nothing, so the values have to be fetched from the packet.
 */
#include "link/packets/SC_PointAutoConfigStatusReplyPkt.h"

namespace {

constexpr int UnusedWords = 4;

} // namespace

SC_PointAutoConfigStatusReplyPkt::SC_PointAutoConfigStatusReplyPkt(const QSharedPointer<SC_PacketBuffer> &received)
    : SC_PointManagerServicesPkt(received)
{
    SC_PacketBuffer &bytes = *buffer();
    bytes.readUInt8();
    m_operation = bytes.readUInt8();
    m_reference = bytes.readUInt16();
    m_status = bytes.readUInt8();
    m_result = bytes.readUInt8();
    m_nothingFound = bytes.readUInt8();
    // With the eight bytes before them, these four words make up the 16 of PayloadLength.
    for (int word = 0; word < UnusedWords; ++word)
        bytes.readUInt16();
}

void SC_PointAutoConfigStatusReplyPkt::handlePacketData()
{
}

void SC_PointAutoConfigStatusReplyPkt::serialise()
{
}
