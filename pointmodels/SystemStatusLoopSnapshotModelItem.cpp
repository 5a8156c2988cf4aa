/*
 * Keeps one address row as a few bytes and works out its texts whenever a view asks. The zone, the
 * paired loop and the scan answers are fixed at construction, while names, loop state and scan
 * time are looked up on each read and can change without a new row. Roles not handled here fall
 * back to the values stored in QStandardItem; a value set under a handled role is never returned
 * by data().
 */
#include "pointmodels/SystemStatusLoopSnapshotModelItem.h"

#include "core/ChannelKind.h"
#include "core/PointAddressKey.h"
#include "core/PointIndividualAddress.h"
#include "paneldata/BasicPointAddress.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/LoopStatusTexts.h"
#include "pointmodels/PointRowTexts.h"
#include "pointmodels/model.h"

SystemStatusLoopSnapshotModelItem::SystemStatusLoopSnapshotModelItem(quint8 panel, quint8 loop, quint8 zone,
                                                                     quint8 address, quint8 both, quint8 left,
                                                                     quint8 right)
    : m_panel(panel)
    , m_loop(loop)
    , m_pairedLoop(LoopDriverConfiguration::instance()->pairedLoop(panel, loop))
    , m_zone(zone)
    , m_address(address)
    , m_both(both)
    , m_left(left)
    , m_right(right)
{
    // A standard item is editable by default, which would let a view open an editor on the row.
    setEditable(false);
}

QVariant SystemStatusLoopSnapshotModelItem::data(int role) const
{
    // Addresses the device for the text helpers: the channel is the loop itself, with channel
    // number 0.
    const SimplePointInfo point{m_panel, TC::eLoopChannel, 0, m_loop, m_address};
    switch (role) {
    case PanelRole:
        return int(m_panel);
    case AddressRole:
        return int(m_address);
    // The zone doubles as the mark for a missing point: zone 12 gives true, NoZone gives false.
    case ConfiguredRole:
        return m_zone != PointAddressKey::NoZone;
    case LoopRole:
        return int(m_loop);
    case LoopLabelRole: {
        QString label = BasicPointAddress::loopLabel(m_loop, BasicPointAddress::ConfiguredLoopFormat);
        // With a non-zero display format the loop's label ends in a dash; the paired loop's label
        // below never gets one.
        if (model::instance()->loopDisplayFormat() != 0)
            label += QLatin1Char('-');
        return label;
    }
    case PairedLoopRole:
        return int(m_pairedLoop);
    case PairedLoopLabelRole:
        return BasicPointAddress::loopLabel(m_pairedLoop, BasicPointAddress::ConfiguredLoopFormat);
    case ScanTimeRole:
        return loopScanTimeText(m_panel, m_loop);
    case ZoneTextRole:
        return PointRowTexts::zoneLabel(m_panel, m_zone);
    case NameRole:
        return PointRowTexts::pointName(point);
    case DeviceRole:
        return PointRowTexts::deviceText(point);
    case PrintableAddressRole:
        return PointRowTexts::addressText(point, m_zone);
    case IndividualAddressRole:
        return QVariant::fromValue(PointIndividualAddress(TC::eLoopChannel, m_loop, 0, m_address));
    // The answers are kept as bytes but handed out as booleans, so any non-zero flag reads as
    // true.
    case BothRole:
        return m_both != 0;
    case LeftRole:
        return m_left != 0;
    case RightRole:
        return m_right != 0;
    case LoopStateRole:
        return loopStateText(m_panel, m_loop);
    case LoopNameRole:
        return model::instance()->loopName(m_panel, m_loop);
    default:
        return QStandardItem::data(role);
    }
}
