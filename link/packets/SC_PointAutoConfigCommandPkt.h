#pragma once

#include "link/SC_PointManagerServicesPkt.h"
#include "link/SC_RequestPacket.h"

// A step of a running auto-configuration (sub-code 7), sent as a reply to
// the controller's packet received last. Payload: 7, command, reference
// (u16) from the latest status reply.
class SC_PointAutoConfigCommandPkt final : public SC_RequestPacket<SC_PointManagerServicesPkt>
{
public:
    static constexpr int SubCode = 7;
    enum Command : quint8 { KeepAlive = 2, Abort = 3, Apply = 4, Finish = 5 };

    SC_PointAutoConfigCommandPkt(const SC_LkSpeakBasePacket &lastReceived, Command command, quint16 reference,
                                 bool acknowledge);
};
