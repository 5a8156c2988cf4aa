/*
 * Turns the state of a panel's walk test into four page payloads, the summary and three point
 * maps. The state holds sets of packed point keys: the summary takes its counts from the sets'
 * sizes, and the maps look the keys up in the panel when the pages are built. zoneWalkTest makes
 * up such a state from the site, ready to be handed to pages.
 */
#include "WalkTestPages.h"

#include "PageWriter.h"
#include "PointStatePages.h"
#include "SyncPage.h"

namespace {

const PacketKind SummaryBody{"walk-test summary",
                             0,
                             0,
                             {{"status", FieldType::U8},
                              {"groupMask", FieldType::U8},
                              {"inTest", FieldType::U16},
                              {"excluded", FieldType::U16},
                              {"beenActive", FieldType::U16},
                              {"beenClear", FieldType::U16},
                              {"successful", FieldType::U16},
                              {"currentlyActive", FieldType::U16},
                              {"zone", FieldType::U8}}};

// A walk test of all outputs names its location from this value on.
constexpr quint8 LocationKnown = 2;

// The panel's points whose keys the set holds.
QSet<const SitePoint *> pointsOf(const SitePanel &panel, const QSet<quint32> &keys)
{
    QSet<const SitePoint *> points;
    for (const SiteChannel &channel : panel.channels) {
        for (const SitePoint &point : channel.points) {
            if (keys.contains(WalkTestPages::State::key(channel, point)))
                points.insert(&point);
        }
    }
    return points;
}

QByteArray mapOf(int page, const SitePanel &panel, int layout, const QSet<quint32> &keys)
{
    // The marks are addresses of the points inside this panel, so the map has to be built from the
    // same panel object and not from a copy.
    const QSet<const SitePoint *> marked = pointsOf(panel, keys);
    return PointStatePages::pointMap(page, panel, layout,
                                     [&marked](const SitePoint &point) { return marked.contains(&point); });
}

} // namespace

quint32 WalkTestPages::State::key(const SiteChannel &channel, const SitePoint &point)
{
    // One byte each for kind, number, address and point: kind 12, number 0, address 3, point 5
    // give 0x0C000305. Casting before the shift keeps a kind of 128 or more out of an int's sign
    // bit.
    return quint32(channel.kind) << 24 | quint32(channel.number) << 16 | quint32(channel.address) << 8 | point.point;
}

QVector<QByteArray> WalkTestPages::pages(const SitePanel &panel, int layout, const State &state)
{
    // Status 1 to 5 is a running test. Otherwise the summary names no zones, whatever zone the
    // state holds, and so carries no zone list.
    const bool running = state.status >= 1 && state.status < NoWalkTest;
    const quint8 zone = running ? state.zone : NoZones;
    // Points seen active and not yet tested: five active, three of them tested, leave two.
    const int stillActive = (state.active - state.tested).size();
    QByteArray summary = PageWriter::write(SummaryBody, {{"status", state.status},
                                                         {"groupMask", state.groupMask},
                                                         {"inTest", state.inTest.size()},
                                                         {"excluded", 0},
                                                         {"beenActive", state.active.size()},
                                                         {"beenClear", state.tested.size()},
                                                         {"successful", state.tested.size()},
                                                         {"currentlyActive", stillActive},
                                                         {"zone", zone}});
    // A zone list names its zones from zone 0 on.
    if (zone == ListedZones) {
        summary.append(char(0));
        // The number of zones the list covers, eight per byte: a map of three bytes gives 24.
        summary.append(char(state.zoneMap.size() * 8));
        summary.append(state.zoneMap);
    }
    // Comes last, after the zone list if there is one.
    summary.append(char(LocationKnown));
    return {SyncPage::payload(Summary, panel.number, summary), mapOf(InTestMap, panel, layout, state.inTest),
            mapOf(ActiveMap, panel, layout, state.active), mapOf(TestedMap, panel, layout, state.tested)};
}

WalkTestPages::State WalkTestPages::zoneWalkTest(const SitePanel &panel, quint8 status, quint8 zone)
{
    State state;
    state.status = status;
    state.zone = zone;
    const bool running = status >= 1 && status < NoWalkTest;
    state.groupMask = running ? AlarmInputs : 0;
    // Without a running test the sets stay empty, so the counts are 0 and the maps mark nothing.
    if (!running)
        return state;
    for (const SiteChannel &channel : panel.channels) {
        for (const SitePoint &point : channel.points) {
            if (!(point.attributes & SitePoint::InputAttribute) || (zone != AllZones && point.zone != zone))
                continue;
            const quint32 key = State::key(channel, point);
            // The size before this point joins says how many came earlier, so the first, third and
            // fifth match are marked: of five inputs, three. Inserting into inTest first would
            // shift the choice to the second and fourth.
            if (state.inTest.size() % 2 == 0) {
                state.active.insert(key);
                state.tested.insert(key);
            }
            state.inTest.insert(key);
        }
    }
    return state;
}
