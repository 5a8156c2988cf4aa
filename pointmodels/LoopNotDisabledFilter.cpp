/*
 * Tests the channel kind first, because only a loop channel's address can be looked up as a loop,
 * then passes just a result of 0.
 */
#include "pointmodels/LoopNotDisabledFilter.h"

#include "core/ChannelKind.h"
#include "pointmodels/model.h"

bool LoopNotDisabledFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *) const
{
    if (channel->kind() != TC::eLoopChannel)
        return true;
    return model::instance()->isLoopShutDown(panel, channel->address()) == 0;
}
