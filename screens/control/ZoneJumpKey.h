#pragma once

#include <QMetaObject>

class AUK_90006;
class LogicalZoneSelector;
class ZoneSelector;

// The middle key of a zone filter screen: while the zone (or logical-zone)
// filter is current it jumps to a zone by number, else it is hidden. The
// connection is the key's last one, replaced on every call.
void updateZoneJumpKey(AUK_90006 *bar, QMetaObject::Connection &jump, ZoneSelector *zones,
                       LogicalZoneSelector *logicalZones);
