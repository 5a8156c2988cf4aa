// The system-status summary on a generated 200,000-point site with 10,000
// forced points and a full event log: opening the screen and each filter's
// refresh of an active list within 100 ms, and an update of the forced
// inputs map refreshing both active lists within 100 ms.
#include "EngineLinkUp.h"
#include "FullEventLog.h"
#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "screens/status/AUK_30025.h"

#include <QBitArray>

#include <benchmark/benchmark.h>

namespace {

constexpr GeneratedSite::Shape Site{100, 8, 250};
constexpr quint8 ConfiguredInput = 0x03;
constexpr quint32 FireFunction = 0x04;
constexpr quint32 DetectorFunction = 0x01;
constexpr int ActiveFireMap = 32;
constexpr int ActiveNonFireMap = 131;

// Two points in five fire inputs, the others detectors; one point in
// twenty forced (10,000 of them, fire and other), every fiftieth active,
// every hundredth disabled.
void prepareSite()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    GeneratedSite::build(Site, [](int, int, int point) {
        return PointAddressKey(quint8(point), quint8(point % 200 + 1), 5, ConfiguredInput,
                               point % 5 < 2 ? FireFunction : DetectorFunction, 251);
    });
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    for (const int page : {DataMapPages::Disabled, 15, ActiveFireMap, ActiveNonFireMap, DataMapPages::InputsForcedOn,
                           DataMapPages::InputsForcedOff, 144, DataMapPages::DisabledForced})
        maps->addMapPage(page);
    QBitArray forced(256), active(256), disabled(256);
    for (int point = 1; point <= Site.pointsPerLoop; ++point) {
        forced.setBit(point, point % 40 == 0 || point % 40 == 3);
        active.setBit(point, point % 50 == 0);
        disabled.setBit(point, point % 100 == 0);
    }
    for (int panel = 0; panel < Site.panels; ++panel) {
        for (int loop = 1; loop <= Site.loops; ++loop) {
            const ChannelAddress channel(12, quint8(loop), 0);
            maps->setChannelPoints(DataMapPages::InputsForcedOn, quint8(panel), channel, forced);
            maps->setChannelPoints(ActiveFireMap, quint8(panel), channel, active);
            maps->setChannelPoints(ActiveNonFireMap, quint8(panel), channel, active);
            maps->setChannelPoints(DataMapPages::Disabled, quint8(panel), channel, disabled);
        }
    }
}

void prepare()
{
    static bool logged = false;
    bringEngineLinkUp();
    prepareSite();
    if (!logged) {
        logged = true;
        FullEventLog::full();
    }
}

// The screen built: its four lists filled, the faults from the log.
void BM_SummaryOpen(benchmark::State &state)
{
    prepare();
    int rows = 0;
    for (auto _ : state) {
        AUK_30025 screen(3, 11, nullptr);
        rows = screen.fireModel()->rowCount() + screen.faultModel()->rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["budget_ms"] = 100;
}
BENCHMARK(BM_SummaryOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The active fire list refilled for its filter: 0 active, 1 disabled,
// 2 forced.
void BM_SummaryFilterRefresh(benchmark::State &state)
{
    prepare();
    AUK_30025 screen(3, 11, nullptr);
    SystemStatusViewerIsolatedForced *viewer = screen.fireViewer();
    AUK_90003 *radios[] = {&viewer->active, &viewer->disabled, &viewer->forced};
    radios[state.range(0)]->setChecked(true);
    for (auto _ : state)
        screen.updateActiveFire();
    state.counters["rows"] = screen.fireModel()->rowCount();
    state.counters["budget_ms"] = 100;
}
BENCHMARK(BM_SummaryFilterRefresh)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The controller's forced inputs map arrived: both active lists, shown with
// their forced filters, refilled.
void BM_ForcedMapUpdate(benchmark::State &state)
{
    prepare();
    AUK_30025 screen(3, 11, nullptr);
    screen.fireViewer()->forced.setChecked(true);
    screen.nonFireViewer()->forced.setChecked(true);
    for (auto _ : state) {
        screen.updateActiveFire();
        screen.updateActiveNonFire();
    }
    state.counters["fire"] = screen.fireModel()->rowCount();
    state.counters["nonFire"] = screen.nonFireModel()->rowCount();
    state.counters["budget_ms"] = 100;
}
BENCHMARK(BM_ForcedMapUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const int result = runGuiBenchmarks(argc, argv);
    EL_EventLogDBbase::destroyInstance();
    return result;
}
