// The network diagnostics tree of a full network of 100 nodes (3,400
// lines) built within 50 ms and a node's update redrawn within 5 ms; the
// system review of a fully equipped panel built within 20 ms.
#include "GuiBenchmarkMain.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/SWVersions.h"
#include "pointmodels/NetworkDiagnosticsModel.h"
#include "pointmodels/SystemStatusNetworkConfigModel.h"
#include "reports/SystemReviewModel.h"
#include "screens/service/AUK_30030.h"
#include "screens/service/AUK_30112.h"
#include "widgets/RolesDelegate.h"

#include <QCoreApplication>
#include <QSharedPointer>

#include <benchmark/benchmark.h>

namespace {

constexpr int Nodes = 100;
constexpr quint8 Panel = 1;

QSharedPointer<SystemStatusNetworkConfigModel> fullNetwork()
{
    // The node states go in before updateModel below, which builds the list from the panel
    // network.
    PanelsFromLkNetConfiguration::instance()->setNodeStates(QVector<quint8>(Nodes, 1));
    auto nodes = QSharedPointer<SystemStatusNetworkConfigModel>::create(nullptr);
    nodes->updateModel(SystemStatusNetworkConfigModel::PanelNetwork);
    return nodes;
}

// Counts the lines of a whole tree by recursion, the parent itself left out: two top rows with
// three children each give 2 * (1 + 3) = 8. Children are looked up under column 0 only.
int itemCount(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    int count = 0;
    for (int row = 0; row < model.rowCount(parent); ++row)
        count += 1 + itemCount(model, model.index(row, 0, parent));
    return count;
}

void BM_DiagnosticsTreeBuild(benchmark::State &state)
{
    const QSharedPointer<SystemStatusNetworkConfigModel> nodes = fullNetwork();
    NetworkDiagnosticsModel tree;
    for (auto _ : state)
        tree.build(nodes.data(), &RolesDelegate::roleTitle);
    state.counters["items"] = itemCount(tree);
    // Reported beside the measured time for comparison; nothing here fails a run that exceeds it.
    state.counters["budget_ms"] = 50;
}
// A fixed iteration count keeps the library from calling the function again and again to find one.
BENCHMARK(BM_DiagnosticsTreeBuild)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DiagnosticsNodeRedraw(benchmark::State &state)
{
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    const QSharedPointer<SystemStatusNetworkConfigModel> nodes = fullNetwork();
    AUK_30030 status(3, 11, nodes, QSharedPointer<CountModel>::create(nullptr), AUK_30030::PanelNetwork);
    auto *diagnostics = new AUK_30112(nodes, &status);
    diagnostics->resize(640, 480);
    diagnostics->show();
    // Handles the events of the first showing before the loop, so that their cost does not fall on
    // the first node's update.
    QCoreApplication::processEvents();
    quint8 node = 0;
    for (auto _ : state) {
        LkNetworkStats::instance()->setNodeStatus(node, 0);
        // Inside the measured loop, because a widget's update is normally only posted and is
        // painted when events are processed.
        QCoreApplication::processEvents();
        // Wraps from 99 to 0, so the 200 iterations go through all 100 nodes twice.
        node = quint8((node + 1) % Nodes);
    }
    state.counters["nodes"] = diagnostics->diagnosticsModel()->rowCount();
    state.counters["budget_ms"] = 5;
}
BENCHMARK(BM_DiagnosticsNodeRedraw)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every section filled: boards, 16 bus modules, gateways, a network card,
// 16 loop cards, option cards and expansion nodes.
void equipFully(quint8 panel)
{
    SWVersions *versions = SWVersions::instance();
    const QVector<VersionRecord> firmware{VersionRecord{0, 2, 4, 1, 700000000}, VersionRecord{1, 1, 0, 0, 690000000}};
    versions->addEquipment(panel, 1, 0, 0, 0, firmware);
    versions->addEquipment(panel, 2, 1, 0, 0, firmware);
    versions->addEquipment(panel, 3, 3, 0, 0, firmware);
    for (quint8 node = 0; node < 16; ++node) {
        // The second argument after the panel runs from 2 to 10 and then repeats: node 8 gives 10,
        // node 9 gives 2 again.
        versions->addEquipment(panel, 6, 2 + node % 9, 1, node, firmware);
        versions->addEquipment(panel, 6, 0, 5, node, firmware);
        versions->addEquipment(panel, 5, 7, 0, node, firmware);
        versions->addEquipment(panel, 5, 1 + node % 4, 1, node, firmware);
    }
    for (int loop = 1; loop <= 16; ++loop) {
        LoopDriverRecord driver;
        driver.loopNumber = loop;
        // Two neighbouring loops share a card address: loops 1 and 2 give 1, loops 15 and 16 give
        // 8.
        driver.cardAddress = quint8((loop + 1) / 2);
        LoopDriverConfiguration::instance()->addLoopDriver(panel, driver);
        versions->addEquipment(panel, 4, 0, 0, quint8(loop), firmware);
    }
}

void BM_SystemReviewBuild(benchmark::State &state)
{
    // Equipment is entered once, before the model is made, so the loop times buildSections alone.
    equipFully(Panel);
    SystemReviewModel review(Panel);
    for (auto _ : state)
        review.buildSections();
    // Counted after the loop, so the walk over the tree is not part of the time.
    state.counters["lines"] = itemCount(review);
    state.counters["budget_ms"] = 20;
}
BENCHMARK(BM_SystemReviewBuild)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
