/*
 * Builds the request for one scan record out of a packet already received, which supplies what the
 * reply header needs.
 */
#include "link/packets/SC_LoopInterrogationRequestPkt.h"

SC_LoopInterrogationRequestPkt::SC_LoopInterrogationRequestPkt(const SC_LkSpeakBasePacket &lastReceived, quint8 list,
                                                               quint16 record)
    : SC_RequestPacket(SC_RequestFields().u8(list).u16(record), lastReceived, SubCode, true)
{
}
