// The support packets that open a connection, on their own: the
// controller's connection request (sub-code 18) and engine configuration
// (sub-code 21), applied as after a loss of the link. The first byte sets
// the circumstances, the rest is the payload after the sub-code:
//   bit 0  the engine configuration, else the connection request
//   bit 1  header layout 1
//   bit 2  a configuration is awaited, so it is applied
//   bit 3  an acknowledgement asked

#include "fuzz/FuzzQt.h"
#include "link/SyncClient.h"
#include "link/packets/SC_InitiateConnectionPacket.h"
#include "link/packets/SC_TESKConfigurationPkt.h"
#include "tests/common/PacketBytes.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startQtForFuzzing(argc, argv);
    // An applied configuration saves the settings.
    workInTemporaryDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const quint8 circumstances = data[0];
    const quint8 subCode = (circumstances & 0x01) ? quint8(SC_TESKConfigurationPkt::SubCode)
                                                  : quint8(SC_InitiateConnectionPacket::SubCode);
    QByteArray payload(1, char(subCode));
    payload.append(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QByteArray packet = supportPacket(payload, circumstances & 0x08);
    if (circumstances & 0x02)
        packet = inLayout1(packet);
    SyncClient *client = SyncClient::instance();
    client->setConfigurationPending(circumstances & 0x04);
    client->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, packet});
    QCoreApplication::sendPostedEvents();
    return 0;
}
