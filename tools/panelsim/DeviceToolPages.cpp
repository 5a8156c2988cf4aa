/*
 * Turns the expiry dates and auto-test results held in a site's points into point-map pages.
 * expiryOf() classes one point, the map builders hand such tests to pointMap() as predicates, and
 * payloads() strings the maps together panel by panel; nothing is kept between calls.
 */
#include "DeviceToolPages.h"

#include "PointStatePages.h"

#include <QDateTime>

namespace {

constexpr qint64 PanelEpoch = 694224000;

} // namespace

namespace DeviceToolPages {

Expiry expiryOf(const SitePoint &point, quint32 now)
{
    if (point.expiryDate == 0)
        return InDate;
    if (now > point.expiryDate)
        return Expired;
    const QDateTime expiry = QDateTime::fromSecsSinceEpoch(point.expiryDate + PanelEpoch, Qt::UTC);
    // A calendar year, so 366 days when it spans a 29 February. A date within the first year of
    // panel time gives a negative result here, which is why the comparison below is signed.
    const qint64 yearBefore = expiry.addYears(-1).toSecsSinceEpoch() - PanelEpoch;
    return qint64(now) > yearBefore ? Ageing : InDate;
}

QVector<QByteArray> expiryMaps(const SitePanel &panel, int layout, quint32 now)
{
    using PointStatePages::pointMap;
    return {pointMap(AgeingMap, panel, layout, [now](const SitePoint &p) { return expiryOf(p, now) == Ageing; }),
            pointMap(ExpiredMap, panel, layout, [now](const SitePoint &p) { return expiryOf(p, now) == Expired; })};
}

QVector<QByteArray> sounderMaps(const SitePanel &panel, int layout)
{
    using PointStatePages::pointMap;
    return {pointMap(RsmFailedMap, panel, layout,
                     [](const SitePoint &p) { return p.rsmTestStatus == SitePoint::RsmFailed; }),
            pointMap(RsmPassedMap, panel, layout,
                     [](const SitePoint &p) { return p.rsmTestStatus == SitePoint::RsmPassed; })};
}

QVector<QByteArray> payloads(const SiteConfiguration &site, int layout, quint32 now)
{
    QVector<QByteArray> all;
    for (const SitePanel &panel : site.panels)
        all += expiryMaps(panel, layout, now) + sounderMaps(panel, layout);
    return all;
}

} // namespace DeviceToolPages
