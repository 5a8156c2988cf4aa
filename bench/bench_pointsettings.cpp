#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/PointSettingsRecord.h"
#include "pointmodels/FilterModel.h"
#include "screens/commissioning/AUK_30041.h"

#include <QElapsedTimer>

#include <algorithm>

// The point settings on a panel of four full loops of 250 points: the list
// of addresses an insert offers, and the count the point settings screen
// shows as changes are staged one after another.

namespace {

constexpr quint8 Panel = 1;
constexpr int Loops = 4;
constexpr int PointsPerLoop = 250;
constexpr int StagedChanges = 1000;

void buildSite()
{
    GeneratedSite::build({2, Loops, PointsPerLoop}, [](int, int, int point) {
        return PointAddressKey(quint8(point), quint8(point % 200 + 1), 5, 0x03, 0x01, 251);
    });
}

PointSettingsRecord change(int index)
{
    PointSettingsRecord record;
    record.panel = Panel;
    record.loop = quint8(index / PointsPerLoop + 1);
    record.point = quint8(index % PointsPerLoop + 1);
    record.zone = 7;
    record.deviceUse = FilterModel::ConfiguredDeviceUse;
    record.text = QStringLiteral("Staged %1").arg(index);
    return record;
}

// Every second point of loop 1 staged for deletion: the insert list merges
// the 125 freed addresses into the loop's configuration.
void BM_InsertAddressList(benchmark::State &state)
{
    buildSite();
    CachedModifiedPoints::instance()->clearCachedList();
    for (int point = 2; point <= PointsPerLoop; point += 2)
        CachedModifiedPoints::cacheDeletion(Panel, 1, quint8(point));
    FilterModel filters(nullptr, true);
    filters.selectedPanel = Panel;
    filters.channelAddress = 1;
    filters.pointsKind = FilterModel::FreeAddresses;
    for (auto _ : state) {
        filters.rebuildPointsForKind();
        benchmark::DoNotOptimize(filters.pointsModel.rowCount());
    }
    state.counters["addresses"] = filters.pointsModel.rowCount();
    CachedModifiedPoints::instance()->clearCachedList();
}
BENCHMARK(BM_InsertAddressList)->Unit(benchmark::kMillisecond);

// A thousand changes staged one by one with the point settings screen
// showing the count: the slowest single change, pane update included.
void BM_StageThousandChanges(benchmark::State &state)
{
    buildSite();
    AUK_30041 screen(0, 0);
    screen.show();
    qint64 slowest = 0;
    for (auto _ : state) {
        CachedModifiedPoints::instance()->clearCachedList();
        QElapsedTimer timer;
        for (int index = 0; index < StagedChanges; ++index) {
            timer.start();
            CachedModifiedPoints::cacheModification(CachedModifiedPoints::SingleChange, change(index));
            slowest = std::max(slowest, timer.nsecsElapsed());
        }
    }
    state.counters["slowest_change_ms"] = double(slowest) / 1e6;
    state.counters["staged"] = CachedModifiedPoints::stagedCount();
    CachedModifiedPoints::instance()->clearCachedList();
}
BENCHMARK(BM_StageThousandChanges)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
