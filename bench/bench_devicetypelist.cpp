#include "QuietBenchmarkMain.h"
#include "core/BucketMaster.h"
#include "core/ChannelAddress.h"
#include "core/PointCoreConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "pointmodels/FilterModel.h"

#include <benchmark/benchmark.h>

namespace {

// One panel, one loop of 250 addresses, all configured but a run of ten
// free addresses from 100, where the engineer inserts a point.
constexpr quint8 Panel = 1;
constexpr int PointsPerLoop = 250;
constexpr quint8 Loop = 1;
constexpr quint8 FirstFree = 100;
constexpr quint8 FreeRun = 10;
constexpr int DeviceTypes = 60;
constexpr int UsesPerType = 4;
constexpr int DeviceDescriptionsBucket = 12;

void buildSite()
{
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    PointCoreConfiguration *configuration = PointCoreConfiguration::instance();
    configuration->clearPanel(255);
    const ChannelAddress channel(12, Loop, 0);
    configuration->addChannel(Panel, channel, PointsPerLoop - FreeRun);
    for (int point = 1; point <= PointsPerLoop; ++point) {
        if (point < FirstFree || point >= FirstFree + FreeRun)
            configuration->addPoint(Panel, channel, PointAddressKey(quint8(point), quint8(point % 20 + 1), 5, 0x03,
                                                                    0x01, 251));
    }
    BucketMaster *store = BucketMaster::instance();
    int use = 100;
    for (int type = 1; type <= DeviceTypes; ++type) {
        store->setValue(DeviceDescriptionsBucket, QStringLiteral("%1|1").arg(type),
                        QStringLiteral("Device type %1").arg(type));
        for (int i = 0; i < UsesPerType; ++i, ++use) {
            // Every fifth type is a device of two addresses.
            const int kind = type % 5 == 0 ? (i % 2 == 0 ? 2 : 3) : 1;
            store->setValue(SC_SyncPageIDS::eDeviceUsesTable, QString::number(use),
                            QStringLiteral("%1|%2|Use %3").arg(kind).arg(type).arg(use));
        }
    }
    KeyOrderedDeviceUses::instance()->updateOrderedDeviceUses();
}

// What opening the device-type list of the insert screen costs: the loop's
// address sets, the types that fit the address and the uses of the staged
// type. The goal is well within 20 ms.
void BM_InsertDeviceTypeList(benchmark::State &state)
{
    buildSite();
    FilterModel filters(nullptr, false);
    filters.selectedPanel = Panel;
    filters.channelAddress = Loop;
    filters.pointAddress = FirstFree;
    filters.deviceType = 5;
    for (auto _ : state) {
        filters.computeAddressSets();
        filters.fillDevices();
        filters.fillDeviceUses();
        benchmark::DoNotOptimize(filters.firstFilteredModel()->rowCount());
    }
    state.counters["types"] = filters.firstFilteredModel()->rowCount();
    state.SetItemsProcessed(state.iterations() * PointsPerLoop);
}
BENCHMARK(BM_InsertDeviceTypeList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runQuietBenchmarks(argc, argv);
}
