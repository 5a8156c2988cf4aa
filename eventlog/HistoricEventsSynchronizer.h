#pragma once

#include "core/SC_Singleton.h"
#include "eventlog/EventData.h"
#include "eventlog/HistoricEventsSynchronizerFSM/StateMachine.h"
#include "eventlog/HistoricEventsSynchronizerFSM/States.h"

#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

namespace EventLog {

// Fetches the controller's stored events after a start or a reconnection:
// registers a historic client with the controller's event-log service,
// stores the events sent to that client as historic ones, and de-registers
// when the controller ends the transfer. A state machine:
//   Idle -start-> Running{Registering -ack 0-> Registered -ack 12/4, 60 s
//   quiet, stop-> DeRegistering -ack 2-> Finished}; Running -link lost->
//   DisconnectedError (also when it began with the link down), -60 s
//   unanswered-> TimeoutError -30 s-> Running.
// A later launch() starts a new run from Finished and either error, as a
// run that did not bring the controller's whole log does.
//
// Only a copy taken while the engine knows its panel's reset codes can say
// which fires its last reset ended: without them every fire the copy brings
// would stand. No run starts before the controller's engine configuration
// has told them: the connection asks for its copy once it has.
class HistoricEventsSynchronizer final
    : public QObject
    , public SC_Singleton<HistoricEventsSynchronizer>
{
    Q_OBJECT

public:
    static constexpr int StartDelayMs = 45000;
    static constexpr int SupervisionMs = 60000;
    static constexpr int RestartDelayMs = 30000;

    explicit HistoricEventsSynchronizer(HistoricLogClient *client);
    // A run given up with its synchroniser leaves a cut copy.
    ~HistoricEventsSynchronizer() override;

    // The client that instance() makes the engine's synchroniser talk to.
    static void setLinkClient(HistoricLogClient *client);

    bool isRunning() const;
    // The innermost active state, such as "RegisteredState"; empty before
    // the machine has started.
    QString stateName() const;

public slots:
    // Starts a run 45 s from now, once the caller has returned.
    void launch();
    // Starts a run as soon as the caller has returned: after a completed
    // sync there is nothing left to wait for. Void while a run is going on.
    void launchNow();
    void stop();

signals:
    void finished();

private:
    friend class SC_Singleton<HistoricEventsSynchronizer>;

    HistoricEventsSynchronizer();

    template <typename State, typename... Arguments> State *addState(const char *name, Arguments &&...arguments);
    void buildTransitions();
    void buildLinkTransitions();
    void buildActions();
    void launchAfter(int delayMs);
    void sendRegistrationAck(quint16 clientId, const QVariant &ack);
    void handleEventLogData(const EventData &record, const QVariant &data);
    void handleFSMFinish();
    void noteEntered(QAbstractState *state);

    HistoricEventsSynchronizerFSM::StateMachine m_machine;
    HistoricEventsSynchronizerFSM::IdleState *m_idle;
    HistoricEventsSynchronizerFSM::RunningState *m_running;
    HistoricEventsSynchronizerFSM::ErrorState *m_error;
    HistoricEventsSynchronizerFSM::FinishedState *m_finished;
    HistoricEventsSynchronizerFSM::RegisteringState *m_registering;
    HistoricEventsSynchronizerFSM::RegisteredState *m_registered;
    HistoricEventsSynchronizerFSM::DeRegisteringState *m_deRegistering;
    HistoricEventsSynchronizerFSM::DisconnectedErrorState *m_disconnectedError;
    HistoricEventsSynchronizerFSM::TimeoutErrorState *m_timeoutError;
    static QPointer<HistoricLogClient> s_linkClient;
    // The states a run went through, a state re-entered in a row counted
    // (the registered state is entered again for every event received).
    QVector<QPair<QString, int>> m_runPath;
    // Whether the controller said, in this run, that it sent all it had.
    bool m_copyComplete = false;
    // Whether this run was stopped rather than ended by the controller.
    bool m_stopped = false;
    // Whether a run cut short since the last whole copy was asked again at
    // once: the next one cut short waits the usual delay.
    bool m_retriedAtOnce = false;
};

} // namespace EventLog
