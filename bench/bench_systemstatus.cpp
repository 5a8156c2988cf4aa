// The system-status lists on a large network and a full event log: each
// zone model's refresh and each point-list factory within 50 ms, a loop's
// four lists within 5 ms, and a value reply redrawing its row of a
// 200,000-row list within 5 ms.
#include "FullEventLog.h"
#include "GeneratedSite.h"
#include "QuietBenchmarkMain.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/SyncClient.h"
#include "pointmodels/LoopStatusModels.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusZoneCountModel.h"

#include <QBitArray>

#include <benchmark/benchmark.h>

namespace {

// Panels 1 to 99 of 8 loops of 253 points walk as 200,376 points.
constexpr GeneratedSite::Shape Network{100, 8, 253};
constexpr int ActiveFirePage = 32;
constexpr quint8 Panel = 1;
constexpr int LiveFires = 50;

// Every fourth point disabled, every third forced, every tenth active; two
// points in five fire detectors, so that each list has fire and other
// points.
void buildNetwork()
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // All pages are added before any points are set. Only the disabled, forced-on and active fire
    // pages get points below.
    for (const int page :
         {DataMapPages::Disabled, DataMapPages::InputsForcedOn, DataMapPages::DisabledForced, ActiveFirePage, 15})
        maps->addMapPage(page);
    GeneratedSite::build(
        Network,
        [](int, int, int point) {
            // The second argument wraps after 240, so point 241 gives 0 and point 253 gives 12.
            // Points whose remainder by 5 is 0 or 1 get 0x04, which is 101 of the 253 on a loop.
            return PointAddressKey(quint8(point), quint8(point % 241), 5, 0x03, point % 5 < 2 ? 0x04 : 0x01, 251);
        },
        [maps](int panel) {
            for (int loop = 1; loop <= Network.loops; ++loop) {
                // 256 bits let points 1 to 253 be their own indexes, with bit 0 left clear.
                QBitArray disabled(256), forced(256), active(256);
                for (int point = 1; point <= Network.pointsPerLoop; ++point) {
                    // Each loop gets 63 disabled, 84 forced and 25 active points. The sets
                    // overlap: point 12 is disabled and forced, and point 60 is in all three.
                    disabled.setBit(point, point % 4 == 0);
                    forced.setBit(point, point % 3 == 0);
                    active.setBit(point, point % 10 == 0);
                }
                const ChannelAddress channel(12, quint8(loop), 0);
                maps->setChannelPoints(DataMapPages::Disabled, quint8(panel), channel, disabled);
                maps->setChannelPoints(DataMapPages::InputsForcedOn, quint8(panel), channel, forced);
                maps->setChannelPoints(ActiveFirePage, quint8(panel), channel, active);
            }
        });
}

// A full log, then live fires and standing faults of panel 1 in many zones.
void fullLogWithLiveFires()
{
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count, and both kinds share one log. Without the flag each call would add another
    // 100 events.
    static bool written = false;
    if (written)
        return;
    written = true;
    EL_EventLogDBbase *log = FullEventLog::full();
    for (int index = 1; index <= 2 * LiveFires; ++index) {
        // Numbering goes on after the full log's own events. Indexes 1 to 50 become fires and 51
        // to 100 faults.
        EventLog::EventData event = FullEventLog::siteEvent(FullEventLog::Size + index);
        event.eventCat = index <= LiveFires ? EventLog::CategoryFire : EventLog::CategoryFault;
        event.statusBits = 0x04;
        event.node = Panel;
        // Zones run from 0 to 39. The 50 fires reach all 40, with 1 to 10 used twice; the 50
        // faults also reach all 40, with 11 to 20 used twice.
        event.zone = quint8(index % 40);
        log->insertData(&event, true);
    }
}

void BM_ZoneModelUpdate(benchmark::State &state)
{
    fullLogWithLiveFires();
    SystemStatusFireFaultZonesModel zones(int(state.range(0)), nullptr);
    // Set before the first update, to the same panel number that the inserted fires and faults
    // carry.
    zones.node = Panel;
    for (auto _ : state)
        zones.updateModel();
    state.counters["rows"] = zones.rowCount();
    state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_ZoneModelUpdate)->ArgName("kind")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoneDisablementCounts(benchmark::State &state)
{
    buildNetwork();
    // One model serves all iterations, so every fill after the first works on a model that has
    // already been filled.
    SystemStatusZoneCountModel counts;
    for (auto _ : state)
        fillZoneDisablementCounts(Panel, &counts);
    state.counters["rows"] = counts.rowCount();
    state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_ZoneDisablementCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gives the page-based fill the one-argument shape that the factory table needs.
void fillActiveFires(CountModel *model)
{
    fillPointDataMapModel(model, ActiveFirePage);
}

using Factory = void (*)(CountModel *);
// The position here is the benchmark's "factory" argument, so 0 is the fire disablements and 5 the
// active fires. A change in length needs the DenseRange below changed too, or an entry is left out
// or the index runs past the end.
const Factory Factories[] = {fillFireDisableMapModel,  fillFireForceMapModel, fillNonFireDisableMapModel,
                             fillNonFireForceMapModel, fillDisablementsModel, fillActiveFires};

void BM_PointListFactory(benchmark::State &state)
{
    buildNetwork();
    SystemStatusPointsModel list;
    const Factory factory = Factories[state.range(0)];
    for (auto _ : state)
        factory(&list);
    state.counters["rows"] = list.rowCount();
    state.counters["budget_ms"] = 50;
}
BENCHMARK(BM_PointListFactory)->ArgName("factory")->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildLoopStatusModels(benchmark::State &state)
{
    buildNetwork();
    SystemStatusLoopSnapshotModel all, responding, notResponding, isolators;
    for (auto _ : state)
        buildLoopStatusModels(Panel, 1, &all, &responding, &notResponding, &isolators);
    // Counts the first of the four lists only; the time covers all four.
    state.counters["rows"] = all.rowCount();
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_BuildLoopStatusModels)->Unit(benchmark::kMillisecond)->UseRealTime();

// A reply for a point near the end of a 200,000-row list reaches its row.
void BM_ValueReplyRedrawsItsRow(benchmark::State &state)
{
    QVector<SimplePointInfo> points;
    points.reserve(200000);
    // A panel takes 8 * 253 = 2024 indexes. Index 253 is panel 1, loop 2, point 1; index 2024 is
    // panel 2, loop 1, point 1; the last, 199999, is panel 99, loop 7, point 130. No address
    // repeats, so a reply belongs to one row.
    for (int index = 0; index < 200000; ++index)
        points.append({quint8(1 + index / 2024), 12, 0, quint8(1 + index / 253 % 8), quint8(1 + index % 253)});
    SystemStatusPointsModel list;
    list.addPoints(points);
    // Index 199993, which is panel 99, loop 7, point 124. A search from the front of the list
    // would have to pass nearly every row to find it.
    const SimplePointInfo point = points.at(points.size() - 7);
    PointValueDetails values;
    list.fetcher().fetch(point, values);
    int redrawn = 0;
    // Counts change signals from the model, not paints, as no view is attached. A count of zero
    // would show that the replies did not reach the list.
    QObject::connect(&list, &QAbstractItemModel::dataChanged, [&redrawn] { ++redrawn; });
    for (auto _ : state)
        emit SyncClient::instance()->PointInformationValues(point, values, 0);
    state.counters["rows"] = list.rowCount();
    state.counters["redrawn"] = redrawn;
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_ValueReplyRedrawsItsRow)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runQuietBenchmarks(argc, argv);
}
