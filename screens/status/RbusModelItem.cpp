/*
 * Adapts a bus event or a bus device to the roles of an event-log row. Both constructors fill the
 * same six text slots and number fields, and data() maps each role to a slot without knowing which
 * source the row came from. The order of the slots is therefore a contract between the
 * constructors and data().
 */
#include "screens/status/RbusModelItem.h"

#include "core/TCTypes.h"
#include "frontpanel/rbusEventLog.h"
#include "pointmodels/EventLogQueryModel.h"

namespace {

using Role = EventLogQueryModel::Role;
// This and the next number are case labels beside the Role values in data(), so they must differ
// from those used there or the switch will not compile.
constexpr int LogicalZoneRole = 42;
constexpr int DateTimeAltRole = 57;

// The low byte of a decimal number text; 0 for a text that is not one.
quint8 lowByteOfSigned(const QString &text)
{
    // Signed parsing accepts a minus sign: "-1" gives 255 here, but 0 in the unsigned variant
    // below.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? quint8(value & 0xff) : 0;
}

quint8 lowByteOfUnsigned(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    return ok ? quint8(value & 0xff) : 0;
}

} // namespace

RbusModelItem::RbusModelItem(const RbusEvent &event)
    : m_kind(event.kind)
    , m_zone(lowByteOfUnsigned(event.secondNumber))
    , m_node(lowByteOfSigned(event.firstNumber))
    , m_value(event.value)
{
    // The item's own size sets the bound, so the event must hold at least six texts.
    for (size_t i = 0; i < m_texts.size(); ++i)
        m_texts[i] = event.texts[i];
}

// The name takes the slot read as date and time, the text that of the zone and the number that of
// the location; device, address and event text show a dash. The kind stays 0, as a device has
// none.
RbusModelItem::RbusModelItem(const RbusDeviceEntry &entry)
    : m_texts{entry.name,          entry.text,          QString::number(entry.number),
              QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}
    , m_zone(entry.first)
    , m_node(entry.second)
    , m_value(entry.value)
{
}

// A negative value stands for a zone: the zone's number then shows.
QString RbusModelItem::zoneText() const
{
    // A zone number past the last zone shows a dash, whatever the value and the text hold.
    if (m_zone > TC::cLastZone)
        return QStringLiteral("-");
    // Zone 7 with value -1 shows "007", while value 42 shows "00042"; the zone's text follows
    // either.
    const QString number = m_value < 0 ? QStringLiteral("%1").arg(m_zone, 3, 10, QLatin1Char('0'))
                                       : QStringLiteral("%1").arg(m_value, 5, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2").arg(number, m_texts[1]);
}

QVariant RbusModelItem::data(int role) const
{
    switch (role) {
    case Role::PanelNumberRole:
        return int(m_node);
    case Role::ZoneNumberRole:
        return int(m_zone);
    case LogicalZoneRole:
        return qint64(m_value);
    case Role::DateTimeRole:
    case DateTimeAltRole:
        return m_texts[0];
    case Role::ZoneTextRole:
        return zoneText();
    case Role::LocationRole:
        return m_texts[2];
    case Role::DeviceRole:
        return m_texts[3];
    case Role::AddressRole:
        return m_texts[4];
    case Role::EventTextRole:
        return m_texts[5];
    case Role::InformationRole:
    // An empty string rather than an invalid variant, so these columns have a text, if a blank
    // one.
    case Role::AcceptStatusRole:
        return QString();
    case Role::PanelTextRole:
        return QStringLiteral("%1").arg(m_node, 2, 10, QLatin1Char('0'));
    default:
        // Roles not mapped above fall back to what the item itself stores.
        return QStandardItem::data(role);
    }
}
