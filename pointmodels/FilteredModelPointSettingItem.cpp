/*
 * Answers the roles of a point row from the cached change where one applies, and from the
 * configured data otherwise. Each call to data looks the change up afresh, so nothing is
 * remembered between calls. The displayed text is taken from a cached record of whatever kind,
 * while zone, device tag and address switch over only for a record of kind Changed. Roles not
 * settled here fall through to the base point item.
 */
#include "pointmodels/FilteredModelPointSettingItem.h"

#include "core/PointAddressKey.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/CachedModifiedPoints.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/model.h"

namespace {

constexpr quint8 LookUpZone = 255;
constexpr quint16 FirstOwnUse = 2048;
constexpr quint16 ConfiguredUse = 2049;

} // namespace

bool FilteredModelPointSettingItem::cachedChange(ModifiedPointRecord &record) const
{
    // The key holds the panel in the low byte, then channel address, then point: panel 1, address
    // 2, point 3 give 0x030201. Channel kind and number are left out, and the byte order differs
    // from FilteredPointRow::pointKey, so the two keys can't be exchanged.
    return CachedModifiedPoints::findPoint(
        quint32(m_row.panel) | quint32(m_row.channelAddress) << 8 | quint32(m_row.point) << 16, record);
}

QVariant FilteredModelPointSettingItem::data(int role) const
{
    ModifiedPointRecord cached;
    const bool hasChange = cachedChange(cached);
    const bool changed = hasChange && cached.kind == ModifiedPointRecord::Changed;
    ::model *panels = ::model::instance();
    // Kept as a lambda so the lookup runs just for the roles that need the configured zone.
    const auto configuredZone = [&] {
        return panels->pointZone(m_row.panel, m_row.channelKind, m_row.channelNumber, m_row.channelAddress,
                                 m_row.point);
    };
    switch (role) {
    case Qt::DisplayRole:
        if (hasChange)
            return cached.text;
        break;
    case FilteredRoles::ZoneRole:
        return uint(changed ? cached.zone : configuredZone());
    case FilteredRoles::DeviceTagRole:
        return FilteredPointRow::deviceTagText(changed ? panels->deviceUseDeviceType(cached.deviceUse)
                                                       : panels->pointDeviceType(m_row.panel, m_row.channelKind,
                                                                                 m_row.channelNumber,
                                                                                 m_row.channelAddress, m_row.point));
    case FilteredRoles::AddressRole:
    case FilteredRoles::ZoneAddressRole: {
        const int style = role == FilteredRoles::AddressRole ? 0 : 1;
        if (!changed)
            return addressText(style, LookUpZone, PointAddressKey::NoLogicalPointNumber, configuredZone());
        const quint8 logical = TeskGlobalConfig::instance()->getLogicalAddr() ? cached.logicalPointNumber
                                                                              : PointAddressKey::NoLogicalPointNumber;
        return addressText(style, cached.zone, logical, cached.zone);
    }
    case FilteredRoles::DeviceUseTextRole:
        if (hasChange && cached.kind != ModifiedPointRecord::None
            && (cached.deviceUse == FirstOwnUse || cached.deviceUse == ConfiguredUse))
            return panels->deviceUseText(cached.deviceUse);
        // Returns an invalid value instead of breaking out, so the base item is not asked for this
        // role.
        return {};
    default:
        break;
    }
    return FilteredModelPointItem::data(role);
}
