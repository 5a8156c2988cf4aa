/*
 * Answers a view's roles for one device from two sources. Zone, name, device and address are
 * looked up through the point on each request, while dates and test results come from the item's
 * own copy of the fetcher's values. That copy is filled at construction and renewed when a date or
 * the action is asked for. Expiry texts depend on the class that classifyExpiryDate gives the
 * stored date.
 */
#include "pointmodels/DeviceDatesViewItem.h"

#include "core/DateTime.h"
#include "core/PointAddressKey.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/DeviceDates.h"
#include "pointmodels/PointRowTexts.h"
#include "pointmodels/PointValueFetcher.h"
#include "pointmodels/model.h"

#include <QCoreApplication>

namespace {

// In English this reads like "Mon, 03-Jun-24".
const QString DateFormat = QStringLiteral("ddd, dd-MMM-yy");

} // namespace

DeviceDatesViewItem::DeviceDatesViewItem(const SimplePointInfo &point, PointValueFetcher *fetcher, bool useReceived)
    : m_fetcher(fetcher)
    , m_point(point)
{
    setEditable(false);
    // Without a fetcher the values stay as default-constructed, and refresh() does nothing later
    // on.
    if (!fetcher)
        return;
    // This path sends no request, so a row can be made while an answer is being handled without
    // asking for the same point again.
    if (useReceived) {
        // Values are zeroed on failure so that the tests for a date of 0 see "no date".
        if (!fetcher->getPointValues(point, m_values))
            m_values = PointValueDetails::zeroed();
        return;
    }
    fetcher->fetch(point, m_values);
}

// Const because data() calls it; that is why m_values is mutable.
void DeviceDatesViewItem::refresh() const
{
    // A point the fetcher has dropped keeps the values the item holds.
    if (m_fetcher)
        m_fetcher->getPointValues(m_point, m_values);
}

QString DeviceDatesViewItem::dateText(quint32 panelSeconds) const
{
    // 0 means no date. Without this test the cell would show the panel clock's starting point as
    // if it were a real date.
    if (panelSeconds == 0)
        return QString();
    return DateTime::formatDateTime(DateTime::fromPanelSeconds(panelSeconds), DateFormat);
}

QVariant DeviceDatesViewItem::data(int role) const
{
    const SimplePointInfo &p = m_point;
    switch (role) {
    case PanelRole:
        return int(p.panel);
    case PointRole:
        return int(p.point);
    case LoopRole:
        return int(p.channelAddress);
    case ChannelKindRole:
        return int(p.channelKind);
    case ZoneTextRole: {
        const quint8 zone =
            ::model::instance()->pointZone(p.panel, p.channelKind, p.channelNumber, p.channelAddress, p.point);
        // A point without a zone gets an empty cell rather than a lookup for a zone that does not
        // exist. The test must come before either kind of zone text.
        if (zone == PointAddressKey::NoZone)
            return QString();
        // A logical zone is known by its number alone.
        if (TeskGlobalConfig::instance()->getLogicalZones())
            return QStringLiteral("%1").arg(::model::instance()->logicalZoneNumber(p.panel, zone), 5, 10,
                                            QLatin1Char('0'));
        return PrintableAddress::instance()->zoneNumberAndName(p.panel, zone);
    }
    case NameRole:
        return PointRowTexts::pointName(p);
    case DeviceRole: {
        const quint8 type =
            ::model::instance()->pointDeviceType(p.panel, p.channelKind, p.channelNumber, p.channelAddress, p.point);
        // The type is checked first, so a point with no device shows an empty cell and
        // deviceText() is not asked.
        if (type == PointAddressKey::NoDevice)
            return QString();
        return PointRowTexts::deviceText(p);
    }
    case AddressRole:
        // The item stores no zone of its own, so the address text is told to look it up.
        return PointRowTexts::addressText(p, PrintableAddress::LookUpZone);
    case IndividualAddressRole:
        return QVariant::fromValue(PointIndividualAddress(p.channelKind, p.channelAddress, p.channelNumber, p.point));
    case ManufactureDateRole:
        refresh();
        return dateText(m_values.manufactureDate());
    case ExpiryDateRole:
        refresh();
        return dateText(m_values.expiryDate());
    case RsmLastTestDateRole:
        refresh();
        return dateText(m_values.rsmLastTestDate());
    case ActionRole:
        refresh();
        // Only an expired device calls for action; an ageing one gets its notice under
        // InformationRole and leaves this column empty. The test for 0 comes first because a
        // missing date would otherwise be classified like a real one.
        if (m_values.expiryDate() != 0 && classifyExpiryDate(m_values.expiryDate()) == DeviceDates::Expired)
            return QCoreApplication::translate("QObject", "_REPLACE_INFOTEXT");
        return QString();
    case InformationRole:
        if (m_values.expiryDate() == 0)
            return QString();
        // InDate falls to the default and shows nothing, so text in this column always means the
        // date is near or past.
        switch (classifyExpiryDate(m_values.expiryDate())) {
        case DeviceDates::Expired:
            return QCoreApplication::translate("QObject", "_DEVICE_EXPIRED_INFOTEXT");
        case DeviceDates::Ageing:
            return QCoreApplication::translate("QObject", "_DEVICE_AGEING_INFOTEXT");
        default:
            return QString();
        }
    case RsmTestStatusRole:
        switch (m_values.rsmTestStatus()) {
        case RsmPassed:
            return QCoreApplication::translate("QObject", "_RSM_PASSED_INFOTEXT");
        case RsmFailed:
            return QCoreApplication::translate("QObject", "_RSM_FAILED_INFOTEXT");
        // Every status other than 2 and 3 reads as untested, which covers both the value 1 and a
        // zeroed item that has had no answer.
        default:
            return QCoreApplication::translate("QObject", "_RSM_UNTESTED_INFOTEXT");
        }
    default:
        // Roles not worked out above are left to what the base item stores.
        return QStandardItem::data(role);
    }
}
