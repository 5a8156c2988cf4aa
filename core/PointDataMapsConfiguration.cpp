/*
 * Gives each page number one of the 32 containers by its place in m_pages: with pages 7 and 3
 * added in that order, 7 uses container 0 and 3 container 1. setChannelPoints() adds its page when
 * needed, while queries and connectMapUpdated() only look it up, so a receiver has to connect
 * after the page was added. The update signal is emitted here by notifyMapUpdated() alone, to be
 * called once the bits are stored.
 */
#include "core/PointDataMapsConfiguration.h"

#include "core/TCTypes.h"

#include <QDebug>

PointDataMapsConfiguration::PointDataMapsConfiguration()
{
    // Every container exists from here until destruction; clearing empties them in place, so
    // connections made to one outlive it.
    for (auto &map : m_containers)
        map = std::make_unique<PDMContainer>();
    m_pages.reserve(MaxPages + 1);
}

PointDataMapsConfiguration::~PointDataMapsConfiguration() = default;

void PointDataMapsConfiguration::addMapPage(int page)
{
    // Tested before the room, so a known page passes without a warning even when all 32 are taken.
    // Refusing a 33rd page keeps the index in container() within the array.
    if (m_pages.contains(page))
        return;
    if (m_pages.size() >= MaxPages) {
        qWarning() << "PointDataMapsConfiguration::addMapPage"
                   << "no room for page" << page;
        return;
    }
    m_pages.append(page);
}

PDMContainer *PointDataMapsConfiguration::container(int page) const
{
    const int index = m_pages.indexOf(page);
    return index < 0 ? nullptr : m_containers[index].get();
}

const PanelPDMContainer *PointDataMapsConfiguration::panelMap(int page, quint8 panel) const
{
    const PDMContainer *map = container(page);
    return map ? map->panel(panel) : nullptr;
}

void PointDataMapsConfiguration::setChannelPoints(int page, quint8 panel, const ChannelAddress &channel,
                                                  const QBitArray &points)
{
    addMapPage(page);
    PDMContainer *map = container(page);
    PanelPDMContainer *panelEntry = map ? map->panel(panel) : nullptr;
    // Covers both a page that found no room and a panel without an entry; the bits are dropped.
    if (!panelEntry) {
        qWarning() << "PointDataMapsConfiguration::setChannelPoints"
                   << "ignored page" << page << "panel" << panel;
        return;
    }
    panelEntry->setChannelPoints(channel.key(), points);
}

void PointDataMapsConfiguration::clearPanel(int page, quint8 panel)
{
    // m_pages is left as it is: the pages keep their containers and can be filled again without
    // being added anew.
    if (panel == TC::cAllPanels) {
        for (const auto &map : m_containers)
            map->clear();
        return;
    }
    PDMContainer *map = container(page);
    if (PanelPDMContainer *panelEntry = map ? map->panel(panel) : nullptr)
        panelEntry->clear();
}

void PointDataMapsConfiguration::notifyMapUpdated(int page)
{
    if (PDMContainer *map = container(page))
        emit map->pointDataMapUpdated();
}

bool PointDataMapsConfiguration::testPoint(int page, quint8 panel, const ChannelAddress &channel, quint8 point) const
{
    const PanelPDMContainer *map = panelMap(page, panel);
    return map && map->testPoint(channel.key(), point);
}

bool PointDataMapsConfiguration::testPointAddress(int page, quint8 panel, quint8 kind, quint8 number, quint8 address,
                                                  quint8 point) const
{
    // The constructor takes the address before the number, the other way round from this method's
    // parameters. All are quint8, so a swap would compile unnoticed.
    return testPoint(page, panel, ChannelAddress(kind, address, number), point);
}

QBitArray PointDataMapsConfiguration::channelPoints(int page, quint8 panel, quint8 kind, quint8 number,
                                                    quint8 address) const
{
    return channelPointsByKey(page, panel, ChannelAddress(kind, address, number).key());
}

QBitArray PointDataMapsConfiguration::channelPointsByKey(int page, quint8 panel, quint16 channelKey) const
{
    const PanelPDMContainer *map = panelMap(page, panel);
    return map ? map->channelPoints(channelKey) : QBitArray(PanelPDMContainer::ChannelBits);
}

QList<quint16> PointDataMapsConfiguration::channelKeys(int page, quint8 panel) const
{
    const PanelPDMContainer *map = panelMap(page, panel);
    return map ? map->channelKeys() : QList<quint16>();
}

int PointDataMapsConfiguration::channelPointCount(int page, quint8 panel, const ChannelAddress &channel) const
{
    const PanelPDMContainer *map = panelMap(page, panel);
    return map ? map->channelPointCount(channel.key()) : 0;
}

int PointDataMapsConfiguration::pointCount(int page) const
{
    const PDMContainer *map = container(page);
    return map ? map->pointCount() : 0;
}
