#pragma once

#include <QtGlobal>

// The parts of a walk-test start's point pattern the start screens share.
namespace WalkTestScope {

constexpr quint8 AnyChannelNumber = 15;
constexpr quint32 AnyDevice = 255;
// Passed on as the controller expects it.
constexpr quint32 Pattern = 127;
constexpr quint32 AllZones = 255;
constexpr quint32 ListedZones = 252;
constexpr quint8 AnyChannelAddress = 255;
constexpr int SoundersTypeBit = 8;

// Sounders are found on their own channel kind; every other device on the
// loops.
inline quint8 channelKind(int typeBit)
{
    return typeBit == SoundersTypeBit ? 7 : 12;
}

} // namespace WalkTestScope
