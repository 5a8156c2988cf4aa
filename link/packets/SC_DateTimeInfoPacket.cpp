/*
 * Reads the controller's clock at construction, but sets the panel time only when the packet is
 * handled.
 */
#include "link/packets/SC_DateTimeInfoPacket.h"

#include "core/DateTime.h"

SC_DateTimeInfoPacket::SC_DateTimeInfoPacket(const QSharedPointer<SC_PacketBuffer> &received)
    : SC_LkSpeakBasePacket(received)
{
    // Skipped so the time is read from its own offset.
    buffer()->readUInt8();
    m_panelTime = buffer()->readUInt32();
}

void SC_DateTimeInfoPacket::handlePacketData()
{
    DateTime::setPanelTime(qint64(m_panelTime));
}

void SC_DateTimeInfoPacket::serialise()
{
    buffer()->writeLength();
}
