#include "GuiBenchmarkMain.h"
#include "SameThreadLink.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "reports/DeviceSerialModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Panels 0 and 1 of the controller emulator, each with one loop of 250
// devices.
constexpr int PointsPerLoop = 250;
constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;
constexpr int GiveUpMs = 60000;

// The engine's link to the emulator, up for the whole run.
SameThreadLink *controllerLink()
{
    static std::unique_ptr<SameThreadLink> link;
    if (!link) {
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        link = std::make_unique<SameThreadLink>();
        const QString site = QStringLiteral("--site=2x1x%1").arg(PointsPerLoop);
        if (!link->connect({site, QStringLiteral("--empty-log")}))
            return nullptr;
        link->controller().command(QStringLiteral("layout 1"));
        if (!link->heartbeatAnswered())
            return nullptr;
    }
    return link.get();
}

// The serial numbers report's walk of a whole loop over the link: each
// request leaves as the previous reply arrives, nothing else paces it.
// Items are the devices listed.
void BM_SerialNumberWalk(benchmark::State &state)
{
    if (!controllerLink()) {
        state.SkipWithError("the controller emulator did not come up");
        return;
    }
    for (auto _ : state) {
        DeviceSerialModel all(false);
        DeviceSerialModel mismatched(true);
        mismatched.followWalk(&all);
        all.startWalk(Panel, Loop);
        QElapsedTimer waited;
        waited.start();
        while (all.isWalking() && waited.elapsed() < GiveUpMs)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        if (all.isWalking() || all.rowCount() != PointsPerLoop) {
            state.SkipWithError("the walk did not list the whole loop");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * PointsPerLoop);
}
BENCHMARK(BM_SerialNumberWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
