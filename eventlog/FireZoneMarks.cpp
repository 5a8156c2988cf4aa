/*
 * Records which zones went into fire first, second and latest, by panel and zone.
 */
#include "eventlog/FireZoneMarks.h"

namespace EventLog {

void FireZoneMarks::note(quint8 panel, quint8 zone)
{
    if (panel >= Panels || (zone >= Zones && zone != NoZone))
        return;
    const quint16 key = quint16(panel << 8 | zone);
    const size_t bit = zone == NoZone ? Zones : zone;
    if (!m_first.set)
        m_first = {true, key};
    if (!m_second.set && key != m_first.key)
        m_second = {true, key};
    // Tested before the bit is set below, so a zone in fire again does not move the last mark.
    if (key != m_first.key && !m_zonesInFire[panel].test(bit))
        m_lastNew = {true, key};
    m_zonesInFire[panel].set(bit);
}

} // namespace EventLog
