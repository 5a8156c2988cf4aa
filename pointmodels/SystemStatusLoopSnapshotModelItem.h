#pragma once

#include "pointmodels/PointRoles.h"

#include <QStandardItem>

// One device address of a loop in the loop status lists: a configured
// point, or an address that answered the scan without one (zone 254), with
// whether it answered from both ends, from the left and from the right.
class SystemStatusLoopSnapshotModelItem final : public QStandardItem
{
public:
    enum Role : int {
        PanelRole = PointRoles::PanelRole,
        AddressRole = PointRoles::PointRole,
        ConfiguredRole = 36,
        LoopRole = 38,
        LoopLabelRole = 39,
        PairedLoopRole = 40,
        PairedLoopLabelRole = 41,
        ScanTimeRole = PointRoles::DateTimeRole,
        ZoneTextRole = PointRoles::ZoneTextRole,
        NameRole = PointRoles::NameRole,
        DeviceRole = PointRoles::DeviceRole,
        PrintableAddressRole = PointRoles::AddressRole,
        IndividualAddressRole = PointRoles::IndividualAddressRole,
        BothRole = 102,
        LeftRole = 103,
        RightRole = 104,
        LoopStateRole = 105,
        LoopNameRole = 106,
    };

    SystemStatusLoopSnapshotModelItem(quint8 panel, quint8 loop, quint8 zone, quint8 address, quint8 both, quint8 left,
                                      quint8 right);

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    quint8 m_panel;
    quint8 m_loop;
    quint8 m_pairedLoop;
    quint8 m_zone;
    quint8 m_address;
    quint8 m_both;
    quint8 m_left;
    quint8 m_right;
};
