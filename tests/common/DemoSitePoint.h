#pragma once

#include "Site.h"

#include <optional>

// A loop point of the emulator's demo site as the site names it: its zone,
// the zone's name and the point's name. Tests that link the emulator's core
// read what the screens should show from here.
struct DemoSitePoint
{
    static constexpr quint8 LoopKind = 12;

    quint8 zone = 0;
    QString zoneName;
    QString pointName;

    static std::optional<DemoSitePoint> find(quint8 panel, quint8 loop, quint8 point)
    {
        const Site site = Site::demo();
        for (const SitePanel &sitePanel : site.configuration.panels) {
            for (const SiteChannel &channel : sitePanel.channels) {
                if (sitePanel.number != panel || channel.kind != LoopKind || channel.address != loop)
                    continue;
                for (const SitePoint &sitePoint : channel.points) {
                    if (sitePoint.point == point)
                        return DemoSitePoint{sitePoint.zone, site.texts.zoneNames.value(sitePoint.zone).first,
                                             site.texts.pointName(sitePoint).first};
                }
            }
        }
        return std::nullopt;
    }

    // The zone's and the point's names, or nothing for a point the site
    // lacks.
    static QStringList names(quint8 panel, quint8 loop, quint8 point)
    {
        const std::optional<DemoSitePoint> found = find(panel, loop, point);
        return found ? QStringList{found->zoneName, found->pointName} : QStringList();
    }
};
