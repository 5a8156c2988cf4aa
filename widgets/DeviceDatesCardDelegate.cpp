/*
 * Supplies the shared tool card with the eight roles of a device, from its zone and address
 * through both dates to the information text, and adds no painting.
 */
#include "widgets/DeviceDatesCardDelegate.h"

#include "pointmodels/DeviceDatesViewItem.h"

DeviceDatesCardDelegate::DeviceDatesCardDelegate(QObject *parent)
    : ToolCardDelegate({DeviceDatesViewItem::ZoneTextRole, DeviceDatesViewItem::AddressRole,
                        DeviceDatesViewItem::NameRole, DeviceDatesViewItem::DeviceRole, DeviceDatesViewItem::ActionRole,
                        DeviceDatesViewItem::ManufactureDateRole, DeviceDatesViewItem::ExpiryDateRole,
                        DeviceDatesViewItem::InformationRole},
                       parent)
{
}
