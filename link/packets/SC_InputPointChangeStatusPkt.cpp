/*
 * Writes a list of input changes as byte pairs in list order and wraps them in a request to the
 * given address.
 */
#include "link/packets/SC_InputPointChangeStatusPkt.h"

namespace {

// The caller sets the Active bit itself: input 5 going active must arrive as 0x85. An empty list
// gives no payload.
SC_RequestFields changeFieldsOf(const QVector<SC_InputPointChangeStatusPkt::Change> &changes)
{
    SC_RequestFields fields;
    for (const SC_InputPointChangeStatusPkt::Change &change : changes)
        fields.u8(change.group).u8(change.input);
    return fields;
}

} // namespace

SC_InputPointChangeStatusPkt::SC_InputPointChangeStatusPkt(const QVector<Change> &changes,
                                                           const SC_RequestAddress &address)
    : SC_RequestPacket(changeFieldsOf(changes), requestHeader(FunctionCode, address))
{
}
