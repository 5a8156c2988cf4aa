#pragma once

#include "link/SC_PointManagerServicesPkt.h"
#include "link/SC_RequestPacket.h"

// Asks for one record of a finished scan (sub-code 8), sent as a reply to
// the controller's packet received last. Payload: 8, list (0 known issues,
// 1 unconfigured, 2 configured devices), record number (u16).
class SC_LoopInterrogationRequestPkt final : public SC_RequestPacket<SC_PointManagerServicesPkt>
{
public:
    static constexpr int SubCode = 8;

    SC_LoopInterrogationRequestPkt(const SC_LkSpeakBasePacket &lastReceived, quint8 list, quint16 record);
};
