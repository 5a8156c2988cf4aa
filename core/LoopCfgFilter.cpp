/*
 * Decides by channel alone and never looks at the point record, so the points of a channel pass or
 * fail together.
 */
#include "core/LoopCfgFilter.h"

#include "core/TCTypes.h"

LoopCfgFilter::LoopCfgFilter(quint8 loop, bool alsoAddress0)
    : m_loop(loop)
    , m_alsoAddress0(alsoAddress0)
{
}

bool LoopCfgFilter::accept(TC::panel_t, const ChannelAddress *channel, const PointAddressKey *) const
{
    if (!isLoopPointChannel(*channel))
        return false;
    const quint8 address = channel->address();
    if (address == m_loop)
        return true;
    // For a single loop the address-0 flag has no effect.
    if (m_loop != AllLoops)
        return false;
    return (address >= 1 && address <= TC::cLastLoop) || (m_alsoAddress0 && address == 0);
}
