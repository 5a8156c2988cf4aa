#pragma once

#include "link/packets/SC_LoopInterrogationRecordPkt.h"
#include "pointmodels/PointRoles.h"

#include <QStandardItem>

// One device a loop scan reported, as a result row: where it is, its zone
// and device type as the scan found them, and for a known issue what is
// wrong with it.
class AutoConfigItem final
    : public QStandardItem
    , public PointRoles
{
public:
    enum Role : int {
        PrintableAddressRole = AddressRole,
        IssueRole = 96,
    };

    explicit AutoConfigItem(const SC_LoopInterrogationRecordPkt::Device &device);

    QVariant data(int role = Qt::UserRole + 1) const override;

    const SC_LoopInterrogationRecordPkt::Device &device() const { return m_device; }
    // The text of an issue code 1 to 11; empty for any other.
    static QString issueText(quint8 code);

private:
    SC_LoopInterrogationRecordPkt::Device m_device;
};
