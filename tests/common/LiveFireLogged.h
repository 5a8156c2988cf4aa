#pragma once

#include "eventlog/EL_EventLogDBbase.h"
#include "screens/status/AUK_30086.h"
#include "widgets/AUK_90026.h"

#include <QString>

// A live fire of zone 3 logged as the link logs it, and whether the fire
// screen counts it in its zones box: the tests whose slow work must give way
// to a live fire log it between two slices.
inline bool logLiveFire(EL_EventLogDBbase &log, EventLog::SeqNum_t seqNo)
{
    EventLog::EventData fire;
    fire.seqNo = seqNo;
    fire.node = 1;
    fire.zone = 3;
    fire.channel = 12;
    fire.pointNum = 9;
    fire.eventCode = 200;
    fire.eventCat = EventLog::CategoryFire;
    fire.acceptStatus = 3;
    return log.insertData(&fire, true);
}

inline bool zoneInFireShown(const AUK_30086 &alarm)
{
    const auto *zones = alarm.findChild<AUK_90026 *>(QStringLiteral("zonesInFireFilterButton"));
    return zones && zones->buttonValue().startsWith(QStringLiteral("1 "));
}
