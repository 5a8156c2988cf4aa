#pragma once

#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/PointSettingsRecord.h"

// One address's zone and use changed in the cache of staged point changes,
// as the point settings screens stage it.
inline void stageZoneChange(quint8 panel, quint8 loop, quint8 point)
{
    PointSettingsRecord record;
    record.panel = panel;
    record.loop = loop;
    record.point = point;
    record.zone = 4;
    record.deviceUse = 300;
    record.numberOfAddresses = 1;
    CachedModifiedPoints::cacheModification(CachedModifiedPoints::MultiAddressChange, record);
}
