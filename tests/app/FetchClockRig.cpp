/*
 * Routes the timers of the historic fetch's state machine to a fake clock and reads the
 * controller's answers by line index. A timer gets its clock when it is created, so install() has
 * to run before the fetch makes its timers.
 */
#include "FetchClockRig.h"

#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "ScaledTimer.h"
#include "WaitUntil.h"
#include "core/SC_Timer.h"
#include "eventlog/HistoricEventsSynchronizerFSM/StateMachine.h"
#include "link/SyncClient.h"

FetchClockRig::FetchClockRig()
    : m_controller(InProcessEngine::controller())
    , m_fetchClock(std::make_unique<FakeClock>())
{
}

bool FetchClockRig::install()
{
    // The factory keeps this bare pointer, so uninstall() must run before the rig is destroyed.
    FakeClock *fetchClock = m_fetchClock.get();
    SC_Timer::setFactory([fetchClock](QObject *parent) -> SC_Timer * {
        if (qobject_cast<EventLog::HistoricEventsSynchronizerFSM::StateMachine *>(parent))
            return fetchClock->create(parent);
        return new ScaledTimer(parent, 1);
    });
    return waitUntil([] { return SyncClient::instance()->isLinkUp(); });
}

void FetchClockRig::uninstall()
{
    SC_Timer::setFactory({});
}

int FetchClockRig::commandSays(const QString &command, const QString &report)
{
    // Counted before the command goes out, so that an older line cannot pass for its answer.
    const int from = m_controller.lineCount();
    m_controller.command(command);
    return m_controller.waitForLineWithEvents(report, from, HeavyStepMs);
}

QString FetchClockRig::linesFrom(int from) const
{
    return m_controller.lines().mid(from).join(QLatin1Char('\n'));
}

int FetchClockRig::lineFrom(const QString &start, int from) const
{
    const QStringList lines = m_controller.lines();
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(start))
            return i;
    }
    // Looks through the lines once, without waiting for more.
    return -1;
}
