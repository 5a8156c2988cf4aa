/*
 * Accepts a point that is marked on the Disabled page and also on InputsForcedOn or
 * DisabledForced, all looked up by panel, channel and point number.
 */
#include "core/DisableDataMapFilter.h"

#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"

bool DisableDataMapFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const
{
    // Without both a channel and a record there is nothing to look up.
    if (!channel || !record)
        return false;
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    const quint8 point = record->pointNumber;
    const bool disabled = maps->testPoint(DataMapPages::Disabled, panel, *channel, point);
    const bool forced = maps->testPoint(DataMapPages::InputsForcedOn, panel, *channel, point);
    const bool disabledForced = maps->testPoint(DataMapPages::DisabledForced, panel, *channel, point);
    return disabled && (forced || disabledForced);
}
