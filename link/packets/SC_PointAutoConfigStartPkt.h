#pragma once

#include "link/SC_PointManagerServicesPkt.h"
#include "link/SC_RequestPacket.h"

// Asks a panel to scan one loop for devices (sub-code 7, command 0).
// Payload: 7, 0, channel (the loop), zone for the new devices (254 none),
// overwrite (1 replace the panel's configuration, 0 merge with it).
class SC_PointAutoConfigStartPkt final : public SC_RequestPacket<SC_PointManagerServicesPkt>
{
public:
    static constexpr int SubCode = 7;
    static constexpr quint8 StartCommand = 0;

    SC_PointAutoConfigStartPkt(quint8 channel, quint8 zone, bool overwrite, int layoutKind, quint8 panel);
};
