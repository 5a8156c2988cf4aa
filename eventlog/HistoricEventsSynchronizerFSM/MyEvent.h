#pragma once

#include <QEvent>

namespace EventLog {
namespace HistoricEventsSynchronizerFSM {

// The machine's own events: 1001 start, 1002 stop, 1003 restart, 1004 a run
// begun with the link already down. Each type is registered once with its
// number as the hint, which it gets unless another part took that number.
template <int N> class MyEvent final : public QEvent
{
public:
    MyEvent()
        : QEvent(type())
    {
    }

    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType(N));
        return registered;
    }
};

using StartEvent = MyEvent<1001>;
using StopEvent = MyEvent<1002>;
using RestartEvent = MyEvent<1003>;
using LinkDownEvent = MyEvent<1004>;

} // namespace HistoricEventsSynchronizerFSM
} // namespace EventLog
