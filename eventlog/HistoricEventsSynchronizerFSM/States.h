#pragma once

#include <QState>

namespace EventLog {
namespace HistoricEventsSynchronizerFSM {

class StateMachine;

// The states of a historic synchronisation. Top level: IdleState (initial),
// RunningState, ErrorState, FinishedState. RunningState holds
// RegisteringState (initial), RegisteredState and DeRegisteringState;
// ErrorState holds DisconnectedErrorState and TimeoutErrorState and is
// always entered through one of them.

// A state that acts on the machine as it is entered or left.
class MachineState : public QState
{
    Q_OBJECT

public:
    MachineState(StateMachine &machine, QState *parent);

protected:
    StateMachine &m_machine;
};

class IdleState final : public QState
{
    Q_OBJECT

public:
    using QState::QState;
};

// While running, the machine's timer watches for a controller that stops
// answering; leaving the run stops routing data to the historic client.
class RunningState final : public MachineState
{
    Q_OBJECT

public:
    using MachineState::MachineState;

protected:
    void onEntry(QEvent *event) override;
    void onExit(QEvent *event) override;
};

// Asks the controller for a historic client.
class RegisteringState final : public MachineState
{
    Q_OBJECT

public:
    using MachineState::MachineState;

protected:
    void onEntry(QEvent *event) override;
};

// Takes the controller's events; each one enters the state again, so the
// quiet time counts from the last.
class RegisteredState final : public MachineState
{
    Q_OBJECT

public:
    using MachineState::MachineState;

protected:
    void onEntry(QEvent *event) override;
};

// Gives the historic client back.
class DeRegisteringState final : public MachineState
{
    Q_OBJECT

public:
    using MachineState::MachineState;

protected:
    void onEntry(QEvent *event) override;
};

class ErrorState final : public QState
{
    Q_OBJECT

public:
    using QState::QState;
};

// The link was lost: a new launch() leaves it.
class DisconnectedErrorState final : public QState
{
    Q_OBJECT

public:
    using QState::QState;
};

// The controller did not answer; the run starts again 30 s later, or at a launch().
class TimeoutErrorState final : public MachineState
{
    Q_OBJECT

public:
    using MachineState::MachineState;

protected:
    void onEntry(QEvent *event) override;
};

// The run is over. Not a final state: the machine keeps running so that a
// later launch() (after a reconnection) starts a new run from here.
class FinishedState final : public QState
{
    Q_OBJECT

public:
    using QState::QState;
};

} // namespace HistoricEventsSynchronizerFSM
} // namespace EventLog
