/*
 * Gives the event its type: asks Qt for number 1004 on first use, or takes another if that's
 * taken.
 */
#include "link/EmitHistoricalDataReceivedEvent.h"

namespace LkSpeak {
namespace EventLog {

EmitHistoricalDataReceivedEvent::EmitHistoricalDataReceivedEvent()
    : QEvent(eventType())
{
}

QEvent::Type EmitHistoricalDataReceivedEvent::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType(1004));
    return type;
}

} // namespace EventLog
} // namespace LkSpeak
