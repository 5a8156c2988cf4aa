/*
 * Accepts a point by looking it up in two data maps of the shared configuration, by panel, channel
 * and point number.
 */
#include "paneldata/ForceDataMapFilter.h"

#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"

bool ForceDataMapFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const
{
    // Both pointers are dereferenced below, so a missing one refuses the point.
    if (!channel || !record)
        return false;
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    const quint8 point = record->pointNumber;
    const bool forced = maps->testPoint(DataMapPages::InputsForcedOn, panel, *channel, point);
    const bool disabled = maps->testPoint(DataMapPages::Disabled, panel, *channel, point);
    return forced && !disabled;
}
