/*
 * Supplies the six device-date roles of a card, from zone text to last test date, to the shared
 * tool card delegate in that order.
 */
#include "widgets/AutoTestSoundersDelegate.h"

#include "pointmodels/DeviceDatesViewItem.h"

AutoTestSoundersDelegate::AutoTestSoundersDelegate(QObject *parent)
    : ToolCardDelegate({DeviceDatesViewItem::ZoneTextRole, DeviceDatesViewItem::AddressRole,
                        DeviceDatesViewItem::NameRole, DeviceDatesViewItem::DeviceRole,
                        DeviceDatesViewItem::ManufactureDateRole, DeviceDatesViewItem::RsmLastTestDateRole},
                       parent)
{
}
