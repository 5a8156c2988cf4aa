#pragma once

#include "link/LkFunctionCode.h"
#include "link/SC_PacketBuffer.h"
#include "link/SyncPacket.h"

#include <QDebug>
#include <QSharedPointer>

// Parses a point-manager reply that its listener receives undecoded. A
// packet of another kind, or shorter than its layout, is dropped with a
// warning: the result is null and nothing was read past its end.
template <class Packet> QSharedPointer<Packet> parsePointManagerReply(const SyncPacket &packet)
{
    const auto buffer = QSharedPointer<SC_PacketBuffer>::create(packet.body);
    const auto parsed = QSharedPointer<Packet>::create(buffer);
    if (buffer->isBad() || parsed->functionCode() != LkFunctionCode::PointManagerService
        || parsed->subCode() != Packet::SubCode) {
        qWarning() << Packet::Name << "dropped: sub-code" << parsed->subCode() << "payload of"
                   << buffer->payloadLength() << "bytes, expected" << Packet::PayloadLength;
        return {};
    }
    return parsed;
}
