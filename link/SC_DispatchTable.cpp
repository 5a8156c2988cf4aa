/*
 * Maps the function code and sub-code of a received packet to the handler that acts on it.
 * hasSubCodes() tells whether the first payload byte counts as a sub-code, and find() then gives
 * the row, which is also handed to its own handler. Many handlers build a packet over the buffer
 * and act only if the buffer did not run short; others pass the packet on as received or choose
 * the packet class by a further byte. Entries holds the rows and index() the lookup made from
 * them, so a change to one needs a rebuild of the other.
 */
#include "link/SC_DispatchTable.h"

#include "link/LkFunctionCode.h"
#include "link/SC_LinkEffects.h"
#include "link/SC_PacketBuffer.h"
#include "link/SyncClient.h"
#include "link/packets/SC_AcknowledgementPkt.h"
#include "link/packets/SC_ChangeAddrReplyPkt.h"
#include "link/packets/SC_ConnectedServicesResponsePkt.h"
#include "link/packets/SC_DateTimeInfoPacket.h"
#include "link/packets/SC_DiagnosticsResponsePkt.h"
#include "link/packets/SC_DigitalEnrolmentFilePathReplyPkt.h"
#include "link/packets/SC_EventAcceptedPacket.h"
#include "link/packets/SC_EventLogAckPacket.h"
#include "link/packets/SC_EventLogDataPacket.h"
#include "link/packets/SC_GUISoftwareVersionReqPacket.h"
#include "link/packets/SC_InitiateConnectionPacket.h"
#include "link/packets/SC_LoopShutdownRestartReplyPkt.h"
#include "link/packets/SC_ManualStatusReplyPkt.h"
#include "link/packets/SC_NetworkFaultResponsePkt.h"
#include "link/packets/SC_PanelUpdateOverviewReplyPkt.h"
#include "link/packets/SC_PointCommandReplyPacket.h"
#include "link/packets/SC_PointInformationReplyPacket.h"
#include "link/packets/SC_PointLogRecordReplyPkt.h"
#include "link/packets/SC_PointManagerSinglePollReplyPkt.h"
#include "link/packets/SC_PrintReportReplyPkt.h"
#include "link/packets/SC_ProjectDetailsReplyPkt.h"
#include "link/packets/SC_RealDevPresentReplyPkt.h"
#include "link/packets/SC_SerialisationServiceReplyPkt.h"
#include "link/packets/SC_SetPulsePatternsPkt.h"
#include "link/packets/SC_SiteListReplyPkt.h"
#include "link/packets/SC_StandardReplyPkt.h"
#include "link/packets/SC_SupervisionPacket.h"
#include "link/packets/SC_TESKConfigurationPkt.h"
#include "link/packets/SC_TextStringReply.h"
#include "link/packets/SC_UpdateOutputPointsPkt.h"
#include "link/packets/SC_UpdateReplyPkt.h"
#include "link/sc_LkEventLog.h"
#include "link/sc_LkPointManagerServices.h"

#include <QDebug>
#include <QHash>

#include <algorithm>
#include <bitset>

namespace {

using Table = SC_DispatchTable;

// Both fault response codes share one packet class, told apart by a constructor flag that
// buildAndHandle() has no way to pass. The template argument fixes the flag, so each code has a
// plain function to put in its row.
template <bool Legacy>
void networkFaultResponse(SyncClient &, const SyncPacket &, const QSharedPointer<SC_PacketBuffer> &buffer,
                          const SC_DispatchEntry &entry)
{
    SC_NetworkFaultResponsePkt packet(buffer, Legacy);
    Table::handleIfWhole(packet, buffer, entry);
}

// Event-log data sent to every node is stored but never acknowledged.
void eventLogData(SyncClient &client, const SyncPacket &packet, const QSharedPointer<SC_PacketBuffer> &buffer,
                  const SC_DispatchEntry &)
{
    constexpr quint8 EveryNode = 255;
    // The event log gets the packet as received; the buffer serves only for the destination in its
    // header. Data for node 255 passes true, data for node 3 false.
    if (!client.getEventLog()->handleDataPacket(packet, buffer->header().destinationNode == EveryNode))
        qWarning() << "SyncClient::RxLkSpeak"
                   << " Failed processing eventlog data packet";
}

void eventLogAck(SyncClient &client, const SyncPacket &packet, const QSharedPointer<SC_PacketBuffer> &,
                 const SC_DispatchEntry &)
{
    if (!client.getEventLog()->handleAckPacket(packet))
        qWarning() << "SyncClient::RxLkSpeak"
                   << " Failed processing eventlog acknowledgement";
}

// Loop auto-configuration and interrogation results go to their listeners
// as they came.
template <void (sc_LkPointManagerServices::*Signal)(SyncPacket &)>
void passOn(SyncClient &client, const SyncPacket &packet, const QSharedPointer<SC_PacketBuffer> &,
            const SC_DispatchEntry &)
{
    // The signal takes a non-const reference, which the const packet cannot bind to, so a local
    // copy is sent. It lasts only until the emit returns. The rows ask for just the sub-code byte,
    // so checking the length is left to the listener, as parsePointManagerReply() does.
    SyncPacket received = packet;
    emit(client.getPointManagerServices()->*Signal)(received);
}

// The row covers the sub-code and the reply type; the rest of the body
// depends on the type, and the packet finds it short itself.
void serialisationReply(SyncClient &client, const SyncPacket &, const QSharedPointer<SC_PacketBuffer> &buffer,
                        const SC_DispatchEntry &)
{
    SC_SerialisationServiceReplyPkt reply(buffer, &client);
    // Checked here rather than in handleIfWhole() so that the warning can name the reply type,
    // which lies within the row's minimum and is there even when the rest is short.
    if (buffer->isBad()) {
        qWarning().nospace() << "sc_LkPointManagerServices Truncated serialisation reply of type "
                             << int(reply.replyType()) << " dropped";
        return;
    }
    reply.handlePacketData();
}

// A panel update reply of one kind; the row covers the sub-code and the
// kind, the packet finds the rest short itself.
template <typename Packet>
void panelUpdateReplyOfKind(SyncClient &client, const QSharedPointer<SC_PacketBuffer> &buffer, int kind)
{
    // Packet alone decides what is parsed; kind is only for the warning.
    Packet reply(buffer, &client);
    if (buffer->isBad()) {
        qWarning().nospace() << "LkSpeak::PanelUpdate Truncated panel update reply of kind " << kind << " dropped";
        return;
    }
    reply.handlePacketData();
}

// Kinds the dialogue does not know are ignored.
void panelUpdateReply(SyncClient &client, const SyncPacket &, const QSharedPointer<SC_PacketBuffer> &buffer,
                      const SC_DispatchEntry &)
{
    using namespace LkSpeak::PanelUpdate;
    using Build = void (*)(SyncClient &, const QSharedPointer<SC_PacketBuffer> &, int);
    // A kind is its position in this list, so the order must not change: 0 builds the site list
    // reply, 4 the enrolment file path reply, and 5 falls past the end.
    static const Build kinds[] = {
        &panelUpdateReplyOfKind<SC_SiteListReplyPkt>,
        &panelUpdateReplyOfKind<SC_ProjectDetailsReplyPkt>,
        &panelUpdateReplyOfKind<SC_UpdateReplyPkt>,
        &panelUpdateReplyOfKind<SC_PanelUpdateOverviewReplyPkt>,
        &panelUpdateReplyOfKind<SC_DigitalEnrolmentFilePathReplyPkt>,
    };
    const int kind = SC_PanelUpdateReplyPkt::kindOf(*buffer);
    if (kind < int(std::size(kinds)))
        kinds[kind](client, buffer, kind);
}

// Being -1, it cannot be mistaken for a sub-code read from a byte, which is 0 to 255.
constexpr int Whole = SC_DispatchEntry::WholeFunctionCode;
using Code = LkFunctionCode::Code;

// The fourth column counts the sub-code: the 7 of "initiate connection" is the sub-code byte and 6
// more. For a body of variable length it covers only the part that must be there, and the handler
// finds out whether the rest is. The order of the rows does not affect lookup, but a pair of code
// and sub-code may be listed only once: Index would keep its last row, while addEntries() would
// replace its first.
QVector<SC_DispatchEntry> Entries = {
    {Code::Support, 18, "initiate connection", 7, &Table::withSynchronisingIcon<SC_InitiateConnectionPacket, true>},
    {Code::Support, 21, "engine configuration", SC_TESKConfigurationPkt::FixedPayload,
     &Table::buildAndHandle<SC_TESKConfigurationPkt>},
    {Code::Support, 25, "supervision", 5, &Table::buildAndHandle<SC_SupervisionPacket>},
    // Answers to the engine's commands and the controller's output points.
    {Code::Support, 1, "acknowledgement", 2, &Table::buildAndHandle<SC_AcknowledgementPkt>},
    {Code::LegacyNetworkFaultResponse, Whole, "legacy network fault response", 1, &networkFaultResponse<true>},
    {Code::NetworkFaultResponse, Whole, "network fault response", 1, &networkFaultResponse<false>},
    {Code::OutputPointsOn, Whole, "output points on", 1, &Table::buildAndHandle<SC_UpdateOutputPointsPkt>},
    {Code::OutputPointsOff, Whole, "output points off", 1, &Table::buildAndHandle<SC_UpdateOutputPointsPkt>},
    {Code::OutputPointsPulse1, Whole, "output points pulse 1", 1, &Table::buildAndHandle<SC_UpdateOutputPointsPkt>},
    {Code::OutputPointsPulse2, Whole, "output points pulse 2", 1, &Table::buildAndHandle<SC_UpdateOutputPointsPkt>},
    {Code::SetPulsePatterns, Whole, "pulse patterns", SC_SetPulsePatternsPkt::PayloadLength,
     &Table::buildAndHandle<SC_SetPulsePatternsPkt>},
    {Code::DateTimeInfo, Whole, "date and time", SC_DateTimeInfoPacket::PayloadLength,
     &Table::buildAndHandle<SC_DateTimeInfoPacket>},
    {Code::PointInformationReply, Whole, "point information reply", SC_PointInformationReplyPacket::FixedPayload,
     &Table::buildAndHandle<SC_PointInformationReplyPacket>},
    {Code::TextStringReply, Whole, "text string reply", 1, &Table::buildAndHandle<SC_TextStringReply>},
    {Code::PointCommandReply, Whole, "point command reply", SC_PointCommandReplyPacket::PayloadLength,
     &Table::buildAndHandle<SC_PointCommandReplyPacket>},
    {Code::PrintReportReply, Whole, "print report reply", SC_PrintReportReplyPkt::PayloadLength,
     &Table::buildAndHandle<SC_PrintReportReplyPkt>},
    {Code::LoopShutdownRestartReply, Whole, "loop shutdown or restart reply",
     SC_LoopShutdownRestartReplyPkt::PayloadLength, &Table::buildAndHandle<SC_LoopShutdownRestartReplyPkt>},
    {Code::StandardReply, Whole, "standard reply", SC_StandardReplyPkt::PayloadLength,
     &Table::buildAndHandle<SC_StandardReplyPkt>},
    {Code::SystemManagerSupport, 19, "software version request", SC_GUISoftwareVersionReqPacket::PayloadLength,
     &Table::buildAndHandle<SC_GUISoftwareVersionReqPacket>},
    {Code::SystemManagerSupport, 27, "diagnostics response", 2, &Table::buildAndHandle<SC_DiagnosticsResponsePkt>},
    {Code::SystemManagerSupport, 29, "connected services response", SC_ConnectedServicesResponsePkt::PayloadLength,
     &Table::buildAndHandle<SC_ConnectedServicesResponsePkt>},
    {Code::EventLogData, Whole, "event-log data", SC_EventLogDataPacket::MinimumPayload, &eventLogData},
    {Code::EventLogAck, Whole, "event-log acknowledgement", SC_EventLogAckPacket::PayloadLength, &eventLogAck},
    {SC_EventAcceptedPacket::FunctionCode, SC_EventAcceptedPacket::SubCode, "events accepted",
     SC_EventAcceptedPacket::MinimumPayload, &Table::buildAndHandle<SC_EventAcceptedPacket>},
    {Code::SystemManagerSupport, LkSpeak::PanelUpdate::SC_PanelUpdateReplyPkt::SubCode, "panel update reply", 2,
     &panelUpdateReply},
    {Code::PointManagerService, SC_PointManagerSinglePollReplyPkt::StartReplySubCode, "single poll start reply",
     SC_PointManagerSinglePollReplyPkt::PayloadLength, &Table::buildAndHandle<SC_PointManagerSinglePollReplyPkt>},
    {Code::PointManagerService, SC_PointManagerSinglePollReplyPkt::StopReplySubCode, "single poll stop reply",
     SC_PointManagerSinglePollReplyPkt::PayloadLength, &Table::buildAndHandle<SC_PointManagerSinglePollReplyPkt>},
    {Code::PointManagerService, 7, "loop auto-configuration", 1,
     &passOn<&sc_LkPointManagerServices::autoconfigurationPacketReceived>},
    {Code::PointManagerService, 9, "loop interrogation results", 1,
     &passOn<&sc_LkPointManagerServices::loopInterrogationResultsRecordPacketReceived>},
    {Code::PointManagerService, SC_RealDevPresentReplyPkt::SubCode, "real device present reply",
     SC_RealDevPresentReplyPkt::PayloadLength, &Table::buildAndHandle<SC_RealDevPresentReplyPkt>},
    {Code::PointManagerService, SC_ChangeAddrReplyPkt::SubCode, "change address reply",
     SC_ChangeAddrReplyPkt::PayloadLength, &Table::buildAndHandle<SC_ChangeAddrReplyPkt>},
    {Code::PointManagerService, SC_ManualStatusReplyPkt::SubCode, "manual point update status",
     SC_ManualStatusReplyPkt::PayloadLength, &Table::buildAndHandle<SC_ManualStatusReplyPkt>},
    {Code::PointManagerService, SC_PointLogRecordReplyPkt::SubCode, "point log record",
     SC_PointLogRecordReplyPkt::MinimumPayload, &Table::buildAndHandle<SC_PointLogRecordReplyPkt>},
    {Code::PointManagerService, SC_SerialisationServiceReplyPkt::SubCode, "serialisation reply",
     SC_SerialisationServiceReplyPkt::MinimumPayload, &serialisationReply},
};

// Puts the function code above the low 16 bits and the sub-code in them: code 2 with sub-code 18
// gives 0x20012. The mask matters for WholeFunctionCode: -1 becomes 0xFFFF, so the key is 0x2FFFF,
// where unmasked its set bits would wipe out the function code.
int keyOf(int functionCode, int subCode)
{
    return functionCode << 16 | (subCode & 0xFFFF);
}

struct Index
{
    // Row numbers rather than pointers, since appending to Entries can move the rows.
    QHash<int, int> rows;
    std::bitset<256> subCodeFamilies;

    Index()
    {
        for (int row = 0; row < Entries.size(); ++row) {
            const SC_DispatchEntry &entry = Entries.at(row);
            rows.insert(keyOf(entry.functionCode, entry.subCode), row);
            // A row with a sub-code needs a function code of 0 to 255, as bitset::set() throws
            // beyond that.
            if (entry.subCode != Whole)
                subCodeFamilies.set(size_t(entry.functionCode));
        }
    }
};

Index &index()
{
    // Built on the first call, which must come after Entries is initialised, so not from a static
    // initialiser elsewhere.
    static Index built;
    return built;
}

} // namespace

void SC_DispatchTable::handleIfWhole(SC_LkSpeakBasePacket &packet, const QSharedPointer<SC_PacketBuffer> &buffer,
                                     const SC_DispatchEntry &entry)
{
    // Only meaningful once the packet has been built over this buffer. A text string reply meets
    // its row's minimum with 1 byte, so its body can still end too early, and then nothing may be
    // acted on.
    if (buffer->isBad()) {
        qWarning().nospace() << "SyncClient::RxLkSpeak Truncated " << entry.name << " packet dropped";
        return;
    }
    packet.handlePacketData();
}

// withSynchronisingIcon() calls this before it builds the packet, so the icon has already been set
// when the packet is handled.
void SC_DispatchTable::showSynchronising(bool synchronising)
{
    SC_LinkEffects::installed()->setSynchronising(synchronising);
}

// No pointer from find() may be held across this call: an append can move the rows, and a
// replacement changes the row in place.
void SC_DispatchTable::addEntries(const QVector<SC_DispatchEntry> &rows)
{
    for (const SC_DispatchEntry &row : rows) {
        // Searches Entries itself, because the index does not yet know rows appended earlier in
        // this loop. If a pair comes twice in one call, the later row wins.
        const auto listed = std::find_if(Entries.begin(), Entries.end(), [&row](const SC_DispatchEntry &entry) {
            return entry.functionCode == row.functionCode && entry.subCode == row.subCode;
        });
        if (listed == Entries.end())
            Entries.append(row);
        else
            *listed = row;
    }
    // Without the rebuild find() would miss the appended rows, and hasSubCodes() any family they
    // begin.
    index() = Index();
}

const QVector<SC_DispatchEntry> &SC_DispatchTable::entries()
{
    // The live table, not a snapshot: later additions show through this reference.
    return Entries;
}

bool SC_DispatchTable::hasSubCodes(int functionCode)
{
    // The range is tested first because bitset::test() throws for a code outside it.
    return functionCode >= 0 && functionCode < 256 && index().subCodeFamilies.test(size_t(functionCode));
}

// Matches exactly and does not fall back from a sub-code to the whole function code. For a code
// without sub-codes the caller must pass WholeFunctionCode, not the first payload byte; an
// unlisted pair gives null.
const SC_DispatchEntry *SC_DispatchTable::find(int functionCode, int subCode)
{
    const auto row = index().rows.constFind(keyOf(functionCode, subCode));
    return row == index().rows.constEnd() ? nullptr : &Entries.at(*row);
}
