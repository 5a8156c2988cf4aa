/*
 * Narrows a signal transition by the signal's first argument.
 */
#include "session/ConnectionStateTransition.h"

#include <QStateMachine>

ConnectionStateTransition::ConnectionStateTransition(const char *signal, bool expected)
    : QSignalTransition(nullptr, signal)
    , m_expected(expected)
{
}

bool ConnectionStateTransition::eventTest(QEvent *event)
{
    // The base test must pass first: it proves the event is a SignalEvent, which the cast below
    // relies on.
    if (!QSignalTransition::eventTest(event))
        return false;
    const auto *signalEvent = static_cast<QStateMachine::SignalEvent *>(event);
    const QList<QVariant> arguments = signalEvent->arguments();
    return !arguments.isEmpty() && arguments.constFirst().toBool() == m_expected;
}
