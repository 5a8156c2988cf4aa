// The pages an operator opens during a fire whose reading grows with the
// fires that stand, over 10,000 and 65,537 fires: how long each holds the
// screen thread when its key is pressed (the page built, shown and drawn,
// up to the event loop), and the longest turn of the event loop after it
// until its reading is done. A live fire waits for the longer of the two.
// And the event log's fires saved as a report from its list: the longest
// turn from the save key until the progress popup is up, and until the
// save has ended.
#include "EngineLinkUp.h"
#include "FullEventLog.h"
#include "GuiBenchmarkMain.h"
#include "ReportFolder.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EventData.h"
#include "reports/SaveReport.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30074.h"
#include "screens/status/AUK_30085.h"
#include "screens/status/AUK_30073.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "widgets/Page.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>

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

// The fires listed by status and saved: the save key's turn, then every
// turn of the event loop until the progress popup is on top, and on until
// the save has ended.
void BM_FiresSaved(benchmark::State &state)
{
    const int fires = int(state.range(0));
    const int format = int(state.range(1));
    bringEngineLinkUp();
    TeskGlobalConfig::instance()->setPanelNumber(2);
    FullEventLog::ofFires(fires, FireZones);
    PanelConfiguration::instance()->setReportFormat(format);
    ReportFolder folder;
    double longestToPopup = 0;
    double longestToEnd = 0;
    int longestStage = -1;
    int lines = 0;
    QElapsedTimer turn;
    for (auto _ : state) {
        PageStack *stack = PageStack::instance();
        stack->push(new ::Page);
        auto *list = new AUK_30073(QStringLiteral("Fires"), quint16(1 << EventLog::CategoryFire), false,
                                   AUK_30073::AllPanels, nullptr);
        stack->push(list);
        QCoreApplication::processEvents();
        turn.start();
        list->showWaitPopupAndPrint();
        double longest = double(turn.nsecsElapsed()) / 1e6;
        bool popupUp = false;
        // The stage a turn began in; the save's end (and its deletion) past
        // the last.
        int stage = -1;
        QPointer<SaveReport> save;
        do {
            if (!save && (save = qApp->findChild<SaveReport *>())) {
                // It began collecting as it started.
                stage = AUK_40048::CollectingRows;
                QObject::connect(save, &SaveReport::updateStage, [&stage](AUK_40048::eSaveStage now) { stage = now; });
            }
            const int began = save ? stage : AUK_40048::WritingFile + 1;
            turn.start();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const double took = double(turn.nsecsElapsed()) / 1e6;
            if (took > longest && popupUp)
                longestStage = began;
            longest = std::max(longest, took);
            if (!popupUp && stack->isTopPage(QStringLiteral("AUK_40048"))) {
                popupUp = true;
                longestToPopup = std::max(longestToPopup, longest);
            }
        } while (!popupUp || save || qApp->findChild<SaveReport *>());
        longestToEnd = std::max(longestToEnd, longest);
        lines = folder.lastReportLines();
        state.PauseTiming();
        PageStack::destroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["longest_turn_to_popup_ms"] = longestToPopup;
    state.counters["longest_turn_to_end_ms"] = longestToEnd;
    state.counters["files"] = folder.files();
    state.counters["report_lines"] = lines;
    state.counters["stage_of_longest_turn_after_popup"] = longestStage;
}
BENCHMARK(BM_FiresSaved)
    ->ArgNames({"fires", "format"})
    ->ArgsProduct({{10000, 65537}, {PanelConfiguration::Csv, PanelConfiguration::Pdf}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const int result = runGuiBenchmarks(argc, argv);
    EL_EventLogDBbase::destroyInstance();
    return result;
}
