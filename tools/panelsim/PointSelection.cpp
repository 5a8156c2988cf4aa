#include "PointSelection.h"

namespace {

constexpr quint8 AllPoints = 255;
constexpr quint8 AnyNumber = 15;
constexpr quint8 AllAddresses = 255;
// Numerical channels of header layout 0 that stand for every loop, and for
// every address of a kind.
constexpr quint8 EveryLoop = 30;
constexpr quint8 EveryAddress = 31;
constexpr int LayoutZeroLoop = 0;
// The channel kind a walk test of sounders names: the sounders wherever
// they sit, on every loop (address 255, in layout 0 the numerical 31) or
// on the loop of its address.
constexpr quint8 SoundersChannelKind = 7;

bool soundersChannelMatches(const PointListBlock::Entry &pattern, const SiteChannel &channel, int layout)
{
    if (!channel.isOnLoop())
        return false;
    const quint8 every = layout == 1 ? AllAddresses : EveryAddress;
    return pattern.byte1 == every || pattern.byte1 == channel.address;
}

// A wildcard's channel bytes against a channel's: number 15, address 255
// (or in layout 0 the numerical "every" channels) match all.
bool channelMatches(const PointListBlock::Entry &pattern, const SiteChannel &channel, int layout)
{
    const auto bytes = channel.bytes(layout);
    const quint8 number = pattern.byte0 >> 4;
    if (number != AnyNumber && number != (bytes.first >> 4))
        return false;
    if ((pattern.byte0 & 0x0F) == SoundersChannelKind)
        return soundersChannelMatches(pattern, channel, layout);
    if ((pattern.byte0 & 0x0F) != (bytes.first & 0x0F))
        return false;
    if (layout == 1)
        return pattern.byte1 == AllAddresses || pattern.byte1 == bytes.second;
    if (pattern.byte1 == EveryLoop)
        return (bytes.first & 0x0F) == LayoutZeroLoop && channel.kind == 12;
    return pattern.byte1 == EveryAddress || pattern.byte1 == bytes.second;
}

bool zoneSelected(const QByteArray &zoneMap, quint8 zone)
{
    return zone / 8 < zoneMap.size() && (quint8(zoneMap.at(zone / 8)) & (1u << (zone % 8)));
}

} // namespace

SelectedPoints selectPoints(SiteConfiguration &configuration, const PointListBlock &block, int layout)
{
    SelectedPoints selected;
    selected.panel = configuration.findPanel(block.panel);
    if (!selected.panel) {
        selected.missing = block.entries.size();
        return selected;
    }
    if (block.kind == PointListBlock::Individual) {
        for (const PointListBlock::Entry &entry : block.entries) {
            SiteChannel *channel = selected.panel->findChannel(entry.byte0, entry.byte1, layout);
            SitePoint *point = channel ? channel->findPoint(entry.point) : nullptr;
            if (point)
                selected.points.append(point);
            else
                ++selected.missing;
        }
        return selected;
    }
    const PointListBlock::Entry &pattern = block.entries.first();
    const bool mapped = block.pattern.last() == PointListBlock::MappedSelector;
    for (SiteChannel &channel : selected.panel->channels) {
        if (!channelMatches(pattern, channel, layout))
            continue;
        for (SitePoint &point : channel.points) {
            if ((pattern.point == AllPoints || point.point == pattern.point)
                && (!mapped || zoneSelected(block.zoneMap, point.zone)))
                selected.points.append(&point);
        }
    }
    return selected;
}
