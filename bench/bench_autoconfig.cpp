// The loop auto-configuration's read-back: three lists of 250 records
// handled one by one as the controller's frames arrive, from the link layer
// through the dispatch to the next request sent (budget: 1 ms a record);
// and the point log's window of cards rebuilt over a log of 255 records
// (budget: 5 ms a rebuild).

#include "GuiBenchmarkMain.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_LinkFramer.h"
#include "link/SC_LinkLayer.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "pointmodels/AutoConfig.h"
#include "pointmodels/LkPointLogRecords.h"
#include "screens/control/AUK_30118.h"
#include "tests/common/AutoConfigPackets.h"
#include "tests/common/FakeTransport.h"

#include <benchmark/benchmark.h>

#include <QVector>

namespace {

using namespace AutoConfigPackets;

constexpr int RecordsPerList = 250;
constexpr int Lists = 3;
constexpr int LogRecords = 255;

QByteArray frame(const QByteArray &payload)
{
    return SC_LinkFramer::frame(SyncClient::LkSpeakChannel, lkPacket(183, payload));
}

// The engine's receiving side as it runs, with the engine of a scan screen
// listening to the point-manager service.
class ReadBackRig final
{
public:
    ReadBackRig()
        : link(&transport)
    {
        SyncClient *client = SyncClient::instance();
        client->connectLinkLayer(&link);
        sc_LkPointManagerServices *services = client->getPointManagerServices();
        QObject::connect(services, &sc_LkPointManagerServices::autoconfigurationPacketReceived, &engine,
                         &AutoConfig::processAutoconfigurationPacket);
        QObject::connect(services, &sc_LkPointManagerServices::loopInterrogationResultsRecordPacketReceived, &engine,
                         &AutoConfig::processLoopInterrogationResultsRecord);
        link.Start();
        transport.connectController();
    }

    FakeTransport transport{FakeTransport::discard()};
    SC_LinkLayer link;
    AutoConfig engine;
};

void BM_AutoConfigReadBack(benchmark::State &state)
{
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    QVector<QByteArray> records;
    for (int list = 0; list < Lists; ++list) {
        for (int number = 0; number < RecordsPerList; ++number)
            records << frame(record(0, quint8(list), quint16(number), RecordsPerList - 1, quint8(number)));
    }
    const QByteArray scanned = frame(started()) + frame(scanEnded());
    ReadBackRig rig;
    int summaries = 0;
    QObject::connect(&rig.engine, &AutoConfig::summary, &rig.engine, [&summaries] { ++summaries; });
    for (auto _ : state) {
        state.PauseTiming();
        rig.engine.startScan(1, 3, 254, false);
        rig.transport.receive(scanned);
        state.ResumeTiming();
        for (const QByteArray &bytes : records)
            rig.transport.receive(bytes);
    }
    if (summaries != int(state.iterations()))
        state.SkipWithError("the read-back did not complete");
    state.SetItemsProcessed(state.iterations() * records.size());
    state.counters["records"] = records.size();
    state.counters["budget_ms_per_record"] = 1;
}
BENCHMARK(BM_AutoConfigReadBack)->Unit(benchmark::kMillisecond);

void BM_PointLogWindow(benchmark::State &state)
{
    LkPointLogRecords *log = LkPointLogRecords::instance();
    // The screen starts a fresh fetch as it opens: the log arrives after.
    AUK_30118 screen(11, QString());
    screen.resize(640, 480);
    const quint8 panel = log->panel();
    for (int record = 0; record < LogRecords; ++record) {
        TC::sPointLogRecordDetails_t details;
        details.time = quint32(record * 60);
        details.loop = 1;
        details.point = record % 250 + 1;
        details.details[6] = 10;
        log->addPointLogRecord(panel, quint8(record), quint8(LogRecords), 1, details);
    }
    int card = 0;
    for (auto _ : state) {
        screen.updatePointCard(0, card < LogRecords - 1 ? 1 : -(LogRecords - 1));
        card = screen.currentRecord();
    }
    state.counters["records"] = double(log->records().size());
    state.counters["budget_ms"] = 5;
    LkPointLogRecords::destroyInstance();
    SyncClient::destroyInstance();
}
BENCHMARK(BM_PointLogWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
