/*
 * Builds the start command, which always asks for an acknowledgement; overwrite goes out as 1 or 0
 * after the zone.
 */
#include "link/packets/SC_PointAutoConfigStartPkt.h"

SC_PointAutoConfigStartPkt::SC_PointAutoConfigStartPkt(quint8 channel, quint8 zone, bool overwrite, int layoutKind,
                                                       quint8 panel)
    : SC_RequestPacket(SC_RequestFields().u8(StartCommand).u8(channel).u8(zone).u8(overwrite ? 1 : 0), SubCode,
                       SC_RequestAddress{layoutKind, panel, true})
{
}
