/*
 * Presents one device found by a loop scan as a read-only row. The texts are worked out in data
 * each time a view asks, from the device record and the shared model and configuration, so a
 * changed language shows on the next read. Roles without a case of their own are left to
 * QStandardItem.
 */
#include "pointmodels/AutoConfigItem.h"

#include "core/ChannelKind.h"
#include "core/PointAddressKey.h"
#include "core/TeskGlobalConfig.h"
#include "link/SimplePointInfo.h"
#include "pointmodels/PointRowTexts.h"
#include "pointmodels/model.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// Position carries meaning: status code 1 is the first entry and 11 the last, so new texts go at
// the end. The entries are untranslated keys, looked up when shown.
const char *const IssueTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "_UNKNOWN_ERROR_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_MULTIPLE_DEVICES_AT_ADDRESS_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_LOGICAL_ZONE_OVERFLOW_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_DEVICE_NOT_SUPPORTED_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_DEVICE_USE_NOT_SUPPORTED_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_INVALID_ADDRESS_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_TOO_MANY_POINTS_ON_LOOP_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_MULTIADDRESS_DEVICE_TYPE_NOT_SUPPORTED_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_CHANGE_OF_DEVICE_TYPE_NOT_ALLOWED_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_MULTIADDRESS_DEVICES_CLASHING_STATUSINFO"),
    QT_TRANSLATE_NOOP("QObject", "_DEVICE_ON_WRONG_LOOP_STATUSINFO"),
};

} // namespace

AutoConfigItem::AutoConfigItem(const SC_LoopInterrogationRecordPkt::Device &device)
    : m_device(device)
{
    setEditable(false);
}

// Code 2 reads the entry at index 1; code 0 and codes from 12 up have no entry and give a null
// string.
QString AutoConfigItem::issueText(quint8 code)
{
    if (code < 1 || code > std::size(IssueTexts))
        return QString();
    return QCoreApplication::translate("QObject", IssueTexts[code - 1]);
}

QVariant AutoConfigItem::data(int role) const
{
    const SimplePointInfo point{m_device.panel, TC::eLoopChannel, 0, m_device.loop, m_device.address};
    switch (role) {
    case ZoneTextRole:
        return PointRowTexts::zoneLabel(m_device.panel, m_device.zone);
    case NameRole:
        return PointRowTexts::pointName(point);
    case DeviceRole:
        // Caught first, so the model is not asked to describe a type that stands for no device.
        if (m_device.deviceType == PointAddressKey::NoDevice)
            return QStringLiteral("-");
        return model::instance()->deviceDescription(m_device.deviceType,
                                                    TeskGlobalConfig::instance()->getCurrentLang());
    case PrintableAddressRole:
        return PointRowTexts::addressText(point, m_device.zone);
    case IssueRole:
        return issueText(m_device.status);
    default:
        return QStandardItem::data(role);
    }
}
