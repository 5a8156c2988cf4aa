/*
 * Hands each accepted point on as channel kind, address and number plus point number.
 */
#include "link/LoopPointsFacade.h"

#include "link/SC_PointsIndividual.h"

LoopPointsFacade::LoopPointsFacade(TC::panel_t panel, SC_PointsIndividual *target)
    : SimpleFacade(panel)
    , m_target(target)
{
}

void LoopPointsFacade::visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    // A null target drops every point before the chain is asked.
    if (m_target && chainAccepts(panel, channel, record))
        m_target->addPoint(channel->kind(), channel->address(), channel->number(), record->pointNumber);
}
