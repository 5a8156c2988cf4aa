/*
 * Answers the packet given as lastReceived, where the start request names a layout and a panel;
 * the reference follows the command byte.
 */
#include "link/packets/SC_PointAutoConfigCommandPkt.h"

SC_PointAutoConfigCommandPkt::SC_PointAutoConfigCommandPkt(const SC_LkSpeakBasePacket &lastReceived, Command command,
                                                           quint16 reference, bool acknowledge)
    : SC_RequestPacket(SC_RequestFields().u8(command).u16(reference), lastReceived, SubCode, acknowledge)
{
}
