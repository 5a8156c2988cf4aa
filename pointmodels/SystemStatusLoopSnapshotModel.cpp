/*
 * Builds the rows of a loop's device addresses, joining each address with its answers in the three
 * scans. setPanelLoop() loads one flag text per scan, and appendAddress() looks the address up in
 * all three, so the texts must be loaded before rows are added. unconfiguredResponders() compares
 * the same texts with the rows already present.
 */
#include "pointmodels/SystemStatusLoopSnapshotModel.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/PointAddressKey.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/SystemStatusLoopSnapshotModelItem.h"

namespace {

// An address is one byte, so 256 bits cover 0 to 255.
constexpr int Addresses = 256;

} // namespace

SystemStatusLoopSnapshotModel::SystemStatusLoopSnapshotModel(QObject *parent)
    : CountModel(parent)
{
}

// The texts are copies taken now: a later scan shows only after another call, and rows already
// added keep their old answers.
void SystemStatusLoopSnapshotModel::setPanelLoop(quint8 panel, quint8 loop)
{
    m_panel = panel;
    m_loop = loop;
    const BucketMaster *store = BucketMaster::instance();
    m_bothResponses =
        store->getValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(LoopScanKeys::Both, panel, loop));
    m_leftResponses =
        store->getValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(LoopScanKeys::Left, panel, loop));
    m_rightResponses =
        store->getValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(LoopScanKeys::Right, panel, loop));
}

void SystemStatusLoopSnapshotModel::appendAddress(quint8 panel, quint8 loop, quint8 zone, quint8 address)
{
    using BucketValues::isFlagCharSet;
    appendRow(new SystemStatusLoopSnapshotModelItem(panel, loop, zone, address, isFlagCharSet(m_bothResponses, address),
                                                    isFlagCharSet(m_leftResponses, address),
                                                    isFlagCharSet(m_rightResponses, address)));
}

void SystemStatusLoopSnapshotModel::addPoint(TC::panel_t panel, const ChannelAddress *channel,
                                             const PointAddressKey *record)
{
    if (!channel || !record)
        return;
    // Panel and loop come from the point, but the answers come from the texts loaded last, so the
    // walk must cover the loop given to setPanelLoop().
    appendAddress(panel, channel->address(), record->zone, record->pointNumber);
}

void SystemStatusLoopSnapshotModel::addUnconfiguredResponder(quint8 panel, quint8 loop, quint8 address)
{
    // NoZone is what makes the row's ConfiguredRole false.
    appendAddress(panel, loop, PointAddressKey::NoZone, address);
}

QBitArray SystemStatusLoopSnapshotModel::unconfiguredResponders(quint8 panel, quint8 loop)
{
    QBitArray configured(Addresses);
    QBitArray result(Addresses);
    setPanelLoop(panel, loop);
    // Having a row is what counts as configured here, so the list must be filled before the call.
    // Once responders have been added as rows, they are no longer reported.
    for (int row = 0; row < rowCount(); ++row)
        configured.setBit(int(index(row, 0).data(SystemStatusLoopSnapshotModelItem::AddressRole).toUInt() % Addresses));
    using BucketValues::isFlagCharSet;
    for (int address = 0; address < Addresses; ++address) {
        const quint8 at = quint8(address);
        const bool answered = isFlagCharSet(m_bothResponses, at) || isFlagCharSet(m_leftResponses, at)
                              || isFlagCharSet(m_rightResponses, at);
        // Address 7 answering only from the left sets bit 7 if it has no row, and leaves it clear
        // if it has one.
        if (answered && !configured.testBit(address))
            result.setBit(address);
    }
    return result;
}
