/*
 * Times two walk test screens on a generated 200,000-point site: the start screen's counts and the
 * rebuild of the untested and failed list. buildSite sets up the points, the panel's loops, the
 * walk test's data maps and its running summary before either screen is created. Each timed pass
 * checks its result against the number of points the setup implies, so a fast but wrong answer
 * ends the run with an error.
 */
#include "GeneratedSite.h"
#include "GuiBenchmarkMain.h"
#include "core/PanelConfiguration.h"
#include "core/PointAddressKey.h"
#include "core/PointDataMapsConfiguration.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/WalkTestSelectors.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "screens/commissioning/AUK_30062.h"
#include "screens/commissioning/AUK_30065.h"
#include "widgets/AUK_90004.h"

#include <QAbstractItemView>
#include <QBitArray>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

// 25 panels of 32 loops of 250 detectors, 200,000 points, 8,000 on each
// panel; every detector's zone is its loop. Panel 1 runs a walk test of
// every zone in which every second point has been tested.
constexpr GeneratedSite::Shape Site{25, 32, 250};
constexpr quint8 Panel = 1;
// 32 * 250 = 8,000 points, of which 4,000 are untested.
constexpr int PanelPoints = Site.loops * Site.pointsPerLoop;
constexpr int Untested = PanelPoints / 2;
constexpr quint8 Configured = 0x01;
constexpr quint8 Input = 0x02;
constexpr quint32 Detector = 0x01;
constexpr int DetectorsRow = 1;
constexpr quint8 AllZones = 255;
constexpr quint8 RunningStatus = 2;
constexpr quint8 DetectorsGroup = 16;

void buildSite()
{
    GeneratedSite::build(Site, [](int, int loop, int point) {
        return PointAddressKey(quint8(point), quint8(loop), 5, quint8(Configured | Input), Detector, 251);
    });
    // The configuration, maps and summary below are set once per process, however often the
    // benchmarks call this; the site build above is requested on every call.
    static bool walkTest = false;
    if (walkTest)
        return;
    walkTest = true;
    QBitArray loops(255);
    for (int loop = 1; loop <= Site.loops; ++loop)
        loops.setBit(loop);
    LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
    PanelConfiguration::instance()->setPanelRecord(Panel, PanelRecord());
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    QBitArray all(256);
    QBitArray everySecond(256);
    for (int point = 1; point <= Site.pointsPerLoop; ++point) {
        all.setBit(point);
        // Even points only, 125 on each loop. The 125 odd ones on each of 32 loops make up the
        // 4,000 untested points.
        everySecond.setBit(point, point % 2 == 0);
    }
    // Page 23 gets every point of the panel, while 24, 25 and 131 get the even ones. Each page is
    // added before its points are set.
    for (int page : {23, 24, 25, 131}) {
        maps->addMapPage(page);
        for (int loop = 1; loop <= Site.loops; ++loop)
            maps->setChannelPoints(page, Panel, ChannelAddress(12, quint8(loop), 0), page == 23 ? all : everySecond);
    }
    // The first of the six counts is the panel's 8,000 points and the rest are zero.
    WalkTestHandler::instance()->updateSummary(Panel, AllZones, RunningStatus, DetectorsGroup,
                                               {PanelPoints, 0, 0, 0, 0, 0}, QBitArray(), 1);
    WalkTestHandler::instance()->setSelectedNode(Panel);
}

// The start screen over all loops of the panel, detectors: both of its
// pane's counts, each a walk of the panel's points.
void BM_StartScreenCounts(benchmark::State &state)
{
    buildSite();
    AUK_30062 screen;
    screen.filterModel().selectedPanel = Panel;
    auto *kinds = screen.findChild<TypeSelector *>();
    QAbstractItemView *kindList = kinds->filterEditor()->findChild<QAbstractItemView *>();
    // ClearAndSelect leaves this row as the only choice. The click that follows passes an invalid
    // index, so the choice has to come from the selection made here.
    kindList->selectionModel()->select(kindList->model()->index(DetectorsRow, 0), QItemSelectionModel::ClearAndSelect);
    kinds->itemClicked(QModelIndex());
    auto *loops = screen.findChild<LoopFilterSelector *>();
    loops->filterEditor();
    loops->updateModel();
    // The choice comes last, once the editor has been requested and the model updated.
    loops->selectLoop(LoopFilterSelector::AllLoops);
    // Looked up once, outside the timed loop, so the search through the child widgets is not
    // measured.
    const QTableWidget *counts =
        screen.summaryStatus()->findChild<QTableWidget *>(QStringLiteral("countersTableWidget"));
    for (auto _ : state) {
        screen.updateLozengeBar(1);
        // Read again after each update, because a table may replace its items. QTableWidget
        // returns null for a cell with no item, so that is tested before the text.
        const QTableWidgetItem *inTest = counts->item(1, 1);
        if (!inTest || inTest->text() != QString::number(PanelPoints)) {
            state.SkipWithError("devices in test miscounted");
            break;
        }
    }
    // Two counts over 8,000 points make 16,000 items a pass.
    state.SetItemsProcessed(state.iterations() * PanelPoints * 2);
}
BENCHMARK(BM_StartScreenCounts)->Unit(benchmark::kMillisecond);

// The summary's untested and failed view of the panel rebuilt, as a burst
// of results settles.
void BM_UntestedFailedRebuild(benchmark::State &state)
{
    buildSite();
    AUK_30065 screen;
    for (auto _ : state) {
        screen.updateUntestedFailedModel();
        // Only the odd points should be listed, 4,000 rows; a different count ends the run.
        if (screen.pointsModel()->rowCount() != Untested) {
            state.SkipWithError("untested points lost");
            break;
        }
    }
    // Items are the 8,000 points considered, not the 4,000 rows that remain.
    state.SetItemsProcessed(state.iterations() * PanelPoints);
}
BENCHMARK(BM_UntestedFailedRebuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
