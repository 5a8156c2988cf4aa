/*
 * Sets up an EventListDelegate with a fixed list of seven loop snapshot roles and no painting code
 * of its own.
 */
#include "widgets/LoopScanListDelegate.h"

#include "pointmodels/SystemStatusLoopSnapshotModelItem.h"

namespace {

const QVector<int> kRoles = {SystemStatusLoopSnapshotModelItem::ScanTimeRole,
                             SystemStatusLoopSnapshotModelItem::LoopNameRole,
                             SystemStatusLoopSnapshotModelItem::LoopStateRole,
                             SystemStatusLoopSnapshotModelItem::ZoneTextRole,
                             SystemStatusLoopSnapshotModelItem::PrintableAddressRole,
                             SystemStatusLoopSnapshotModelItem::NameRole,
                             SystemStatusLoopSnapshotModelItem::DeviceRole};

} // namespace

// The base is given a pointer to the list, which is at namespace scope and so outlives the
// delegates created while the program runs.
LoopScanListDelegate::LoopScanListDelegate(QObject *parent)
    : EventListDelegate(&kRoles, parent, false, false, false)
{
}
