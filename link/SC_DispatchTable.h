#pragma once

#include "link/SyncPacket.h"

#include <QSharedPointer>
#include <QVector>

#include <type_traits>

class SC_LkSpeakBasePacket;
class SC_PacketBuffer;
class SyncClient;

// What the engine does with each kind of received LkSpeak packet. A row
// names a function code and, for the families that have them, a sub-code
// (the first payload byte). The payload must hold at least minimumPayload
// bytes (the sub-code included) before the handler sees it.
struct SC_DispatchEntry
{
    static constexpr int WholeFunctionCode = -1;

    using Handler = void (*)(SyncClient &client, const SyncPacket &packet,
                             const QSharedPointer<SC_PacketBuffer> &buffer, const SC_DispatchEntry &entry);

    int functionCode;
    int subCode;
    const char *name;
    int minimumPayload;
    Handler handler;
};

class SC_DispatchTable final
{
public:
    static const QVector<SC_DispatchEntry> &entries();
    // True when the function code is dispatched further by sub-code.
    static bool hasSubCodes(int functionCode);
    static const SC_DispatchEntry *find(int functionCode, int subCode);
    // The floors above the link add the rows of the packets they parse
    // themselves. A row for a code and sub-code already listed takes its
    // place, so adding the same rows again changes nothing.
    static void addEntries(const QVector<SC_DispatchEntry> &rows);

    // Row handlers: the packet is built over the received bytes and acts
    // when its fields were all there.
    template <typename Packet>
    static void buildAndHandle(SyncClient &client, const SyncPacket &, const QSharedPointer<SC_PacketBuffer> &buffer,
                               const SC_DispatchEntry &entry)
    {
        Packet packet = makePacket<Packet>(buffer, client);
        handleIfWhole(packet, buffer, entry);
    }

    // The synchronising icon shows from a connection request to the end of
    // the synchronisation.
    template <typename Packet, bool Synchronising>
    static void withSynchronisingIcon(SyncClient &client, const SyncPacket &packet,
                                      const QSharedPointer<SC_PacketBuffer> &buffer, const SC_DispatchEntry &entry)
    {
        showSynchronising(Synchronising);
        buildAndHandle<Packet>(client, packet, buffer, entry);
    }

    static void handleIfWhole(SC_LkSpeakBasePacket &packet, const QSharedPointer<SC_PacketBuffer> &buffer,
                              const SC_DispatchEntry &entry);

private:
    template <typename Packet>
    static Packet makePacket(const QSharedPointer<SC_PacketBuffer> &buffer, SyncClient &client)
    {
        if constexpr (std::is_constructible_v<Packet, const QSharedPointer<SC_PacketBuffer> &, SyncClient *>)
            return Packet(buffer, &client);
        else
            return Packet(buffer);
    }

    static void showSynchronising(bool synchronising);
};
