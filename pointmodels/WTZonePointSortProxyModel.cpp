/*
 * Sorts walk-test rows by two numbers read from the source model's roles.
 */
#include "pointmodels/WTZonePointSortProxyModel.h"

namespace {

// These are the roles under which WalkTestPointModelItem returns its zone and point.
constexpr int WalkTestZoneRole = 34;
constexpr int WalkTestPointRole = 35;

quint8 byteOf(const QModelIndex &index, int role)
{
    return quint8(index.data(role).toUInt());
}

} // namespace

bool WTZonePointSortProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const quint8 leftZone = byteOf(left, WalkTestZoneRole);
    const quint8 rightZone = byteOf(right, WalkTestZoneRole);
    // Zone 2 point 9 therefore sorts before zone 3 point 1.
    if (leftZone != rightZone)
        return leftZone < rightZone;
    return byteOf(left, WalkTestPointRole) < byteOf(right, WalkTestPointRole);
}
