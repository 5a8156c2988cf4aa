#pragma once

#include "eventlog/EventData.h"

#include <functional>

namespace EventLog {

// What the window needs to know of an event: which one it is, and whether
// it is a fire or a fire reset of this panel.
struct WindowEvent
{
    enum class Kind : quint8 { Other, Fire, Reset };

    SeqNum_t seqNo = 0;
    Kind kind = Kind::Other;
    quint8 node = 0;
    quint8 zone = 0;
    quint16 eventCode = 0;
    quint32 packedKey = 0;
    quint32 timeAndDate = 0;
    // How many events followed it in the controller's log when the
    // controller sent it; -1 when the record does not say.
    int eventsAfterInLog = -1;
    // Raised on this panel's own points: only this panel's reset ends it at
    // the controller.
    bool ofThisPanel = false;

    // Two events under one number are told apart by what and when.
    bool isSameEvent(const WindowEvent &other) const
    {
        return seqNo == other.seqNo && packedKey == other.packedKey && eventCode == other.eventCode
               && timeAndDate == other.timeAndDate;
    }
    bool operator==(const WindowEvent &other) const { return isSameEvent(other); }

    // For the sets and maps that hold events by what they are.
    struct Hash
    {
        size_t operator()(const WindowEvent &event) const
        {
            return std::hash<quint64>()(quint64(event.seqNo) << 48 ^ quint64(event.eventCode) << 32 ^ event.timeAndDate
                                        ^ quint64(event.packedKey) << 16);
        }
    };
};

} // namespace EventLog
