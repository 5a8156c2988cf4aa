/*
 * Holds one zone's row of a count list: its number, name, configured total and running count. The
 * name is fetched once in the constructor, whereas the zone label is worked out on every request
 * and follows the logical-zone setting. Changes come through setData() or addOne(), and both
 * notify the model.
 */
#include "pointmodels/SystemStatusZonesModelItem.h"

#include "core/TeskGlobalConfig.h"
#include "pointmodels/ZoneCountRoles.h"
#include "pointmodels/model.h"

using namespace ZoneCountRoles;

SystemStatusZonesModelItem::SystemStatusZonesModelItem(quint8 panel, quint8 zone, quint16 totalPoints, quint16 count)
    : m_panel(panel)
    , m_zone(zone)
    , m_name(model::instance()->zoneName(panel, zone, TeskGlobalConfig::instance()->getCurrentLang()))
    , m_totalPoints(totalPoints)
    , m_count(count)
{
}

QVariant SystemStatusZonesModelItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return m_name;
    case ZoneLabelRole:
        // A logical zone number is padded with zeros to five digits, so 42 reads "00042"; without
        // logical zones the plain number is returned as an integer.
        if (TeskGlobalConfig::instance()->getLogicalZones())
            return QStringLiteral("%1").arg(model::instance()->logicalZoneNumber(m_panel, m_zone), 5, 10,
                                            QLatin1Char('0'));
        return int(m_zone);
    case ZoneRole:
        return int(m_zone);
    case TotalPointsRole:
        return QString::number(m_totalPoints);
    case CountRole:
        return QString::number(m_count);
    default:
        return QStandardItem::data(role);
    }
}

// A view showing the row must see a changed count, so the own fields tell
// the model as the standard item's roles do.
void SystemStatusZonesModelItem::setData(const QVariant &value, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        m_name = value.toString();
        break;
    case ZoneLabelRole:
        // Only the low byte is kept, and the stored name is not looked up again.
        m_zone = quint8(value.toUInt());
        break;
    case TotalPointsRole:
        m_totalPoints = quint16(value.toUInt());
        break;
    case CountRole:
        m_count = quint16(value.toUInt());
        break;
    default:
        QStandardItem::setData(value, role);
        // Returns early because QStandardItem::setData() sends its own change notice.
        return;
    }
    emitDataChanged();
}

void SystemStatusZonesModelItem::addOne()
{
    ++m_count;
    // Without this notice a view would keep showing the old count.
    emitDataChanged();
}
