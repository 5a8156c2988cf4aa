/*
 * Counts, searches and clears the stored bus events. The counts fall back to the E30 fire flag
 * through orFireFlag() when there is nothing to count; findEvent() goes by kind first and age
 * second.
 */
#include "frontpanel/rbusEventLog.h"

#include "frontpanel/IndicationEnvironment.h"
#include "frontpanel/IndicationState.h"

#include <algorithm>

int rbusEventLog::orFireFlag(int count) const
{
    if (count != 0)
        return count;
    const IndicationEnvironment *state = IndicationState::instance()->environment();
    return state && state->isE30Connected() && state->isFireActive() ? 1 : 0;
}

int rbusEventLog::getFireCount() const
{
    return orFireFlag(int(std::count_if(events.cbegin(), events.cend(),
                                        [](const RbusEvent &event) { return event.kind == RbusEvent::Fire; })));
}

int rbusEventLog::getFireZoneCount() const
{
    return orFireFlag(fireZones.size());
}

const RbusEvent *rbusEventLog::findEvent(bool newestFirst, int lowestKind) const
{
    if (events.isEmpty() || lowestKind > RbusEvent::Fire)
        return nullptr;
    const int count = events.size();
    // Kind outranks age: with newestFirst, an old active fire is still returned before a newer
    // fault. The pointer leads into the events list, so callers must not keep it across a change
    // to that list.
    for (int kind = RbusEvent::Fire; kind >= std::max(lowestKind, 0); --kind) {
        for (int i = 0; i < count; ++i) {
            const RbusEvent &event = events.at(newestFirst ? count - 1 - i : i);
            if (event.kind == kind && event.active)
                return &event;
        }
    }
    return nullptr;
}

void rbusEventLog::clear()
{
    events.clear();
    firstFire.active = 0;
    latestFire.active = 0;
    fireZones.clear();
    devices.clear();
    // SOUNDERS_OFF survives a clear; any other state goes back to SOUNDERS_NORMAL.
    if (sounderState != TC::SOUNDERS_OFF)
        sounderState = TC::SOUNDERS_NORMAL;
    IndicationState::instance()->resetZoneStates();
    emit rbusSoundersEvent(sounderState);
}
