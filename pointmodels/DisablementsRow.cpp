/*
 * Turns a role into the cell value of a disablement row. Plain numbers come from the stored
 * fields, and texts are fetched through the point or zone at each call. Zone rows share the code
 * with point rows, so the roles that need a real point check isPoint first and answer "-" for a
 * zone.
 */
#include "pointmodels/DisablementsRow.h"

#include "core/PointIndividualAddress.h"
#include "pointmodels/DisablementsModelItem.h"
#include "pointmodels/PointRowTexts.h"

QVariant DisablementsRow::data(int role) const
{
    using R = DisablementsModelItem;
    // Kept as a QVariant so that both arms of the conditionals below settle on one type.
    const QVariant unknown = QStringLiteral("-");
    switch (role) {
    case R::PanelRole:
        return point.panel;
    case R::ZoneRole:
        return zone;
    case R::PointRole:
        return point.point;
    case R::ChannelAddressRole:
        return point.channelAddress;
    case R::ChannelNumberRole:
        return point.channelNumber;
    case R::ChannelKindRole:
        return point.channelKind;
    case R::ZoneTextRole:
        // Needs no isPoint check, since both kinds of row carry a zone: the zone itself, or the
        // one the point is listed under.
        return PointRowTexts::zoneLabel(point.panel, zone);
    case R::NameRole:
        // A zone row's point is all 0, so a lookup would ask for a point the row does not stand
        // for.
        return isPoint ? PointRowTexts::pointName(point) : unknown;
    case R::DeviceRole:
        return isPoint ? PointRowTexts::deviceText(point) : unknown;
    case R::AddressRole:
        // The row's stored zone is handed over, so the address matches the zone column.
        return isPoint ? PointRowTexts::addressText(point, zone) : unknown;
    case R::IndividualAddressRole:
        return isPoint ? QVariant::fromValue(PointIndividualAddress(point.channelKind, point.channelAddress,
                                                                    point.channelNumber, point.point))
                       : unknown;
    // DisablementsModelItem answers these roles itself before it turns to this function, so "-" is
    // for users of the bare row.
    case R::OutputStateRole:
    case R::OutputForcedRole:
    case R::OutputDisabledRole:
    case R::InputStateRole:
    case R::InputForcedRole:
    case R::InputDisabledRole:
        return unknown;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DisablementsRow::columnRoleNames()
{
    using R = DisablementsModelItem;
    return {{R::ZoneTextRole, QByteArray()},
            {R::NameRole, QByteArray()},
            {R::DeviceRole, QByteArray()},
            {R::AddressRole, QByteArray()}};
}
