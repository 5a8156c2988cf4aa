/*
 * Under header layout 0 the constructor replaces kind and address by their numerical pair and
 * keeps the number; under any other layout the bytes stay as given.
 */
#include "core/PointIndividualAddress.h"

#include "core/ChannelConversion.h"
#include "core/TeskGlobalConfig.h"

PointIndividualAddress::PointIndividualAddress(quint8 kind, quint8 address, quint8 number, quint8 point)
    : m_channel(kind, address, number)
    , m_point(point)
{
    if (TeskGlobalConfig::instance()->packetHeaderLayout() == 0) {
        const auto numerical = channelAddressToNumerical(kind, address);
        m_channel.set(numerical.first, numerical.second, number);
    }
}

void PointIndividualAddress::registerMetaType()
{
    qRegisterMetaType<PointIndividualAddress>("PointIndividualAddress");
}
