/*
 * Feeds the keys of accepted points into either list type through one stored function; a null list
 * leaves that function empty, so the walk collects nothing.
 */
#include "pointmodels/EventLogFacade.h"

EventLogFacade::EventLogFacade(QVariantList *keys, TC::panel_t panel)
    : SimpleFacade(panel)
{
    if (keys)
        m_collect = [keys](quint32 key) { keys->append(key); };
}

EventLogFacade::EventLogFacade(QVector<quint32> *keys, TC::panel_t panel)
    : SimpleFacade(panel)
{
    if (keys)
        m_collect = [keys](quint32 key) { keys->append(key); };
}

quint32 EventLogFacade::packedKey(TC::panel_t panel, const ChannelAddress &channel, quint8 point)
{
    // Panel 2, channel bytes 1 and 0 and point 5 pack to 0x05000102.
    return quint32(panel) | quint32(channel.byte0()) << 8 | quint32(channel.byte1()) << 16 | quint32(point) << 24;
}

void EventLogFacade::visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    if (m_collect && chainAccepts(panel, channel, record))
        m_collect(packedKey(panel, *channel, record->pointNumber));
}
