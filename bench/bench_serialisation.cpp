/*
 * Times one round of serialisation summaries for a full panel, from the signal to the redrawn
 * tree. The loops go into the configuration before the screen is built, and the row count confirms
 * that the tree shows them. Each timed pass then emits one summary per loop from the sync client's
 * services object and repaints after each one.
 */
#include "GuiBenchmarkMain.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "reports/AUK_30115.h"
#include "widgets/AUK_90040.h"

#include <QCoreApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

// A panel serialising all of its 32 loops: every second each loop's summary
// comes in, and each redraws its loop in the shown tree.
constexpr quint8 Panel = 1;
constexpr int Loops = 32;

using namespace LkSpeak::PointManagerServices;

void configureLoops()
{
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    // With 256 bits a loop number is its own index; bits 1 to 32 are set and bit 0 stays clear.
    QBitArray loops(256);
    for (int loop = 1; loop <= Loops; ++loop)
        loops.setBit(loop);
    LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
}

// One item is one loop's summary, taken and drawn.
void BM_SerialisationSecond(benchmark::State &state)
{
    configureLoops();
    AUK_30115 screen(0, QString(), Panel, 255);
    screen.resize(640, 480);
    screen.show();
    QCoreApplication::processEvents();
    if (screen.tree()->treeView()->model()->rowCount() != Loops) {
        state.SkipWithError("the tree has not every loop");
        return;
    }
    sc_LkPointManagerServices *services = SyncClient::instance()->getPointManagerServices();
    int progress = 0;
    for (auto _ : state) {
        // Runs 1 to 7, then 0, so each round differs from the one before; progress * 30 peaks at
        // 210 and still fits a quint8.
        progress = (progress + 1) % 8;
        for (int loop = 1; loop <= Loops; ++loop) {
            emit services->SerialisationSummaryResponse(Panel, quint8(loop), eRunning,
                                                        eSerialisationProgress(progress), 86400, 250, 250,
                                                        quint8(progress), 0, quint8(progress * 30), 1, 2, 0, 0, 0);
            // Posted events are delivered first and the viewport is then painted at once, so 32
            // summaries cannot merge into a single paint.
            QCoreApplication::sendPostedEvents();
            screen.tree()->treeView()->viewport()->repaint();
        }
    }
    state.SetItemsProcessed(state.iterations() * Loops);
}
BENCHMARK(BM_SerialisationSecond)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
