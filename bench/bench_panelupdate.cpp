/*
 * Drives the AUK_40034 popup through its polling and its replies without waiting for real time.
 * While a ManualClock stands, SC_Timer's factory makes ManualTimers, which run only when tickAll()
 * fires them. One benchmark alternates ticks with replies emitted by SyncClient and checks that
 * polls, child objects and timers keep their counts; the other calls the popup's handler directly.
 * The clock must be made before the popup, whose timers would otherwise not come from this
 * factory.
 */
#include "GuiBenchmarkMain.h"
#include "core/SC_Timer.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40034.h"

#include <QPointer>
#include <QVector>

#include <benchmark/benchmark.h>

namespace {

// The popup's poll timer, fired by the bench as a clock would.
class ManualTimer final : public SC_Timer
{
public:
    explicit ManualTimer(QObject *parent)
        : SC_Timer(parent)
    {
        s_timers.append(this);
    }
    // Leaving the list here keeps count() at the timers still alive and tickAll() off dead ones.
    ~ManualTimer() override { s_timers.removeAll(this); }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

    // One interval passes for every running timer.
    static void tickAll()
    {
        // A slot may create or delete timers during the tick. The copy keeps the loop valid, a
        // deleted timer reads as null, and a new one waits for the next tick.
        const QVector<QPointer<ManualTimer>> timers(s_timers.cbegin(), s_timers.cend());
        for (const QPointer<ManualTimer> &timer : timers) {
            if (!timer || !timer->m_active)
                continue;
            // Set before the signal, so a slot that starts a single-shot timer again is not
            // overruled afterwards.
            timer->m_active = !timer->m_singleShot;
            emit timer->timeout();
        }
    }
    static int count() { return s_timers.size(); }

protected:
    // The interval is ignored: one tick fires a timer whatever time it was started with.
    void arm(int) override { m_active = true; }

private:
    static QVector<ManualTimer *> s_timers;
    bool m_active = false;
    bool m_singleShot = false;
};

QVector<ManualTimer *> ManualTimer::s_timers;

struct ManualClock
{
    ManualClock()
    {
        SC_Timer::setFactory([](QObject *parent) { return new ManualTimer(parent); });
    }
    ~ManualClock() { SC_Timer::setFactory({}); }
};

constexpr int SecondsInAnHour = 3600;

// An hour of polling: one overview request a second, each answered with the
// copying still under way. What the popup holds stays as it was.
void BM_ProgressPopupPollsForAnHour(benchmark::State &state)
{
    const ManualClock clock;
    int polls = 0;
    const QMetaObject::Connection counting =
        QObject::connect(SyncClient::instance(), &SyncClient::SendPacket, [&polls] { ++polls; });
    AUK_40034 popup(nullptr);
    const int children = popup.findChildren<QObject *>().size();
    const int timers = ManualTimer::count();
    LkSpeak::PanelUpdateOverview overview;
    overview.state = 2;
    overview.valueA = 2;
    overview.valueD = 3;
    for (auto _ : state) {
        // Also drops packets counted while the popup was being built.
        polls = 0;
        for (int second = 0; second < SecondsInAnHour; ++second) {
            ManualTimer::tickAll();
            // Runs from 0 to 100 and starts again, so second 101 sends 0; each reply differs from
            // the one before it.
            overview.valueE = quint8(second % 101);
            overview.valueC = quint16(second % 3 + 1);
            emit SyncClient::instance()->panelUpdateOverviewReply(overview);
        }
        if (polls != SecondsInAnHour)
            state.SkipWithError("a poll went missing or doubled");
        if (popup.findChildren<QObject *>().size() != children || ManualTimer::count() != timers)
            state.SkipWithError("the popup grew");
    }
    // The lambda holds a reference to the local polls and SyncClient outlives this function, so
    // the connection must end here.
    QObject::disconnect(counting);
    state.SetItemsProcessed(state.iterations() * SecondsInAnHour);
}
BENCHMARK(BM_ProgressPopupPollsForAnHour)->Unit(benchmark::kMillisecond);

// One overview as the controller sends it, handled: texts, keys, state.
void BM_OverviewHandled(benchmark::State &state)
{
    const ManualClock clock;
    AUK_40034 popup(nullptr);
    LkSpeak::PanelUpdateOverview overview;
    overview.state = 2;
    overview.valueA = 2;
    overview.valueD = 3;
    quint8 progress = 0;
    for (auto _ : state) {
        overview.valueE = progress;
        progress = quint8((progress + 1) % 101);
        // No tick is fired here, so only the handling is timed, with no polls in between.
        popup.handlePanelUpdateOverViewReply(overview);
    }
    if (popup.state() != 2)
        state.SkipWithError("the overview was not taken");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverviewHandled)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
