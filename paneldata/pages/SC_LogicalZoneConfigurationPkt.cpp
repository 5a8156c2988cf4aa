/*
 * Reads the logical zone numbers for a run of a panel's zones and stores each zone and number pair
 * as a key. Part 0 first drops the panel's old keys and the cached zone texts; later parts only
 * add.
 */
#include "paneldata/pages/SC_LogicalZoneConfigurationPkt.h"

#include "paneldata/PrintableAddress.h"

namespace {

constexpr int LastZone = 250;

// First 250 with count 1 passes, with count 2 it is refused. Count 0 is allowed, so an empty part
// 0 just clears the panel.
bool zonesInRange(quint8 first, quint8 count)
{
    return first <= LastZone && count <= LastZone + 1 && (count == 0 || first + count - 1 <= LastZone);
}

} // namespace

SC_LogicalZoneConfigurationPkt::SC_LogicalZoneConfigurationPkt(const QSharedPointer<SC_PacketBuffer> &received,
                                                               SyncClient *client)
    : sc_SyncPagePacket(received, client)
    , m_firstZone(buffer()->readUInt8())
    , m_count(buffer()->readUInt8())
{
    if (!zonesInRange(m_firstZone, m_count))
        return;
    for (int i = 0; i < m_count; ++i)
        m_logicalZones.append(buffer()->readUInt16());
}

bool SC_LogicalZoneConfigurationPkt::isAccepted() const
{
    return sc_SyncPagePacket::isAccepted() && zonesInRange(m_firstZone, m_count);
}

void SC_LogicalZoneConfigurationPkt::handlePacketData()
{
    if (partNumber() == 0) {
        removePanelKeys();
        PrintableAddress::instance()->clearZoneTextCache();
    }
    for (int i = 0; i < m_logicalZones.size(); ++i) {
        // The logical number is part of the key and the value is just "1". A changed number
        // therefore makes a new key, and the old one would stay beside it without the removal at
        // part 0.
        setBucketKey(QStringLiteral("%1|%2|%3").arg(panelNumber()).arg(m_firstZone + i).arg(m_logicalZones.at(i)),
                     QLatin1String("1"));
    }
}

void SC_LogicalZoneConfigurationPkt::serialise()
{
    buffer()->writeLength();
}
