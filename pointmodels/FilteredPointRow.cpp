/*
 * Turns a bare point address into the values a list shows. The data method sends each role to one
 * of three sources: the address bytes themselves, the task shared by the whole list, or a lookup
 * in the model, configuration and address printer. Nothing is stored in the row, so repeated calls
 * repeat the lookups. Both address roles go through addressText, which adds the zone prefix to the
 * short form.
 */
#include "pointmodels/FilteredPointRow.h"

#include "core/ChannelKind.h"
#include "core/PointAddressKey.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/model.h"

namespace {

constexpr int ShortStyle = 1;

} // namespace

quint32 FilteredPointRow::pointKey() const
{
    // Panel 1, channel number 5, kind 2, address 3 and point 4 give 0x01520304. Number and kind
    // have four bits each, so the masks keep a larger value from spilling into its neighbour.
    return quint32(panel) << 24 | quint32(channelNumber & 0x0F) << 20 | quint32(channelKind & 0x0F) << 16
           | quint32(channelAddress) << 8 | point;
}

QString FilteredPointRow::deviceTagText(quint8 deviceType)
{
    return deviceType == PointAddressKey::NoDevice ? QStringLiteral("-") : model::instance()->deviceTag(deviceType);
}

QString FilteredPointRow::addressText(int style, quint8 zone, quint8 logicalPointNumber, quint8 prefixZone,
                                      bool showPointNumbers) const
{
    // The printer takes the address by reference; the row keeps its own.
    FilteredPointRow address = *this;
    const QString text = PrintableAddress::instance()->addressText(
        address.panel, address.channelKind, address.channelNumber, address.channelAddress, address.point, zone,
        style == ShortStyle, PrintableAddress::FollowSetting, PrintableAddress::FollowSetting, showPointNumbers,
        logicalPointNumber, false, false, -1, false);
    // Other styles go out as the printer made them, without trimming or prefix.
    if (style != ShortStyle)
        return text;
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Just loop points under logical addressing get the zone prefix.
    if (!config->getLogicalAddr() || channelKind != TC::eLoopChannel)
        return text.trimmed();
    // The zone is padded with zeros to a fixed width: zone 7 before the text 12 gives 0000712 with
    // logical zones and 00712 without.
    const int width = config->getLogicalZones() ? 5 : 3;
    return QStringLiteral("%1%2").arg(int(prefixZone), width, 10, QLatin1Char('0')).arg(text.trimmed());
}

QVariant FilteredPointRow::data(int role, const FilteredPointTask &task) const
{
    ::model *panels = ::model::instance();
    // A lambda, so roles that don't need the zone don't pay for its lookup.
    const auto zone = [&] { return panels->pointZone(panel, channelKind, channelNumber, channelAddress, point); };
    switch (role) {
    case Qt::DisplayRole:
        return panels->pointName(panel, channelKind, channelNumber, channelAddress, point,
                                 TeskGlobalConfig::instance()->getCurrentLang());
    case FilteredRoles::PanelRole:
        return uint(panel);
    case FilteredRoles::ZoneRole:
        return uint(zone());
    case FilteredRoles::PointRole:
        return uint(point);
    case FilteredRoles::LoopRole:
        return uint(channelAddress);
    case FilteredRoles::LogicalZoneRole:
        return uint(panels->logicalZoneNumber(panel, zone()));
    case FilteredRoles::ChannelNumberRole:
        return uint(channelNumber);
    case FilteredRoles::DeviceTagRole:
        return deviceTagText(panels->pointDeviceType(panel, channelKind, channelNumber, channelAddress, point));
    case FilteredRoles::ForceActionRole:
        return task.forceAction;
    case FilteredRoles::DisableActionRole:
        return task.disableAction;
    case FilteredRoles::PointKeyRole:
        return pointKey();
    case FilteredRoles::ItemTypeRole:
        return task.itemType;
    case FilteredRoles::AddressRole:
        // The prefix zone of 0 is not read, since this style returns before the prefix is added.
        return addressText(0, PrintableAddress::LookUpZone, PointAddressKey::NoLogicalPointNumber, 0,
                           task.showPointNumbers);
    case FilteredRoles::WalkTestKindRole:
        return task.walkTestKind;
    case FilteredRoles::WalkTestSelectorRole:
        return task.walkTestSelector;
    case FilteredRoles::ZoneAddressRole:
        return addressText(ShortStyle, PrintableAddress::LookUpZone, PointAddressKey::NoLogicalPointNumber, zone(),
                           task.showPointNumbers);
    case FilteredRoles::ChannelKindRole:
        return uint(channelKind);
    case FilteredRoles::ShownPointNumberRole:
        // The raw point number is shown when the list asks for it or logical addressing is off;
        // otherwise the logical number is looked up.
        if (task.showPointNumbers || !TeskGlobalConfig::instance()->getLogicalAddr())
            return uint(point);
        return uint(panels->logicalPointNumber(panel, channelKind, channelNumber, channelAddress, point));
    default:
        return {};
    }
}
