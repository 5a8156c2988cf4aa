// A list of 10,000 rows saved as a text, CSV and PDF report: the rows saved
// per second, and the longest single step of the save, which holds the
// event loop and must stay within 100 ms so the screen stays live. And the
// event log's list of 10,000 and 65,537 fires saved as the list's save key
// does: the longest turn of the first save of the process, the copy of the
// log included, of every save and of the steps after the first; the fires brought by live events, or by
// a copy of the controller's log as an engine started again takes it.
#include "FullEventLog.h"
#include "GuiBenchmarkMain.h"
#include "ReportFolder.h"
#include "core/PanelConfiguration.h"
#include "core/SC_Timer.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/LappedFires.h"
#include "eventlog/LogCopyMemory.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
#include "screens/status/AUK_30073.h"
#include "screens/status/EventLogReportModel.h"
#include "session/PageStack.h"
#include "widgets/Page.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStandardItemModel>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <iterator>
#include <vector>

namespace {

constexpr int Rows = 10000;

// The event log's fires. Under the sanitizers (the tests' build, whose run
// of the benchmarks is a smoke check) a save of 65,537 fires took minutes
// of each case: there the fires are few.
#if defined(__SANITIZE_ADDRESS__)
constexpr int FireCounts[] = {1000};
#else
constexpr int FireCounts[] = {10000, 65537};
#endif

// The save's steps, each run on its own when the bench says, so each can be
// timed.
class StepTimer final : public SC_Timer
{
public:
    explicit StepTimer(QObject *parent)
        : SC_Timer(parent)
    {
    }
    void stop() override { m_pending = false; }
    bool isActive() const override { return m_pending; }
    void setSingleShot(bool) override { }
    void fire()
    {
        m_pending = false;
        emit timeout();
    }

protected:
    void arm(int) override { m_pending = true; }

private:
    bool m_pending = false;
};

// The saves' steps, made by the timers they ask for while it stands.
class SaveSteps final
{
public:
    SaveSteps()
    {
        SC_Timer::setFactory([this](QObject *parent) {
            auto *timer = new StepTimer(parent);
            m_timers.emplace_back(timer);
            return timer;
        });
    }
    ~SaveSteps() { SC_Timer::setFactory({}); }
    SaveSteps(const SaveSteps &) = delete;
    SaveSteps &operator=(const SaveSteps &) = delete;

    // Runs every pending step until none is left; the longest step in
    // milliseconds.
    double run(int &steps)
    {
        double longestMs = 0;
        QElapsedTimer clock;
        for (bool ran = true; ran;) {
            ran = false;
            for (const QPointer<StepTimer> &timer : m_timers) {
                if (timer && timer->isActive()) {
                    clock.start();
                    timer->fire();
                    longestMs = qMax(longestMs, clock.nsecsElapsed() / 1e6);
                    ++steps;
                    ran = true;
                    break;
                }
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_timers.clear();
        return longestMs;
    }

private:
    std::vector<QPointer<StepTimer>> m_timers;
};

QSharedPointer<PrintableModel> pointList()
{
    auto items = QSharedPointer<QStandardItemModel>::create();
    for (int row = 0; row < Rows; ++row) {
        auto *item = new QStandardItem;
        item->setData(QStringLiteral("1.%1.%2").arg(row / 250 + 1).arg(row % 250 + 1), 62);
        item->setData(QStringLiteral("Zone %1").arg(row % 400 + 1), 58);
        item->setData(QStringLiteral("Smoke detector, plant room %1").arg(row), 59);
        item->setData(QStringLiteral("Fault: device missing"), 63);
        items->appendRow(item);
    }
    auto model = QSharedPointer<PrintableModel>::create(items, true);
    model->title = QStringLiteral("Points");
    model->setRoles(QList<int>{62, 58, 59, 63});
    // Titles as short as the translated ones, so the page is upright as on
    // a panel.
    const QStringList titles{QStringLiteral("Address"), QStringLiteral("Zone"), QStringLiteral("Location"),
                             QStringLiteral("State")};
    for (int column = 0; column < titles.size(); ++column)
        model->setRoleTitle(model->roles().at(column), titles.at(column));
    return model;
}

void BM_SaveReport(benchmark::State &state)
{
    const int format = int(state.range(0));
    PanelConfiguration::instance()->setReportFormat(format);
    ReportFolder folder;
    PageStack::instance()->push(new Page);
    SaveSteps saveSteps;
    const QSharedPointer<PrintableModel> model = pointList();
    double longestStepMs = 0;
    int steps = 0;
    int lines = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        auto *save =
            new SaveReport(QStringLiteral("SS"), QStringLiteral("Points\r\nPanel 1"), model, {}, nullptr, false);
        clock.start();
        save->start();
        longestStepMs = qMax(longestStepMs, clock.nsecsElapsed() / 1e6);
        longestStepMs = qMax(longestStepMs, saveSteps.run(steps));
        state.PauseTiming();
        lines = folder.lastReportLines();
        folder.empty();
        state.ResumeTiming();
    }
    PageStack::destroyInstance();
    state.SetItemsProcessed(state.iterations() * Rows);
    state.counters["longest_step_ms"] = longestStepMs;
    state.counters["steps_per_save"] = double(steps) / double(state.iterations());
    // A save that failed (no stick, no file) writes nothing and would time nothing.
    state.counters["report_lines"] = lines;
}

// The event log list's save: the memory for its copy of the log made ready
// as the list does (or not: the copy takes fresh memory), the lapped fires
// found in the save key's turn, the log copied and the query run in the
// turn the save starts, then the save's steps.
void BM_EventLogSave(benchmark::State &state)
{
    const int fires = int(state.range(0));
    PanelConfiguration::instance()->setReportFormat(int(state.range(1)));
    const bool prepared = state.range(2) != 0;
    FullEventLog::ofFires(fires, 240, FullEventLog::Brought(state.range(3)));
    ReportFolder folder;
    PageStack::instance()->push(new Page);
    SaveSteps saveSteps;
    const QList<int> roles = AUK_30073::reportRoles();
    double firstSaveMs = 0;
    double firstKeyMs = 0;
    double firstStartMs = 0;
    double longestMs = 0;
    double longestStepMs = 0;
    int steps = 0;
    int lines = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        QObject context;
        LogCopyMemory memory;
        bool ready = !prepared;
        if (prepared) {
            LogCopyMemory::prepare(&context, [&](LogCopyMemory given) {
                memory = std::move(given);
                ready = true;
            });
        }
        while (!ready)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The save key's turn finds the lapped fires; the report's turn
        // after it copies the log.
        clock.start();
        EventLog::LappedFires::refresh();
        const double keyMs = clock.nsecsElapsed() / 1e6;
        clock.start();
        auto *events = new EventLogReportModel(roles);
        events->read(
            [](QSqlQuery &query) {
                return EventLogQueries::categoryEvents(query, 1 << EventLog::CategoryFire, -1, true, false, 1);
            },
            std::move(memory));
        auto printable = QSharedPointer<PrintableModel>::create(QSharedPointer<QAbstractItemModel>(events), true);
        printable->setRoles(roles);
        auto *save =
            new SaveReport(QStringLiteral("EL"), QStringLiteral("Event log\r\nPanel 1"), printable, {}, nullptr, false);
        save->start();
        const double startMs = clock.nsecsElapsed() / 1e6;
        const double stepMs = saveSteps.run(steps);
        longestStepMs = qMax(longestStepMs, stepMs);
        const double saveMs = std::max({keyMs, startMs, stepMs});
        if (firstSaveMs == 0) {
            firstSaveMs = saveMs;
            firstKeyMs = keyMs;
            firstStartMs = startMs;
        }
        longestMs = qMax(longestMs, saveMs);
        state.PauseTiming();
        lines = folder.lastReportLines();
        folder.empty();
        state.ResumeTiming();
    }
    PageStack::destroyInstance();
    state.counters["first_save_key_ms"] = firstKeyMs;
    state.counters["first_save_start_ms"] = firstStartMs;
    state.counters["first_save_longest_turn_ms"] = firstSaveMs;
    state.counters["longest_turn_ms"] = longestMs;
    state.counters["longest_step_ms"] = longestStepMs;
    state.counters["steps_per_save"] = double(steps) / double(state.iterations());
    state.counters["report_lines"] = lines;
}

} // namespace

// The fires brought by live events in fresh memory or ready; then by a
// copy of the controller's log, as an engine started again finds them.
void eventLogSaves(benchmark::internal::Benchmark *bench)
{
    constexpr int live = int(FullEventLog::Brought::Live);
    constexpr int copied = int(FullEventLog::Brought::Copied);
    for (const int format : {PanelConfiguration::Csv, PanelConfiguration::Pdf}) {
        for (const int fires : FireCounts) {
            for (const int prepared : {0, 1})
                bench->Args({fires, format, prepared, live});
        }
        bench->Args({FireCounts[std::size(FireCounts) - 1], format, 1, copied});
    }
}

BENCHMARK(BM_EventLogSave)
    ->Apply(eventLogSaves)
    ->ArgNames({"fires", "format", "prepared", "copied"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_SaveReport)
    ->Arg(PanelConfiguration::Text)
    ->Arg(PanelConfiguration::Csv)
    ->Arg(PanelConfiguration::Pdf)
    ->ArgNames({"format"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
