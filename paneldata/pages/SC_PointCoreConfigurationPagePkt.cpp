/*
 * Decodes which points each channel of a panel has and stores them in the shared
 * PointCoreConfiguration. The constructor turns the body into m_entries through readEntry without
 * touching shared state. handlePacketData clears the panel on part 0, passes the entries in order
 * to storeEntry, and then drops cached zone texts, notifies readers and records the part's
 * signature, in that order. An entry that storeEntry turns down stops the part before those last
 * three steps.
 */
#include "paneldata/pages/SC_PointCoreConfigurationPagePkt.h"

#include "core/ChannelConversion.h"
#include "core/PointCoreConfiguration.h"
#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "link/sc_syncPages.h"
#include "paneldata/PrintableAddress.h"

namespace {

constexpr quint8 LogicalNumbersFormat = 1;
constexpr quint8 MaximumPointNumber = 250;
constexpr int MaximumCoreRecords = 251;

} // namespace

SC_PointCoreConfigurationPagePkt::SC_PointCoreConfigurationPagePkt(const QSharedPointer<SC_PacketBuffer> &received,
                                                                   SyncClient *client)
    : sc_SyncPagePacket(received, client)
{
    SC_PacketBuffer &in = *buffer();
    m_format = in.readUInt8();
    m_entryCount = in.readUInt16();
    // Stops before reserving or reading anything; isAccepted refuses the page by the same limit.
    if (m_entryCount > MaximumEntries)
        return;
    m_entries.reserve(m_entryCount);
    for (int e = 0; e < m_entryCount && !in.isBad(); ++e)
        m_entries.append(readEntry(m_format == LogicalNumbersFormat));
}

SC_PointCoreConfigurationPagePkt::ChannelEntry SC_PointCoreConfigurationPagePkt::readEntry(bool logicalNumbers)
{
    SC_PacketBuffer &in = *buffer();
    ChannelEntry entry;
    const quint8 kindAndNumber = in.readUInt8();
    const quint8 address = in.readUInt8();
    if (layoutKind() == 0) {
        // The low nibble takes part in the conversion and the high nibble is passed on unchanged:
        // 0x31 converts with 1 and keeps 3.
        const auto channel = numericalToChannelAddress(kindAndNumber & 0x0F, address);
        entry.key = ChannelAddress(channel.first, channel.second, quint8(kindAndNumber >> 4));
    } else {
        entry.key = ChannelAddress(kindAndNumber, address);
    }
    entry.firstPoint = in.readUInt8();
    entry.recordCount = in.readUInt8();
    entry.records.reserve(entry.recordCount);
    for (int i = 0; i < entry.recordCount && !in.isBad(); ++i) {
        PointAddressKey record;
        // The cast can wrap past 255, but storeEntry turns down such an entry before any of its
        // records is stored.
        record.pointNumber = quint8(entry.firstPoint + i);
        record.deviceType = in.readUInt8();
        in.readUInt8();
        const quint8 flagsHigh = in.readUInt8();
        record.attributes = in.readUInt8();
        // The attribute byte lies between the two flag bytes, so the high one is held until here:
        // 0x01 and 0x02 give 0x0102.
        record.functionFlags = quint32(flagsHigh) << 8 | in.readUInt8();
        record.zone = in.readUInt8();
        // The byte exists only in format 1; reading it in another format would shift every later
        // record.
        record.logicalPointNumber = logicalNumbers ? in.readUInt8() : PointAddressKey::UnsetLogicalPointNumber;
        entry.records.append(record);
    }
    return entry;
}

bool SC_PointCoreConfigurationPagePkt::isAccepted() const
{
    return sc_SyncPagePacket::isAccepted() && m_entryCount <= MaximumEntries;
}

bool SC_PointCoreConfigurationPagePkt::isRoutedHere() const
{
    return isTablePanel();
}

// False ends the part: the entry is invalid, or its last empty-or-faulty
// record was faulty.
bool SC_PointCoreConfigurationPagePkt::storeEntry(const ChannelEntry &entry) const
{
    const int first = entry.firstPoint;
    const int count = entry.recordCount;
    // First point 250 with one record reaches 251 and passes; with two records it reaches 252 and
    // is turned down.
    if (count < 1 || first > MaximumPointNumber || count > MaximumCoreRecords || first + count > MaximumCoreRecords)
        return false;
    PointCoreConfiguration *core = PointCoreConfiguration::instance();
    const quint8 panel = panelNumber();
    // Comes before the records are looked at, so a channel whose addresses are all empty is still
    // added.
    core->addChannel(panel, entry.key, count);
    bool result = true;
    for (const PointAddressKey &record : entry.records) {
        // An empty address also wipes out an earlier fault: faulty then empty gives true, while
        // faulty then good stays false, since a good record leaves the result alone.
        if (record.deviceType == PointAddressKey::NoDevice) {
            result = true;
            continue;
        }
        // A record with a zone past the last one is not stored, but the records after it still
        // are.
        if (record.zone > TC::cLastZone) {
            result = false;
            continue;
        }
        // Unlike a bad zone, a logical number above 250 marks the entry as faulty but the point is
        // still stored.
        if (m_format == LogicalNumbersFormat && record.logicalPointNumber > MaximumPointNumber)
            result = false;
        core->addPoint(panel, entry.key, record);
    }
    return result;
}

void SC_PointCoreConfigurationPagePkt::handlePacketData()
{
    PointCoreConfiguration *core = PointCoreConfiguration::instance();
    const quint8 panel = panelNumber();
    // Only part 0 clears; doing so on later parts would lose the points already stored.
    if (partNumber() == 0)
        core->clearPanel(panel);
    core->reserveChannels(panel, m_entryCount);
    for (const ChannelEntry &entry : qAsConst(m_entries)) {
        if (!storeEntry(entry))
            return;
    }
    // Points may have changed zone: no reader woken by the notice may print
    // a zone from before.
    if (PrintableAddress *printable = PrintableAddress::existingInstance())
        printable->clearZoneTextCache();
    core->notifyPointCoreUpdated(panel);
    recordSignature();
}

// The part's signature is stored as soon as its points are, and a change of
// it is announced like a page whose signature the controller changed.
void SC_PointCoreConfigurationPagePkt::recordSignature() const
{
    if (!client())
        return;
    sc_syncPages &pages = client()->syncPages();
    sc_syncPages::SignatureEntry held;
    const bool found = pages.signature(pageId(), panelNumber(), partNumber(), held);
    if (held.signature == pageSignature())
        return;
    // Announced only when a signature was already held, and before the new one replaces it; a part
    // seen for the first time is stored silently.
    if (found)
        emit pages.signatureChanged(SC_SyncPageIDS::ePointCoreConfiguration);
    pages.storeSignature(pageId(), panelNumber(), partNumber(), {true, true, pageSignature()});
}

void SC_PointCoreConfigurationPagePkt::serialise()
{
    buffer()->writeLength();
}
