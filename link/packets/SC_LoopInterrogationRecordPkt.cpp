/*
 * Parses one scan record on construction. Handling and serialising do nothing, so the values are
 * there for whoever holds the packet to read through the accessors.
 */
#include "link/packets/SC_LoopInterrogationRecordPkt.h"

SC_LoopInterrogationRecordPkt::SC_LoopInterrogationRecordPkt(const QSharedPointer<SC_PacketBuffer> &received)
    : SC_PointManagerServicesPkt(received)
{
    SC_PacketBuffer &bytes = *buffer();
    m_kind = bytes.readUInt8();
    m_list = bytes.readUInt8();
    m_record = bytes.readUInt16();
    m_end = bytes.readUInt16();
    // For other kinds m_device keeps its zeros, so check kind() before using device().
    if (m_kind != DeviceRecord)
        return;
    m_device.status = bytes.readUInt8();
    m_device.panel = bytes.readUInt8();
    m_device.loop = bytes.readUInt8();
    m_device.address = bytes.readUInt8();
    m_device.deviceType = bytes.readUInt8();
    m_device.extra = bytes.readUInt16();
    m_device.zone = bytes.readUInt8();
    m_device.spare = bytes.readUInt8();
}

void SC_LoopInterrogationRecordPkt::handlePacketData()
{
}

void SC_LoopInterrogationRecordPkt::serialise()
{
}
