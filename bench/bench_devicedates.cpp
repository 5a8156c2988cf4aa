#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "core/DateTime.h"
#include "core/PointAddressKey.h"
#include "link/SyncClient.h"
#include "paneldata/DeviceTypeAttributeRecord.h"
#include "pointmodels/DeviceDatesModel.h"
#include "pointmodels/PointValueFetcher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// One panel of 32 loops of 250 CO detectors, 8,000 dated devices; of every
// three, one is in date, one ageing and one expired.
constexpr GeneratedSite::Shape Site{2, 32, 250};
constexpr quint8 Panel = 1;
constexpr quint8 CoType = 21;
constexpr quint8 Dated = 0x02;
constexpr quint32 FirstFunction = 0x01;
constexpr qint64 Day = 86400;

void buildSite()
{
    GeneratedSite::build(Site, [](int, int, int point) {
        return PointAddressKey(quint8(point), 1, CoType, Dated, FirstFunction, 251);
    });
    deviceTypeAttributes().insert(CoType, DeviceTypeAttributeRecord{0, 0, {0x0100}});
}

PointValueDetails answerFor(const SimplePointInfo &point)
{
    const qint64 offsets[] = {3 * 365, 100, -30};
    const qint64 now = DateTime::panelDateTime().toSecsSinceEpoch() - DateTime::PanelEpoch;
    PointValueDetails values;
    values.configuredDeviceType = CoType;
    values.deviceDate = quint32(now + offsets[point.point % 3] * Day);
    values.value13 = quint32(now - 400 * Day);
    return values;
}

// A whole scan of the panel: the screen's four lists over one fetcher,
// each device asked for and answered in turn, as the controller answers at
// once. The scan moves on by the answers alone; items are the answers.
void BM_DeviceDatesScan(benchmark::State &state)
{
    buildSite();
    for (auto _ : state) {
        PointValueFetcher fetcher;
        std::vector<std::unique_ptr<DeviceDatesModel>> lists;
        for (int kind = DeviceDatesModel::AllDevices; kind <= DeviceDatesModel::ExpiredDevices; ++kind)
            lists.emplace_back(std::make_unique<DeviceDatesModel>(&fetcher, kind, nullptr));
        DeviceDatesModel &all = *lists.front();
        all.fillAllDevices(Panel);
        all.setRowCount(all.listedCount());
        lists.at(1)->fillCoDevices(Panel);
        lists.at(1)->setRowCount(lists.at(1)->listedCount());
        all.startRefresh();
        int answers = 0;
        while (all.isScanning()) {
            const SimplePointInfo asked = all.listedDevice(all.scanIndex());
            emit SyncClient::instance()->PointInformationValues(asked, answerFor(asked), 0);
            ++answers;
        }
        if (answers != Site.loops * Site.pointsPerLoop || lists.back()->rowCount() == 0) {
            state.SkipWithError("the scan did not answer every device");
            break;
        }
        state.counters["answers"] = answers;
        state.counters["expired"] = lists.back()->rowCount();
    }
    state.SetItemsProcessed(state.iterations() * Site.loops * Site.pointsPerLoop);
}
BENCHMARK(BM_DeviceDatesScan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
