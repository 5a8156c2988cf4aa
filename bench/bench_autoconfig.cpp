// The loop auto-configuration's read-back: three lists of 250 records
// handled one by one as the controller's packets arrive (budget: 1 ms a
// record); and the point log's window of cards rebuilt over a log of 255
// records (budget: 5 ms a rebuild).

#include "GuiBenchmarkMain.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "pointmodels/AutoConfig.h"
#include "pointmodels/LkPointLogRecords.h"
#include "screens/control/AUK_30118.h"
#include "tests/common/AutoConfigPackets.h"

#include <benchmark/benchmark.h>

#include <QVector>

namespace {

using namespace AutoConfigPackets;

constexpr int RecordsPerList = 250;
constexpr int Lists = 3;
constexpr int LogRecords = 255;

SyncPacket controller(const QByteArray &payload)
{
    return SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)};
}

void BM_AutoConfigReadBack(benchmark::State &state)
{
    TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
    QVector<SyncPacket> records;
    for (int list = 0; list < Lists; ++list) {
        for (int number = 0; number < RecordsPerList; ++number)
            records << controller(record(0, quint8(list), quint16(number), RecordsPerList - 1, quint8(number)));
    }
    SyncPacket started = controller(AutoConfigPackets::started());
    SyncPacket ended = controller(scanEnded());
    AutoConfig engine;
    int summaries = 0;
    QObject::connect(&engine, &AutoConfig::summary, &engine, [&summaries] { ++summaries; });
    for (auto _ : state) {
        state.PauseTiming();
        engine.startScan(1, 3, 254, false);
        engine.processAutoconfigurationPacket(started);
        engine.processAutoconfigurationPacket(ended);
        state.ResumeTiming();
        for (SyncPacket &packet : records)
            engine.processLoopInterrogationResultsRecord(packet);
    }
    benchmark::DoNotOptimize(summaries);
    state.SetItemsProcessed(state.iterations() * records.size());
    state.counters["records"] = records.size();
    state.counters["budget_ms_per_record"] = 1;
    SyncClient::destroyInstance();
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
