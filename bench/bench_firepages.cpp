// The pages an operator opens during a fire whose reading grows with the
// fires that stand, over 10,000 and 65,537 fires: how long each holds the
// screen thread when its key is pressed (the page built, shown and drawn,
// up to the event loop), and the longest turn of the event loop after it
// until its reading is done. A live fire waits for the longer of the two.
#include "EngineLinkUp.h"
#include "FullEventLog.h"
#include "GuiBenchmarkMain.h"
#include "core/TeskGlobalConfig.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30074.h"
#include "screens/status/AUK_30085.h"
#include "screens/status/AUK_30086.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int FireZones = 100;
// Turns of the event loop with nothing to do that end the reading.
constexpr int IdleTurns = 20;
constexpr qint64 IdleTurnNs = 50000;

// The event loop run until it idles; the longest turn, in milliseconds.
double longestTurnUntilIdle()
{
    QElapsedTimer turn;
    qint64 longest = 0;
    for (int idle = 0; idle < IdleTurns;) {
        turn.start();
        QCoreApplication::processEvents();
        const qint64 took = turn.nsecsElapsed();
        longest = std::max(longest, took);
        idle = took < IdleTurnNs ? idle + 1 : 0;
    }
    return double(longest) / 1e6;
}

enum class Page { Home, FireScreen, FiresList, ZonesView, NewestFire, GeneralSummary };

std::unique_ptr<QWidget> build(Page page)
{
    switch (page) {
    case Page::Home:
        return std::make_unique<AUK_30002>(1, 1);
    case Page::FireScreen:
        return std::make_unique<AUK_30086>(1, false);
    case Page::FiresList:
        return std::make_unique<AUK_30085>(1, 1, true, 1, AUK_30085::AllFires, 1, nullptr);
    case Page::ZonesView:
        return std::make_unique<AUK_30085>(1, 1, true, 0, AUK_30085::AllZones, 0, nullptr);
    case Page::NewestFire:
        return std::make_unique<AUK_30085>(1, AUK_30085::LoggedFire{1, 1, FullEventLog::newestFirePosition()}, nullptr);
    case Page::GeneralSummary:
        return std::make_unique<AUK_30074>(1, 1, nullptr);
    }
    return nullptr;
}

void BM_PageOpened(benchmark::State &state)
{
    const auto page = Page(state.range(0));
    const int fires = int(state.range(1));
    const bool zoneFiltering = state.range(2) != 0;
    bringEngineLinkUp();
    // The fires are another panel's: this panel's would stand against its
    // own fire status, which says no fire without a controller.
    TeskGlobalConfig::instance()->setPanelNumber(2);
    FullEventLog::ofFires(fires, FireZones);
    TeskGlobalConfig::instance()->setZoneFiltering(zoneFiltering);
    QImage canvas(640, 480, QImage::Format_ARGB32_Premultiplied);
    double longestTurn = 0;
    for (auto _ : state) {
        std::unique_ptr<QWidget> shown = build(page);
        shown->show();
        shown->render(&canvas);
        state.PauseTiming();
        longestTurn = std::max(longestTurn, longestTurnUntilIdle());
        shown.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["longest_turn_after_ms"] = longestTurn;
}

void pages(benchmark::internal::Benchmark *bench)
{
    // By the number of fires first: writing the log takes longer than the
    // pages it serves.
    for (const int fires : {10000, 65537}) {
        for (const Page page :
             {Page::Home, Page::FireScreen, Page::FiresList, Page::ZonesView, Page::NewestFire, Page::GeneralSummary}) {
            // The zones view is the one of zone filtering; the fire screen
            // and the list count zones under it.
            const bool zonesMatter = page == Page::FireScreen || page == Page::FiresList;
            if (page != Page::ZonesView)
                bench->Args({int(page), fires, 0});
            if (page == Page::ZonesView || zonesMatter)
                bench->Args({int(page), fires, 1});
        }
    }
}
BENCHMARK(BM_PageOpened)
    ->ArgNames({"page", "fires", "zoneFiltering"})
    ->Apply(pages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const int result = runGuiBenchmarks(argc, argv);
    EL_EventLogDBbase::destroyInstance();
    return result;
}
