/*
 * Turns one point-log record into display texts, one per item role. The record is copied into the
 * item, and each data() call works its text out afresh from those bytes and the panel model, so no
 * text is cached here that a changed name or zone could leave out of date.
 */
#include "pointmodels/PointLogModelItem.h"

#include "core/ChannelKind.h"
#include "core/DateTime.h"
#include "core/PointAddressKey.h"
#include "core/TeskGlobalConfig.h"
#include "link/SimplePointInfo.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/PointRowTexts.h"
#include "pointmodels/PointValueTexts.h"
#include "pointmodels/model.h"

namespace {

constexpr int ValueCount = 3;
const QString NoValue = QStringLiteral("-");

} // namespace

PointLogModelItem::PointLogModelItem(const TC::sPointLogRecordDetails_t &record)
    : m_record(record)
{
    setEditable(false);
    setSelectable(false);
}

QVariant PointLogModelItem::data(int role) const
{
    const quint8 panel = model::instance()->localPanel();
    // The record's loop and point are completed with the local panel and the loop channel kind to
    // make a full address.
    const SimplePointInfo point{panel, TC::eLoopChannel, 0, quint8(m_record.loop), quint8(m_record.point)};
    switch (role) {
    case DateTimeRole:
        return DateTime::formatDateTime(DateTime::fromPanelSeconds(m_record.time),
                                        QStringLiteral("ddd dd-MMM-yy hh:mm:ss"));
    case ZoneTextRole:
        return zoneText(panel, model::instance()->pointZone(point.panel, point.channelKind, point.channelNumber,
                                                            point.channelAddress, point.point));
    case NameRole:
        return PointRowTexts::pointName(point);
    case DeviceRole:
        return PointRowTexts::deviceText(point);
    case PrintableAddressRole:
        return PointRowTexts::addressText(point, m_record.details[0]);
    case StateRole:
        return pointStateText(recordByte(StateByte));
    case FirstValueRole:
    case SecondValueRole:
    case ThirdValueRole:
        // The three value roles are consecutive, 182 to 184, so the difference is the value's
        // index from 0 to 2.
        return valueText(role - FirstValueRole);
    default:
        return QStandardItem::data(role);
    }
}

QString PointLogModelItem::valueText(int index) const
{
    if (index < 0 || index >= ValueCount)
        return NoValue;
    // Values lie three bytes apart: index 2 reads its unit from byte 12 and its number from byte
    // 10. Unit 0 marks a value that is absent.
    const quint8 unit = recordByte(FirstUnitByte + index * ValueStride);
    if (unit == 0)
        return NoValue;
    return QStringLiteral("%1 %2").arg(recordByte(FirstValueByte + index * ValueStride)).arg(unitText(unit));
}

QString PointLogModelItem::zoneText(quint8 panel, quint8 zone) const
{
    if (zone == PointAddressKey::NoZone)
        return NoValue;
    // Logical zones are padded to five digits: zone 12 shows as 00012.
    if (TeskGlobalConfig::instance()->getLogicalZones())
        return QStringLiteral("%1").arg(model::instance()->logicalZoneNumber(panel, zone), 5, 10, QLatin1Char('0'));
    return PrintableAddress::instance()->zoneNumberAndName(panel, zone);
}
