#include "eventlog/HistoricEventsSynchronizer.h"

#include "core/SC_LogBudget.h"
#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricAckType.h"
#include "eventlog/HistoricEventsSynchronizerFSM/AckTypeTransition.h"
#include "eventlog/HistoricEventsSynchronizerFSM/DataTransition.h"
#include "eventlog/HistoricEventsSynchronizerFSM/EventTypeTransition.h"
#include "eventlog/HistoricEventsSynchronizerFSM/MyEvent.h"
#include "eventlog/HistoricLogClient.h"

#include <QDebug>

#include <utility>

namespace EventLog {

using namespace HistoricEventsSynchronizerFSM;

QPointer<HistoricLogClient> HistoricEventsSynchronizer::s_linkClient;

void HistoricEventsSynchronizer::setLinkClient(HistoricLogClient *client)
{
    s_linkClient = client;
}

HistoricEventsSynchronizer::HistoricEventsSynchronizer()
    : HistoricEventsSynchronizer(s_linkClient)
{
}

HistoricEventsSynchronizer::HistoricEventsSynchronizer(HistoricLogClient *client)
    : m_machine(client, this)
{
    qRegisterMetaType<EventData>("EventLog::EventData");
    m_idle = addState<IdleState>("IdleState", &m_machine);
    m_running = addState<RunningState>("RunningState", m_machine, &m_machine);
    m_error = addState<ErrorState>("ErrorState", &m_machine);
    m_finished = addState<FinishedState>("FinishedState", &m_machine);
    m_registering = addState<RegisteringState>("RegisteringState", m_machine, m_running);
    m_registered = addState<RegisteredState>("RegisteredState", m_machine, m_running);
    m_deRegistering = addState<DeRegisteringState>("DeRegisteringState", m_machine, m_running);
    m_disconnectedError = addState<DisconnectedErrorState>("DisconnectedErrorState", m_error);
    m_timeoutError = addState<TimeoutErrorState>("TimeoutErrorState", m_machine, m_error);
    m_machine.setInitialState(m_idle);
    m_running->setInitialState(m_registering);

    buildTransitions();
    if (m_machine.client())
        buildLinkTransitions();
    else
        qWarning() << "[Hist EventLog SM] HistoricEventsSynchronizer: no event-log client to synchronise with";
    buildActions();
    // A fire reset refused because events are missing asks for them again.
    connect(EL_EventLogDBbase::instance(), &EL_EventLogDBbase::resyncHistoricLog, this,
            &HistoricEventsSynchronizer::launch);
    m_machine.start();
}

// The machine goes with the synchroniser without leaving its running state,
// so the copy it began is ended here: a controller that clears the log while
// a copy runs gets a new synchroniser, and the old copy must not be held.
HistoricEventsSynchronizer::~HistoricEventsSynchronizer()
{
    if (!isRunning())
        return;
    if (EL_EventLogDBbase *log = EL_EventLogDBbase::existingInstance())
        log->endHistoricCopy(false);
}

template <typename State, typename... Arguments>
State *HistoricEventsSynchronizer::addState(const char *name, Arguments &&...arguments)
{
    auto *state = new State(std::forward<Arguments>(arguments)...);
    state->setObjectName(QLatin1String(name));
    connect(state, &QState::entered, this, [this, state] { noteEntered(state); });
    return state;
}

// One line per run, written when the run has ended, rather than one per
// state entered: a re-fetch of 10,000 events enters 10,000 states. A
// controller may end runs as fast as it likes: the log's budget counts
// them, and the last run is the one the log ends on.
void HistoricEventsSynchronizer::noteEntered(QAbstractState *state)
{
    if (state == m_running || state->parentState() == m_running) {
        if (!m_runPath.isEmpty() && m_runPath.constLast().first == state->objectName())
            ++m_runPath.last().second;
        else
            m_runPath.append({state->objectName(), 1});
        return;
    }
    // The error state is entered with one of its own; the run is named then.
    if (m_runPath.isEmpty() || !state->findChildren<QAbstractState *>().isEmpty())
        return;
    QStringList steps;
    for (const auto &[name, times] : std::as_const(m_runPath))
        steps << (times > 1 ? QStringLiteral("%1 x%2").arg(name).arg(times) : name);
    steps << state->objectName();
    m_runPath.clear();
    static const QString RunKey = QStringLiteral("[Hist EventLog SM] run");
    SC_LogBudget::writeLatest(RunKey, QStringLiteral("%1: %2").arg(RunKey, steps.join(QStringLiteral(" > "))));
}

namespace {

template <typename Transition> Transition *leadingTo(QAbstractState *target, Transition *transition)
{
    transition->setTargetState(target);
    return transition;
}

} // namespace

// A state's own transitions are tried before its parent's.
void HistoricEventsSynchronizer::buildTransitions()
{
    leadingTo(m_running, new StartTransition(m_idle));
    m_registered->addTransition(&m_machine.timer(), &SC_Timer::timeout, m_deRegistering);
    leadingTo(m_deRegistering, new StopTransition(m_registered));
    m_running->addTransition(&m_machine.timer(), &SC_Timer::timeout, m_timeoutError);
    leadingTo(m_finished, new StopTransition(m_running));
    leadingTo(m_running, new RestartTransition(m_error));
    // After a reconnection the link launches again: a run that ended, was
    // cut by the lost link or waits to try again after going unanswered
    // must start anew at once so the gap is filled.
    leadingTo(m_running, new StartTransition(m_disconnectedError));
    leadingTo(m_running, new StartTransition(m_timeoutError));
    leadingTo(m_running, new StartTransition(m_finished));
}

void HistoricEventsSynchronizer::buildLinkTransitions()
{
    HistoricLogClient *client = m_machine.client();
    auto *accepted = leadingTo(m_registered, new AckTypeTransition(client, RegistrationAccepted, m_registering));
    connect(accepted, &QAbstractTransition::triggered, this,
            [this, accepted] { sendRegistrationAck(accepted->clientId(), accepted->ack()); });
    // Only a transfer the controller calls complete brought its whole log:
    // one it ended early may stop anywhere, and settles nothing.
    auto *complete = leadingTo(m_deRegistering, new AckTypeTransition(client, TransferComplete, m_registered));
    connect(complete, &QAbstractTransition::triggered, this, [this] { m_copyComplete = true; });
    leadingTo(m_deRegistering, new AckTypeTransition(client, TransferEnded, m_registered));
    // A self-transition: leaving and entering the state again restarts its
    // 60 s, so the quiet time counts from the last packet.
    auto *data = leadingTo(m_registered, new DataTransition(client, m_machine, m_registered));
    connect(data, &QAbstractTransition::triggered, this,
            [this, data] { handleEventLogData(data->record(), data->data()); });
    leadingTo(m_finished, new AckTypeTransition(client, DeRegistrationConfirmed, m_deRegistering));
    m_running->addTransition(client, &HistoricLogClient::disconnected, m_disconnectedError);
    leadingTo(m_disconnectedError, new LinkDownTransition(m_running));
}

// The states' own actions are their entry and exit; the synchroniser only
// tells when a run has finished, and the log while a copy runs.
void HistoricEventsSynchronizer::buildActions()
{
    connect(m_finished, &QState::entered, this, &HistoricEventsSynchronizer::handleFSMFinish);
    connect(m_running, &QState::entered, this, [this] {
        m_copyComplete = false;
        m_stopped = false;
        EL_EventLogDBbase::instance()->beginHistoricCopy();
    });
    connect(m_running, &QState::exited, this, [this] {
        if (EL_EventLogDBbase *log = EL_EventLogDBbase::existingInstance())
            log->endHistoricCopy(m_copyComplete);
    });
}

bool HistoricEventsSynchronizer::isRunning() const
{
    return m_machine.configuration().contains(m_running);
}

QString HistoricEventsSynchronizer::stateName() const
{
    const QSet<QAbstractState *> active = m_machine.configuration();
    for (QState *state : std::initializer_list<QState *>{m_idle, m_finished, m_registering, m_registered,
                                                         m_deRegistering, m_disconnectedError, m_timeoutError}) {
        if (active.contains(state))
            return state->objectName();
    }
    return {};
}

void HistoricEventsSynchronizer::launch()
{
    launchAfter(StartDelayMs);
}

void HistoricEventsSynchronizer::launchNow()
{
    launchAfter(0);
}

// The run starts once the caller has returned.
void HistoricEventsSynchronizer::launchAfter(int delayMs)
{
    QMetaObject::invokeMethod(
        this,
        [this, delayMs] {
            if (TeskGlobalConfig::instance()->knowsResetCodes())
                m_machine.postAfter<StartEvent>(delayMs);
            else
                qDebug() << "[Hist EventLog SM] no copy before the engine configuration's reset codes";
        },
        Qt::QueuedConnection);
}

void HistoricEventsSynchronizer::stop()
{
    m_stopped = true;
    m_machine.postEvent(new StopEvent);
}

void HistoricEventsSynchronizer::sendRegistrationAck(quint16 clientId, const QVariant &ack)
{
    m_machine.setClientId(clientId);
    HistoricLogClient *client = m_machine.client();
    if (!client)
        return;
    client->setClientId(clientId);
    client->sendRequestAck(1, 0, ack);
}

void HistoricEventsSynchronizer::handleEventLogData(const EventData &record, const QVariant &data)
{
    if (!EL_EventLogDBbase::instance()->insertData(&record, false))
        qWarning() << "[Hist EventLog SM] Error when inserting data for event" << record.seqNo << "into DB";
    HistoricLogClient *client = m_machine.client();
    if (client && client->isDataAckExpected())
        client->sendDataAck(data, 0);
}

// A copy that did not come whole (the controller went quiet or ended it
// early) settled nothing, and the screen may name a fire a missed reset
// ended: unless the run was stopped on purpose, it is asked for again, at
// once the first time since a whole copy, then after the usual delay, so as
// not to keep a controller that keeps ending them early busy with copies.
void HistoricEventsSynchronizer::handleFSMFinish()
{
    SC_LogBudget::print("[Historic EventLog client] Finished synchronization");
    if (m_copyComplete) {
        m_retriedAtOnce = false;
    } else if (!m_stopped) {
        launchAfter(m_retriedAtOnce ? StartDelayMs : 0);
        m_retriedAtOnce = true;
    }
    emit finished();
}

} // namespace EventLog
