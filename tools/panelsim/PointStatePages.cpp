/*
 * Builds the payloads of the pages that show the engine the state of a panel's points. The map
 * pages go through pointMap, which writes one record per channel that has points and asks the
 * caller's test which of them to mark. The not-responding and task maps first assemble a temporary
 * panel holding just the points to show, then pass it on with a test that is true for all. Nothing
 * is kept between calls.
 */
#include "PointStatePages.h"

#include "PageWriter.h"
#include "SyncPage.h"

#include <QBitArray>
#include <QMap>

namespace {

const PacketKind MapHead{"point map", 0, 0, {{"records", FieldType::U16}}};
const PacketKind MapRecord{"point map record",
                           0,
                           0,
                           {{"byte0", FieldType::U8},
                            {"byte1", FieldType::U8},
                            {"first", FieldType::U8},
                            {"count", FieldType::U8},
                            {"bits", FieldType::Bytes}}};
const PacketKind Counts{"forced counts", 0, 0, {{"inputs", FieldType::U16}, {"outputs", FieldType::U16}}};

// Bit i of the map stands for point first + i, least significant bit first.
QByteArray channelRecord(const SiteChannel &channel, int layout, const PointStatePages::PointTest &marked)
{
    // The limits start reversed so that the first point sets both. A channel without points would
    // leave them so and give a negative count, so the caller has to skip empty channels.
    quint8 first = 255;
    quint8 last = 0;
    for (const SitePoint &point : channel.points) {
        first = qMin(first, point.point);
        last = qMax(last, point.point);
    }
    const int count = last - first + 1;
    QBitArray bits(count);
    // Points 3, 5 and 10 give first 3 and count 8, and can set bits 0, 2 and 7. An address in a
    // gap stays 0, the same as an unmarked point.
    for (const SitePoint &point : channel.points)
        bits.setBit(point.point - first, marked(point));
    const auto bytes = channel.bytes(layout);
    return PageWriter::write(MapRecord, {{"byte0", bytes.first},
                                         {"byte1", bytes.second},
                                         {"first", first},
                                         {"count", count},
                                         {"bits", PageWriter::bitField(bits)}});
}

} // namespace

namespace PointStatePages {

QByteArray pointMap(int page, const SitePanel &panel, int layout, const PointTest &marked)
{
    QByteArray records;
    int count = 0;
    for (const SiteChannel &channel : panel.channels) {
        if (channel.points.isEmpty())
            continue;
        records += channelRecord(channel, layout, marked);
        ++count;
    }
    // The head carries the number of records written, which is known only after the loop, though
    // it goes in front of them.
    return SyncPage::payload(page, panel.number, PageWriter::write(MapHead, {{"records", count}}) + records);
}

QByteArray forcedCounts(const SitePanel &panel)
{
    int inputs = 0;
    int outputs = 0;
    for (const SiteChannel &channel : panel.channels) {
        for (const SitePoint &point : channel.points) {
            // A point forced in both directions adds one to each total.
            inputs += point.inputForce != 0;
            outputs += point.outputForce != 0;
        }
    }
    return SyncPage::payload(ForcedCounts, panel.number,
                             PageWriter::write(Counts, {{"inputs", inputs}, {"outputs", outputs}}));
}

QByteArray notRespondingMap(quint8 panel, quint8 localPanel, const SiteStatus &status, int layout)
{
    constexpr quint8 LoopKind = 12;
    SitePanel silent;
    silent.number = panel;
    QMap<quint8, SiteChannel> loops;
    for (const quint32 key : status.silentDevices) {
        // A key holds panel, loop and address from the high byte down: 0x02010A is address 10 on
        // loop 1 of panel 2.
        if (key >> 16 != panel)
            continue;
        SiteChannel &loop = loops[quint8(key >> 8)];
        loop.kind = LoopKind;
        loop.address = quint8(key >> 8);
        SitePoint point;
        point.point = quint8(key);
        loop.points.append(point);
    }
    for (const SiteChannel &loop : loops)
        silent.channels.append(loop);
    // With no silent panels this channel has no points, and pointMap leaves it out.
    if (panel == localPanel) {
        SiteChannel network;
        network.kind = 15;
        network.number = 1;
        for (const quint8 number : status.silentPanels) {
            SitePoint point;
            point.point = number;
            network.points.append(point);
        }
        silent.channels.append(network);
    }
    return pointMap(NotRespondingMap, silent, layout, [](const SitePoint &) { return true; });
}

QByteArray tasksMap(const SitePanel &panel, int layout)
{
    SitePanel tasks;
    tasks.number = panel.number;
    for (const SiteChannel &channel : panel.channels) {
        if (channel.isTaskChannel())
            tasks.channels.append(channel);
    }
    if (tasks.channels.isEmpty())
        return QByteArray();
    return pointMap(TasksMap, tasks, layout, [](const SitePoint &) { return true; });
}

} // namespace PointStatePages
