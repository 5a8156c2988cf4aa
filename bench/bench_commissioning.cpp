// The commissioning tasks on show while a mode switch waits for the panel:
// each update of the commissioning page refreshes every task's status,
// checks the waiting request and repaints the list, within 1 ms.
#include "GuiBenchmarkMain.h"
#include "core/BucketCmd.h"
#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/PanelConfiguration.h"
#include "core/PanelRecord.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "screens/commissioning/AUK_30031.h"
#include "screens/commissioning/ModeExecutors.h"
#include "widgets/AUK_90048.h"

#include <QCoreApplication>
#include <QListView>

#include <benchmark/benchmark.h>

namespace {

constexpr quint8 Panel = 1;

void setCommissioningValue(const QString &key, const QString &value)
{
    BucketMaster::instance()->receiveSyncCommand({BucketCmd::SetValue, SC_SyncPageIDS::eCommissioning, key, value});
}

void BM_CommissioningPageUpdate(benchmark::State &state)
{
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    PanelRecord record;
    record.panelName1 = QStringLiteral("Panel 1");
    PanelConfiguration::instance()->setPanelRecord(Panel, record);
    setCommissioningValue(BucketKeys::commissioningFlagKey(Panel, BucketKeys::rateOfRiseProc), QStringLiteral("1"));

    AUK_30031 screen;
    screen.resize(640, 480);
    screen.show();
    QCoreApplication::processEvents();
    // A rate-of-rise switch waits for the flag, which never changes here.
    CommissioningTasks::RateOfRiseExecutor waiting(Panel);
    waiting.execute();

    const QString timerKey = BucketKeys::panelKey(Panel, BucketKeys::optReEnbleTmr);
    int update = 0;
    for (auto _ : state) {
        setCommissioningValue(timerKey, QString::number(update++ % 7200));
        BucketMaster::instance()->receiveSyncCommand({BucketCmd::PageUpdated, SC_SyncPageIDS::eCommissioning, {}, {}});
        QCoreApplication::processEvents();
    }
    // The rows the list shows, so a run without the list does not pass.
    const auto *tasks = screen.findChild<AUK_90048 *>(QStringLiteral("taskSelector"));
    state.counters["tasks"] = tasks && tasks->listView()->model() ? tasks->listView()->model()->rowCount() : 0;
    state.counters["still_waiting"] = waiting.isFinished() ? 0 : 1;
    state.counters["budget_ms"] = 1;
}
BENCHMARK(BM_CommissioningPageUpdate)->Iterations(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
