#pragma once

#include "core/ChannelAddress.h"
#include "core/PointAddressKey.h"

#include <QVector>

#include <bitset>

// The configured points of one channel, in arrival order.
struct ChannelPoints
{
    ChannelAddress key;
    QVector<PointAddressKey> records;
    // The point numbers among the records: a point new to the channel, as
    // nearly every one of a synchronisation is, needs no search of them.
    std::bitset<256> pointNumbers;
};
