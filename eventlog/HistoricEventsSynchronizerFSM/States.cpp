#include "eventlog/HistoricEventsSynchronizerFSM/States.h"

#include "core/SC_Timer.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "eventlog/HistoricEventsSynchronizerFSM/MyEvent.h"
#include "eventlog/HistoricEventsSynchronizerFSM/StateMachine.h"
#include "eventlog/HistoricLogClient.h"

namespace EventLog {
namespace HistoricEventsSynchronizerFSM {

MachineState::MachineState(StateMachine &machine, QState *parent)
    : QState(parent)
    , m_machine(machine)
{
}

// A start posted by an earlier launch(), or the restart of a run that went
// unanswered, is void once a run has begun: it would fetch the whole log
// again right after this run ends.
void RunningState::onEntry(QEvent *)
{
    m_machine.cancelPosts(StartEvent::type());
    m_machine.cancelPosts(RestartEvent::type());
}

void RunningState::onExit(QEvent *)
{
    m_machine.timer().stop();
    if (HistoricLogClient *client = m_machine.client())
        client->clearHistoricClient();
}

// A start that falls due while the link is down (a delayed launch, a
// restart, a launch queued just before the loss) would wait a minute for an
// answer that cannot come, holding off the reconnection's own launch.
void RegisteringState::onEntry(QEvent *)
{
    HistoricLogClient *client = m_machine.client();
    if (client && !client->isConnected()) {
        m_machine.postEvent(new LinkDownEvent);
        return;
    }
    m_machine.timer().start(HistoricEventsSynchronizer::SupervisionMs);
    if (client)
        client->sendRegistrationRequest(2, 0, 0, 3, RegistrationFilter::defaults());
}

void RegisteredState::onEntry(QEvent *)
{
    m_machine.timer().start(HistoricEventsSynchronizer::SupervisionMs);
}

void DeRegisteringState::onEntry(QEvent *)
{
    m_machine.timer().start(HistoricEventsSynchronizer::SupervisionMs);
    if (HistoricLogClient *client = m_machine.client()) {
        client->sendDeRegistrationRequest(m_machine.clientId());
        client->clearHistoricClient();
    }
}

void TimeoutErrorState::onEntry(QEvent *)
{
    m_machine.postAfter<RestartEvent>(HistoricEventsSynchronizer::RestartDelayMs);
}

} // namespace HistoricEventsSynchronizerFSM
} // namespace EventLog
