#pragma once

#include "eventlog/EL_EventLogDBbase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QString>

#include <utility>

// The event log of a busy site, for the benchmarks that read it.
namespace FullEventLog {

constexpr int Size = EL_EventLogDBbase::MaxEvents;
// Panel time of 2024-01-01 00:00 UTC.
constexpr quint32 PanelStart = 1009843200;

// A spread of events like a busy site's: every category the lists filter
// on, 100 panels, one event a minute.
inline EventLog::EventData siteEvent(int index)
{
    static const quint8 categories[] = {4, 8, 3, 4, 1, 6, 4, 2, 15, 4};
    EventLog::EventData event;
    event.seqNo = EventLog::SeqNum_t(index);
    event.node = quint8(index % 100);
    event.pointNum = quint8(index / 100);
    event.channelAddr = 1;
    event.zone = quint8(index % 241);
    event.eventCat = categories[index % 10];
    event.statusBits = (index % 7 == 0) ? 1 : 0;
    event.acceptStatus = quint8(1 + index % 3);
    event.eventCode = 100;
    event.timeAndDate = PanelStart + quint32(index) * 60;
    return event;
}

inline EL_EventLogDBbase *empty()
{
    EL_EventLogDBbase::destroyInstance();
    return EL_EventLogDBbase::instance();
}

// As a historic synchronisation leaves it: Size events, the oldest first.
inline EL_EventLogDBbase *full()
{
    EL_EventLogDBbase *db = empty();
    for (int i = 1; i <= Size; ++i) {
        const EventLog::EventData event = siteEvent(i);
        db->insertData(&event, false);
    }
    return db;
}

// How the fires reach the log: as live events, or in a complete copy of
// the controller's log that an engine started again asks for, stored a
// slice at a time until it takes the log's place.
enum class Brought { Live, Copied };

// A log of that many fires of panel 1 over that many zones and nothing
// else, the numbers wrapping past 65535 as a panel's do. Written once for
// a run of benchmarks of the same size and way.
inline void ofFires(int fires, int zones, Brought brought = Brought::Live)
{
    static std::pair<int, Brought> written{0, Brought::Live};
    if (written == std::pair(fires, brought))
        return;
    written = {fires, brought};
    EL_EventLogDBbase *log = empty();
    const bool copied = brought == Brought::Copied;
    if (copied)
        log->beginHistoricCopy();
    for (int i = 1; i <= fires; ++i) {
        EventLog::EventData event = siteEvent(i);
        event.seqNo = EventLog::SeqNum_t(i);
        event.eventCat = EventLog::CategoryFire;
        event.node = 1;
        event.zone = quint8(i % zones + 1);
        event.statusBits = 0;
        log->insertData(&event, !copied);
    }
    if (!copied)
        return;
    log->endHistoricCopy();
    while (log->isStoringCopy())
        QCoreApplication::processEvents();
    // The copy's last slices: the screens told, what it held let go.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The place of the newest fire, as a fire box names it.
inline qint64 newestFirePosition()
{
    QSqlQuery query;
    return query.exec(QStringLiteral("SELECT MAX(position) FROM WindowFires")) && query.next()
               ? query.value(0).toLongLong()
               : -1;
}

} // namespace FullEventLog
