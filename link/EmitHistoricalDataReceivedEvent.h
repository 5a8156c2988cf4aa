#pragma once

#include <QEvent>

namespace LkSpeak {
namespace EventLog {

// Asks the historic data emitter, through the event loop, to hand on its
// next slice of the packets waiting.
class EmitHistoricalDataReceivedEvent final : public QEvent
{
public:
    EmitHistoricalDataReceivedEvent();

    // Registered once per process.
    static QEvent::Type eventType();
};

} // namespace EventLog
} // namespace LkSpeak
