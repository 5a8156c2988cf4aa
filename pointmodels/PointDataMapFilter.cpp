/*
 * Asks the shared map configuration anew for each point, so the filter holds no copy of the map.
 */
#include "pointmodels/PointDataMapFilter.h"

#include "core/PointDataMapsConfiguration.h"

bool PointDataMapFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const
{
    return PointDataMapsConfiguration::instance()->testPoint(m_page, panel, *channel, record->pointNumber) != m_value;
}
