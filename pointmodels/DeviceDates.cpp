/*
 * Sorts expiry dates into classes and builds the filter chains that choose the devices of the date
 * lists. Both chains start from the same four filters; the CO chain adds a fifth, made from the
 * device types whose attribute table entry carries the CO bit. The classification has no case for
 * a date of 0, so callers test for "no date" before they ask.
 */
#include "pointmodels/DeviceDates.h"

#include "core/DateTime.h"
#include "core/SimplePointFilter.h"
#include "paneldata/DeviceTypeAttributeRecord.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/DevicesIDCfgFilter.h"
#include "pointmodels/PointFunctionCfgFilter.h"
#include "pointmodels/RealPhysicalPointFilter.h"
#include "pointmodels/RealPointFilter.h"

#include <QVector>

namespace {

using Filter = QSharedPointer<SimplePointFilter>;

constexpr int DeviceTypeCount = 256;
constexpr quint8 DatedDeviceAttribute = 2;
constexpr int DatedFunctionMask = 1;

QVector<Filter> datedDeviceFilters()
{
    return {Filter(new RealPointFilter), Filter(new RealPhysicalPointFilter),
            Filter(new DevAttrCfgFilter(DatedDeviceAttribute)),
            Filter(new PointFunctionCfgFilter(DatedFunctionMask, false, 0, true))};
}

} // namespace

DeviceDates::ExpiryClass classifyExpiryDate(quint32 expiryDate)
{
    // Both sides are compared as seconds since the epoch, so the time zones of the two date-times
    // do not matter here.
    const qint64 now = DateTime::panelDateTime().toSecsSinceEpoch();
    const QDateTime expiry = DateTime::fromPanelSeconds(expiryDate);
    if (now > expiry.toSecsSinceEpoch())
        return DeviceDates::Expired;
    // The year is taken off in local time and by the calendar, not as 365 days: an expiry at noon
    // on 10 June 2025 is ageing from just after noon on 10 June 2024. At the exact second of
    // either limit the milder class still holds.
    if (now > expiry.toLocalTime().addYears(-1).toSecsSinceEpoch())
        return DeviceDates::Ageing;
    return DeviceDates::InDate;
}

bool deviceTypeHasAttribute(quint8 type, quint16 mask)
{
    const auto &table = deviceTypeAttributes();
    const auto found = table.constFind(type);
    if (found == table.constEnd())
        return false;
    // One word must hold the whole mask: for mask 0x300, the words 0x100 and 0x200 do not add up
    // to a match.
    for (const quint16 word : found->values) {
        if ((word & mask) == mask)
            return true;
    }
    return false;
}

QBitArray coDeviceTypes()
{
    // 256 bits give every quint8 type a place, so a type can index the array directly.
    QBitArray types(DeviceTypeCount);
    const auto &table = deviceTypeAttributes();
    for (auto type = table.constBegin(); type != table.constEnd(); ++type) {
        if (deviceTypeHasAttribute(type.key(), DeviceDates::CoAttribute))
            types.setBit(type.key());
    }
    return types;
}

QSharedPointer<SimplePointFilter> allDevicesFilterChain()
{
    return SimplePointFilter::chainOf(datedDeviceFilters());
}

QSharedPointer<SimplePointFilter> coDevicesFilterChain()
{
    QVector<Filter> filters = datedDeviceFilters();
    // The types are worked out here and kept in the filter, so a chain built earlier does not
    // follow later changes to the attribute table.
    filters.append(Filter(new DevicesIDCfgFilter(coDeviceTypes())));
    return SimplePointFilter::chainOf(filters);
}
