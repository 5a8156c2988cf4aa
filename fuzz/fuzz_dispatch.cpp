// The receive dispatch: any byte stream through the link layer into the
// protocol client, as from a connected controller. What the engine would
// send back goes nowhere; the point-text files it writes go into a
// temporary working directory. A loop auto-configuration is kept running
// and the point log fetched, so their replies are parsed and followed too.

#include "core/BucketMaster.h"
#include "fuzz/FuzzQt.h"
#include "link/SC_LinkLayer.h"
#include "link/Supervisor.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/sync/SC_SyncDispatchRows.h"
#include "pointmodels/AutoConfig.h"
#include "pointmodels/LkPointLogRecords.h"
#include "tests/common/FakeTransport.h"

namespace {

struct Engine
{
    FakeTransport transport{FakeTransport::discard()};
    SC_LinkLayer link{&transport};
    Supervisor supervisor;
    AutoConfig autoConfig;

    Engine()
    {
        SyncClient *client = SyncClient::instance();
        client->feedStateStore(BucketMaster::instance());
        SC_SyncDispatchRows::addToDispatchTable();
        client->connectLinkLayer(&link);
        sc_LkPointManagerServices *services = client->getPointManagerServices();
        QObject::connect(services, &sc_LkPointManagerServices::autoconfigurationPacketReceived, &autoConfig,
                         &AutoConfig::processAutoconfigurationPacket);
        QObject::connect(services, &sc_LkPointManagerServices::loopInterrogationResultsRecordPacketReceived,
                         &autoConfig, &AutoConfig::processLoopInterrogationResultsRecord);
        link.Start();
        LkPointLogRecords::instance()->restart();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startQtForFuzzing(argc, argv);
    workInTemporaryDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Engine engine;
    engine.transport.connectController();
    if (engine.autoConfig.isIdle())
        engine.autoConfig.startScan(1, 1, 254, false);
    engine.transport.receive(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    // What a burst of supervision requests gets 4 s later.
    engine.supervisor.ResponseTimeout();
    return 0;
}
