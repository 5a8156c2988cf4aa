/*
 * Checks the size of a generated site, a run of points and a zone against the limits the link has.
 * Each check returns an empty string when the value fits and a ready sentence for the user when it
 * does not, so callers test for emptiness.
 */
#include "SiteLimits.h"

#include <iterator>

namespace SiteLimits {

namespace {

struct Dimension
{
    const char *name;
    int most;
    const char *reason;
};

// The rows stand in the order of sizeBeyond()'s arguments, which it matches to them by index.
constexpr Dimension Dimensions[] = {
    {"panels", Panels, "panel numbers run 0 to 99"},
    {"loops a panel", Loops, "header layout 0, which the emulator starts in, names loops 1 to 10 only"},
    {"points a loop", HighestPoint,
     "a point's number runs 0 to 250 on the link and the site numbers its points from 1"},
};

} // namespace

QString sizeBeyond(int panels, int loops, int points)
{
    const int sizes[] = {panels, loops, points};
    // The first dimension out of range decides the sentence: 120 panels of 12 loops are refused
    // for the panels alone.
    for (size_t i = 0; i < std::size(Dimensions); ++i) {
        const Dimension &dimension = Dimensions[i];
        if (sizes[i] < 1)
            return QStringLiteral("%1 %2: a site has at least 1").arg(sizes[i]).arg(QLatin1String(dimension.name));
        if (sizes[i] > dimension.most)
            return QStringLiteral("%1 %2: at most %3, as %4")
                .arg(sizes[i])
                .arg(QLatin1String(dimension.name))
                .arg(dimension.most)
                .arg(QLatin1String(dimension.reason));
    }
    return {};
}

QString pointRunBeyond(int first, int count)
{
    if (first + count - 1 <= HighestPoint)
        return {};
    // Names the first point that does not fit: 20 points from 240 end at 259, so point 251 is
    // named; a run from 300 names 300.
    return QStringLiteral("point %1: beyond %2, the highest point number the link carries")
        .arg(qMax(first, HighestPoint + 1))
        .arg(HighestPoint);
}

QString zoneBeyond(int zone)
{
    if (zone <= HighestZone)
        return {};
    return QStringLiteral("zone %1: beyond %2, the highest zone of a configured point the link carries")
        .arg(zone)
        .arg(HighestZone);
}

} // namespace SiteLimits
