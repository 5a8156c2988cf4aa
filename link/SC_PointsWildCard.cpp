/*
 * Builds the single block of a pattern command. The constructor fixes panel, channel and pattern,
 * addMappingOffset collects offsets afterwards, and loadByteArray writes the block and returns 0,
 * as no second packet follows.
 */
#include "link/SC_PointsWildCard.h"

#include "core/ChannelConversion.h"
#include "core/TeskGlobalConfig.h"

#include <QDebug>

SC_PointsWildCard::SC_PointsWildCard(quint8 panel, quint8 channelKind, quint8 channelAddress, quint8 channelNumber,
                                     quint32 p1, quint32 p2, quint32 p3, quint32 p4, quint32 p5)
    : SC_PointsWildCard(panel, channelKind, channelAddress, channelNumber, p1, p2, p3, p4, p5, 0, 0)
{
}

SC_PointsWildCard::SC_PointsWildCard(quint8 panel, quint8 channelKind, quint8 channelAddress, quint8 channelNumber,
                                     quint32 p1, quint32 p2, quint32 p3, quint32 p4, quint32 p5, quint8 mapping, quint8)
    : SC_PointsAddress(WildCard)
    , m_channel(channelKind, channelAddress, channelNumber)
    , m_pattern{{p1, p2, p3, p4, p5}}
    , m_mapping(mapping)
{
    setPanel(panel);
    // Layout 0 carries channels in numerical form, so kind and address are converted and the
    // channel is set again.
    if (TeskGlobalConfig::instance()->packetHeaderLayout() == 0) {
        const auto numerical = channelAddressToNumerical(channelKind, channelAddress);
        m_channel.set(numerical.first, numerical.second, channelNumber);
    }
}

void SC_PointsWildCard::addMappingOffset(quint8 offset)
{
    // The 242nd offset is dropped with a warning; the earlier ones stay.
    if (m_offsets.size() >= MaximumMappingOffsets) {
        qWarning().nospace() << "SC_PointsWildCard::addMappingOffset"
                             << ":" << 105 << " Trying to add too many zones!";
        return;
    }
    m_offsets.append(offset);
}

int SC_PointsWildCard::loadByteArray(QByteArray &target, int) const
{
    target.append(char(kind()));
    target.append(char(panel()));
    target.append(char(m_channel.byte0()));
    target.append(char(m_channel.byte1()));
    for (const quint32 byte : m_pattern)
        target.append(char(quint8(byte)));
    // Tests the low byte, as it is sent; with another selector the mapping and any collected
    // offsets stay out of the block.
    if (quint8(m_pattern[4]) == MappedSelector) {
        target.append(char(m_mapping));
        target.append(char(WrittenSecondMapping));
        for (const quint8 offset : m_offsets)
            target.append(char(offset));
    }
    return 0;
}

int SC_PointsWildCard::byteLength(int) const
{
    // An upper bound: four mapped offsets write 9 + 2 + 4 = 15 bytes, while this returns 18.
    return m_offsets.size() + 14;
}
