/*
 * Fires on one event type fixed at construction; the subclasses only choose which type that is.
 */
#include "eventlog/HistoricEventsSynchronizerFSM/EventTypeTransition.h"

#include "eventlog/HistoricEventsSynchronizerFSM/MyEvent.h"

namespace EventLog {
namespace HistoricEventsSynchronizerFSM {

EventTypeTransition::EventTypeTransition(QEvent::Type type, QState *source)
    : QAbstractTransition(source)
    , m_type(type)
{
}

bool EventTypeTransition::eventTest(QEvent *event)
{
    // Both sides use the type registered at run time, so they match even when Qt could not grant
    // the number asked for.
    return event->type() == m_type;
}

// Pure virtual in the base, so a body is required; the states' entry and exit do the work.
void EventTypeTransition::onTransition(QEvent *)
{
}

StartTransition::StartTransition(QState *source)
    : EventTypeTransition(StartEvent::type(), source)
{
}

StopTransition::StopTransition(QState *source)
    : EventTypeTransition(StopEvent::type(), source)
{
}

RestartTransition::RestartTransition(QState *source)
    : EventTypeTransition(RestartEvent::type(), source)
{
}

LinkDownTransition::LinkDownTransition(QState *source)
    : EventTypeTransition(LinkDownEvent::type(), source)
{
}

} // namespace HistoricEventsSynchronizerFSM
} // namespace EventLog
