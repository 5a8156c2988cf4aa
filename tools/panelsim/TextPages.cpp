/*
 * Builds the site's name and text pages, each as a head with counts followed by its texts. The
 * system-wide pages come first, then each panel's own. Most texts are written as a pair, one per
 * language, and carry no number: a reader finds a text's number by counting on from the first one
 * named in the head or run. That is why numbers with gaps are either padded or split into runs,
 * and why head and texts must agree exactly.
 */
#include "TextPages.h"

#include "ConfigurationPages.h"
#include "PageWriter.h"
#include "SyncPage.h"

#include <QMap>

namespace {

using PageWriter::write;

enum Page {
    ZoneNames = 6,
    PointNames = 7,
    DeviceTags = 11,
    Descriptions = 12,
    Information = 18,
    EventNames = 19,
    RegionNames = 28
};
// Stands in the heads that have a languages field and must match the number of texts bothTexts
// writes per name.
constexpr int Languages = 2;

const PacketKind ZoneNamesHead{
    "zone names", 0, 0, {{"languages", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U8}}};
// The records are runs of points and not single names: points 1, 2, 3 and 7 make two records.
const PacketKind PointNamesHead{"point names", 0, 0, {{"languages", FieldType::U8}, {"records", FieldType::U16}}};
const PacketKind PointRun{
    "point run",
    0,
    0,
    {{"channel", FieldType::U8}, {"address", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U8}}};
// Has no languages field, unlike the descriptions' head, because a tag is written once and not as
// a pair.
const PacketKind TagsHead{"device tags", 0, 0, {{"first", FieldType::U8}, {"count", FieldType::U16}}};
const PacketKind DescriptionsHead{
    "device descriptions", 0, 0, {{"languages", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U16}}};
const PacketKind InformationHead{
    "information texts", 0, 0, {{"languages", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U8}}};
const PacketKind EventNamesHead{
    "event names", 0, 0, {{"languages", FieldType::U8}, {"first", FieldType::U16}, {"count", FieldType::U16}}};
const PacketKind RegionNamesHead{"region names", 0, 0, {{"languages", FieldType::U8}, {"count", FieldType::U16}}};
const PacketKind ChannelPair{"channel", 0, 0, {{"byte0", FieldType::U8}, {"byte1", FieldType::U8}}};

// The order is fixed: the first text encoded for language 1, then the second for language 2. With
// a single text missing, the names after it would shift.
QByteArray bothTexts(const SiteTexts &texts, const SiteTexts::Texts &pair)
{
    return PageWriter::text(texts.encode(pair.first, 1)) + PageWriter::text(texts.encode(pair.second, 2));
}

QByteArray zoneNames(const SiteTexts &texts, quint8 panel)
{
    // Needs at least one zone name, as an empty map has no first key.
    const quint8 first = texts.zoneNames.firstKey();
    QByteArray body = write(
        ZoneNamesHead, {{"languages", Languages}, {"first", first}, {"count", texts.zoneNames.lastKey() - first + 1}});
    // Walks each number from the first to the last key, the span the head counts. Keys 1, 2 and 5
    // give a count of 5, with default texts for 3 and 4, so that zone 5 keeps its place. The
    // counter is an int because a quint8 would wrap after 255 and not end the loop.
    for (int zone = first; zone <= texts.zoneNames.lastKey(); ++zone)
        body += bothTexts(texts, texts.zoneNames.value(quint8(zone)));
    return SyncPage::payload(ZoneNames, panel, body);
}

// A channel's points in runs of consecutive addresses: a name goes with the
// address of its run, so an address left free by a deleted point breaks the
// run instead of moving the names after it.
QVector<QVector<const SitePoint *>> consecutiveRuns(const SiteChannel &channel)
{
    // Sorts the points by address, whatever their order in the channel; of two with the same
    // address the later one stays. The pointers lead into the channel, which must outlive the
    // runs.
    QMap<quint8, const SitePoint *> byAddress;
    for (const SitePoint &point : channel.points)
        byAddress.insert(point.point, &point);
    QVector<QVector<const SitePoint *>> runs;
    for (const SitePoint *point : std::as_const(byAddress)) {
        // Addresses 1, 2, 3 and 7 give the runs 1 to 3 and 7. The sum is an int, so 255 + 1 does
        // not wrap to 0.
        if (runs.isEmpty() || runs.last().last()->point + 1 != point->point)
            runs.append(QVector<const SitePoint *>());
        runs.last().append(point);
    }
    return runs;
}

// One part per channel, so a panel's names arrive in several parts.
QVector<QByteArray> pointNames(const SitePanel &panel, const SiteTexts &texts, int layout)
{
    QVector<QByteArray> parts;
    for (const SiteChannel &channel : panel.channels) {
        const QVector<QVector<const SitePoint *>> runs = consecutiveRuns(channel);
        // A channel without points is skipped before it takes a part number, so the parts stay
        // numbered without gaps.
        if (runs.isEmpty())
            continue;
        const auto bytes = ConfigurationPages::channelBytes(channel.kind, channel.address, layout);
        QByteArray body = write(PointNamesHead, {{"languages", Languages}, {"records", runs.size()}});
        for (const QVector<const SitePoint *> &run : runs) {
            // The channel's number goes into the upper four bits and the low half of the first
            // channel byte into the lower: number 1 and byte 0x0C give 0x1C.
            body += write(PointRun, {{"channel", (channel.number << 4) | (bytes.first & 0x0F)},
                                     {"address", bytes.second},
                                     {"first", run.first()->point},
                                     {"count", run.size()}});
            for (const SitePoint *point : run)
                body += bothTexts(texts, texts.pointName(*point));
        }
        // The size before the append is this part's number, so parts count from 0.
        parts.append(SyncPage::payload(PointNames, panel.number, body, quint8(parts.size())));
    }
    return parts;
}

// Names each loop by its two channel bytes, so the loops need not be consecutive. A name depends
// on the loop's number alone: loop 1 is called the same in every panel. A panel without loops
// still gets a page, with count 0.
QByteArray loopNames(const SitePanel &panel, const SiteTexts &texts, int layout)
{
    const QVector<quint8> loops = panel.loops();
    QByteArray body = write(RegionNamesHead, {{"languages", Languages}, {"count", loops.size()}});
    for (quint8 loop : loops) {
        const auto bytes = ConfigurationPages::channelBytes(12, loop, layout);
        body += write(ChannelPair, {{"byte0", bytes.first}, {"byte1", bytes.second}});
        body += bothTexts(texts, texts.loopName(loop));
    }
    return SyncPage::payload(RegionNames, panel.number, body);
}

// Counts the entries instead of the span and pads nothing, unlike zoneNames, so the keys must
// follow one another without gaps. The map must not be empty.
QByteArray informationTexts(const SiteTexts &texts, quint8 panel)
{
    const quint8 first = texts.informationTexts.firstKey();
    QByteArray body =
        write(InformationHead, {{"languages", Languages}, {"first", first}, {"count", texts.informationTexts.size()}});
    for (const SiteTexts::Texts &message : texts.informationTexts)
        body += bothTexts(texts, message);
    return SyncPage::payload(Information, panel, body);
}

// The device types come in runs of consecutive types, one part each.
QVector<QVector<SiteDeviceType>> deviceTypeRuns(const SiteTexts &texts)
{
    QVector<QVector<SiteDeviceType>> runs;
    for (const SiteDeviceType &device : texts.deviceTypes) {
        // Keeps the order of the list: types 1, 2 and 5 give two runs, and a type out of order
        // starts a new one.
        if (runs.isEmpty() || runs.last().last().type + 1 != device.type)
            runs.append(QVector<SiteDeviceType>());
        runs.last().append(device);
    }
    return runs;
}

QVector<QByteArray> deviceTypePages(const SiteTexts &texts)
{
    QVector<QByteArray> pages;
    const QVector<QVector<SiteDeviceType>> runs = deviceTypeRuns(texts);
    // Tags and descriptions are filled from the same run and share its part number, so a part of
    // either page covers the same types.
    for (int part = 0; part < runs.size(); ++part) {
        const QVector<SiteDeviceType> &run = runs.at(part);
        QByteArray tags = write(TagsHead, {{"first", run.first().type}, {"count", run.size()}});
        QByteArray descriptions =
            write(DescriptionsHead, {{"languages", Languages}, {"first", run.first().type}, {"count", run.size()}});
        for (const SiteDeviceType &device : run) {
            tags += PageWriter::text(texts.encode(device.tag, 1));
            descriptions += bothTexts(texts, device.description);
        }
        pages.append(SyncPage::payload(DeviceTags, PageWriter::SystemPanel, tags, quint8(part)));
        pages.append(SyncPage::payload(Descriptions, PageWriter::SystemPanel, descriptions, quint8(part)));
    }
    return pages;
}

QByteArray eventNames(const SiteTexts &texts)
{
    // Takes a non-empty map with consecutive keys, as the names go out without their numbers.
    const quint16 first = texts.eventNames.firstKey();
    QByteArray body =
        write(EventNamesHead, {{"languages", Languages}, {"first", first}, {"count", texts.eventNames.size()}});
    for (const SiteTexts::Texts &name : texts.eventNames)
        body += bothTexts(texts, name);
    return SyncPage::payload(EventNames, PageWriter::SystemPanel, body);
}

} // namespace

namespace TextPages {

QVector<QByteArray> payloads(const SiteConfiguration &site, const SiteTexts &texts, int layout)
{
    QVector<QByteArray> all = deviceTypePages(texts);
    all.append(eventNames(texts));
    // Zone names and information texts are the site's, repeated for each panel under its own
    // number; point and loop names follow the panel's channels.
    for (const SitePanel &panel : site.panels) {
        all.append(zoneNames(texts, panel.number));
        all += pointNames(panel, texts, layout);
        all.append(loopNames(panel, texts, layout));
        all.append(informationTexts(texts, panel.number));
    }
    return all;
}

} // namespace TextPages
