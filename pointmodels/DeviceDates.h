#pragma once

#include <QBitArray>
#include <QSharedPointer>
#include <QtGlobal>

class SimplePointFilter;

// What the device-date lists share: which devices they take, which device
// types are CO devices, and where a CO device stands against its expiry date.
namespace DeviceDates {

enum ExpiryClass : int { InDate = 0, Ageing = 1, Expired = 2 };
// The attribute bit of a CO device type.
inline constexpr quint16 CoAttribute = 0x100;

} // namespace DeviceDates

// Against the panel's clock: expired once the date has passed, ageing in the
// calendar year (local time) before it.
DeviceDates::ExpiryClass classifyExpiryDate(quint32 expiryDate);
// A type the controller has not described has no attributes.
bool deviceTypeHasAttribute(quint8 type, quint16 mask);
// One bit per device type.
QBitArray coDeviceTypes();
// The loop devices that keep dates; the second leaves only CO devices.
QSharedPointer<SimplePointFilter> allDevicesFilterChain();
QSharedPointer<SimplePointFilter> coDevicesFilterChain();
