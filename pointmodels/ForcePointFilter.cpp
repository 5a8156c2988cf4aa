/*
 * Decides whether a force action would change a point, by reading the task maps. The accept method
 * first drops points by channel number and mode, then has forceState reduce the map bits to one
 * state and compares it with the action. A separate function turns an action into the index of its
 * texts.
 */
#include "pointmodels/ForcePointFilter.h"

#include "core/ChannelKind.h"
#include "pointmodels/TaskMapPages.h"

#include <QDebug>

ForcePointFilter::State ForcePointFilter::forceState(TC::panel_t panel, const ChannelAddress &channel,
                                                     const PointAddressKey &record) const
{
    bool on = false;
    bool off = false;
    if (mode() == Inputs) {
        on = bit(TaskMapPages::InputsForcedOn, panel, channel, record);
        off = bit(TaskMapPages::InputsForcedOff, panel, channel, record);
    } else if (mode() == Outputs) {
        on = bit(TaskMapPages::OutputsForcedOn, panel, channel, record);
        off = bit(TaskMapPages::OutputsForcedOff, panel, channel, record);
    }
    // The first match wins: an output marked both forced on and pulsing counts as ForcedOn.
    if (on)
        return ForcedOn;
    if (off)
        return ForcedOff;
    // Only outputs pulse.
    if (mode() == Outputs || mode() == InputsAndOutputs) {
        if (bit(TaskMapPages::FirstPulse, panel, channel, record))
            return Pulsing;
        if (bit(TaskMapPages::SecondPulse, panel, channel, record))
            return SecondPulsing;
    }
    return NotForced;
}

bool ForcePointFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const
{
    // Both pointers are used unchecked, so callers must pass real ones.
    if (channel->number() == TC::cOutputsChannelNumber || !isOfMode(*record))
        return false;
    const State state = forceState(panel, *channel, *record);
    switch (action()) {
    case ForceOn:
        // A point forced off is still accepted here, since forcing it on changes its state.
        return state != ForcedOn;
    case ForceOff:
        return state != ForcedOff;
    case FirstPulse:
    case SecondPulse:
        return state != Pulsing;
    case Unforce:
        return state != NotForced;
    case Toggle:
        return true;
    default:
        return false;
    }
}

int toForceActionIndex(int forceAction)
{
    switch (forceAction) {
    case ForcePointFilter::ForceOn:
    case ForcePointFilter::ForceOff:
    case ForcePointFilter::FirstPulse:
    case ForcePointFilter::SecondPulse:
        return forceAction;
    case 0:
    case ForcePointFilter::Unforce:
        // Actions 0 and 5 share index 0 without a warning.
        return 0;
    default:
        qWarning() << "toForceActionIndex"
                   << "Trying to use unexpected eForceAction" << forceAction;
        return 0;
    }
}
