/*
 * Turns a site's configuration into the byte payloads that replicate it. For each panel, payloads
 * collects the panel configuration, the equipment versions, the loop drivers and the points, then
 * a task map if there is one. Each body is put together from small field tables and texts,
 * strictly in the order in which it is to be read, and then wrapped with its page number and
 * panel. Variable lists are preceded by their count. Nothing is kept between calls, and
 * channelBytes makes the channel addresses fit the header layout in use.
 */
#include "ConfigurationPages.h"

#include "PageWriter.h"
#include "PointStatePages.h"
#include "SyncPage.h"

#include <QBitArray>
#include <QMap>

#include <iterator>

// Header layout 0 carries a channel as a kind nibble and a numerical
// channel. The site uses loops 1 to 10, channel 0/0 and the bus channels,
// whose numbers stand as they are.
QPair<quint8, quint8> ConfigurationPages::channelBytes(quint8 kind, quint8 address, int layout)
{
    // Only layout 1 carries the pair unchanged; any other value takes the numerical form below.
    if (layout == 1)
        return {kind, address};
    // The kind is dropped and the loop number becomes the channel: 12/3 goes as 0/3. Loops above
    // 10 have no such form and end at the warning.
    if (kind == 12 && address >= 1 && address <= 10)
        return {0, address};
    // Already numerical; named here so that it does not reach the warning, which returns the same
    // bytes.
    if (kind == 0 && address == 0)
        return {0, 0};
    // Kinds 1 to 5 and 7 keep their number, and address 255 becomes 31, so 3/255 goes as 3/31.
    if (kind >= 1 && kind <= 7 && kind != 6)
        return {kind, address == 255 ? quint8(31) : address};
    // The network channels: the panel network (address 0) and Ethernet (5)
    // among them.
    constexpr quint8 NetworkNumerical[] = {18, 19, 16, 17, 0, 20};
    // The address is the index: 15/0 gives 0/18 and 15/5 gives 0/20. The size check must come
    // first, as the address may lie beyond the table. A 0 in the table, as for address 4, marks an
    // address without a numerical form.
    if (kind == 15 && size_t(address) < std::size(NetworkNumerical) && NetworkNumerical[address] != 0)
        return {0, NetworkNumerical[address]};
    // The page is still sent, so its counts and the records after this channel keep their places;
    // such a channel looks the same as 0/0 to the receiver.
    qWarning("panelsim: channel %d/%d has no numerical form; sent as 0/0", kind, address);
    return {0, 0};
}

namespace {

using ConfigurationPages::channelBytes;
using PageWriter::write;

using Values = QVariantMap;

// The fixed-shape pieces of the pages, written by the codec's table writer.
const PacketKind PanelHead{"panel configuration",
                           0,
                           0,
                           {{"tool1", FieldType::U8},
                            {"tool2", FieldType::U8},
                            {"tool3", FieldType::U8},
                            {"second1", FieldType::U8},
                            {"second2", FieldType::U8},
                            {"second3", FieldType::U8},
                            {"issue", FieldType::U16},
                            {"created", FieldType::U32},
                            {"downloaded", FieldType::U32},
                            {"unused1", FieldType::U32},
                            {"unused2", FieldType::U8},
                            {"unused3", FieldType::U16},
                            {"localCore", FieldType::U16},
                            {"zoneLimit", FieldType::U8},
                            {"loopWord", FieldType::U16}}};
// Separate from the head because texts of varying length stand between the two, and a table
// describes only neighbouring fields.
const PacketKind PanelMiddle{"panel configuration, delay",
                             0,
                             0,
                             {{"delay", FieldType::U16},
                              {"unused1", FieldType::U8},
                              {"unused2", FieldType::U8},
                              {"unused3", FieldType::U16},
                              {"languages", FieldType::U8}}};
// The last field is the number of printer records, each with its name, that follow.
const PacketKind LoopBits{"loop bits and printers",
                          0,
                          0,
                          {{"first", FieldType::U8},
                           {"count", FieldType::U8},
                           {"bits", FieldType::Bytes},
                           {"printerLanguages", FieldType::U8},
                           {"printers", FieldType::U8}}};
const PacketKind Printer{
    "printer",
    0,
    0,
    {{"number", FieldType::U8}, {"first", FieldType::U8}, {"listed", FieldType::U8}, {"third", FieldType::U8}}};
const PacketKind PanelType{"panel type", 0, 0, {{"unused", FieldType::U8}, {"languages", FieldType::U8}}};
// Serves for single values as well as for the one-byte counts in front of lists.
const PacketKind Byte{"byte", 0, 0, {{"value", FieldType::U8}}};
const PacketKind PointCoreHead{"point core", 0, 0, {{"format", FieldType::U8}, {"entries", FieldType::U16}}};
const PacketKind ChannelEntry{
    "channel entry",
    0,
    0,
    {{"kindNumber", FieldType::U8}, {"address", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U8}}};
// The function flags are split: the high byte stands before the attributes and the low byte after
// them.
const PacketKind PointRecord{"point record",
                             0,
                             0,
                             {{"device", FieldType::U8},
                              {"unused", FieldType::U8},
                              {"flagsHigh", FieldType::U8},
                              {"attributes", FieldType::U8},
                              {"flagsLow", FieldType::U8},
                              {"zone", FieldType::U8},
                              {"logical", FieldType::U8}}};
const PacketKind LoopDriver{"loop driver",
                            0,
                            0,
                            {{"unused1", FieldType::U8},
                             {"card", FieldType::U8},
                             {"unused2", FieldType::U8},
                             {"pairing", FieldType::U8},
                             {"driverType", FieldType::U8},
                             {"loop", FieldType::U8}}};
// The last field says how many version records follow before the next equipment.
const PacketKind Equipment{"equipment",
                           0,
                           0,
                           {{"a", FieldType::U8},
                            {"b", FieldType::U8},
                            {"kind", FieldType::U8},
                            {"subKind", FieldType::U8},
                            {"versions", FieldType::U8}}};
const PacketKind Version{"version",
                         0,
                         0,
                         {{"versionKind", FieldType::U8},
                          {"major", FieldType::U8},
                          {"minor", FieldType::U8},
                          {"build", FieldType::U8},
                          {"time", FieldType::U32}}};
// A whole packet payload, hence the function number; the tables above describe pieces of pages and
// have 0 there.
const PacketKind Clock{"date and time", 147, 0, {{"unused", FieldType::U8}, {"time", FieldType::U32}}};

enum Page { PanelConfigurationPage = 3, VersionsPage = 4, PointCorePage = 8, LoopDriversPage = 40 };
constexpr int LogicalNumbersFormat = 1;
constexpr quint8 NoDevice = 128;

// The text becomes one byte a character, so characters outside Latin-1 do not survive.
QByteArray text(const QString &value)
{
    return PageWriter::text(value.toLatin1());
}

QByteArray page(int id, quint8 panel, const QByteArray &body)
{
    return SyncPage::payload(id, panel, body);
}

QByteArray panelConfiguration(const SitePanel &panel)
{
    // Has 256 places so that any loop number held in a byte is a valid index.
    QBitArray loops(256);
    for (quint8 loop : panel.loops())
        loops.setBit(loop);
    const QByteArray bits = PageWriter::bitField(loops);
    quint16 loopWord = 0;
    // Loop j goes to bit j - 1: loops 1 and 3 give binary 101, or 5. The word has room for loops 1
    // to 16; higher ones appear only in the bit field.
    for (int j = 1; j <= 16; ++j)
        loopWord |= loops.testBit(j) ? quint16(1u << (j - 1)) : 0;

    // The issue goes out one higher than stored, so 4 is sent as 5. The fields named unused are
    // given no value.
    QByteArray body = write(PanelHead, {{"tool1", 3},
                                        {"tool2", 6},
                                        {"tool3", 0},
                                        {"second1", 1},
                                        {"second2", 0},
                                        {"second3", 0},
                                        {"issue", panel.projectIssue + 1},
                                        {"created", panel.projectCreated},
                                        {"downloaded", panel.projectDownloaded},
                                        {"zoneLimit", panel.zoneLimit},
                                        {"loopWord", loopWord}});
    body += text(panel.projectName) + text(QString()) + text(QStringLiteral("Standard"));
    body += text(panel.name1) + text(panel.name2);
    body += write(PanelMiddle, {{"delay", panel.investigateDelay}, {"languages", 1}}) + text(QString());
    // The loop bits go as the bit field of bits 0 to 254; the printers
    // follow, named in one language.
    body += write(
        LoopBits,
        {{"first", 0}, {"count", 255}, {"bits", bits}, {"printerLanguages", 1}, {"printers", panel.printers.size()}});
    // Must write exactly as many records as the count just sent, or everything after them would be
    // read from the wrong place.
    for (const SitePrinter &printer : panel.printers)
        body += write(Printer, {{"number", printer.number}}) + text(printer.name);
    body += write(PanelType, {{"languages", 1}}) + text(QStringLiteral("Emulated panel"));
    body += write(Byte, {{"value", panel.number}});
    // Padded to two digits: panel 7 gives SIM-07 and panel 12 gives SIM-12.
    body += text(QStringLiteral("SIM-%1").arg(panel.number, 2, 10, QLatin1Char('0')));
    body += write(Byte, {{"value", panel.connectedServices}});
    return page(PanelConfigurationPage, panel.number, body);
}

QByteArray versions(const SitePanel &panel, int layout)
{
    // Two lists, one inside the other: the number of equipments, then for each its own number of
    // versions and those records.
    QByteArray body = write(Byte, {{"value", panel.equipment.size()}});
    for (const SiteEquipment &equipment : panel.equipment) {
        // Equipment is addressed like a channel, so it needs the same translation; 12/3 goes as
        // 0/3 in layout 0.
        const auto address = channelBytes(equipment.firstAddressByte, equipment.secondAddressByte, layout);
        body += write(Equipment, {{"a", address.first},
                                  {"b", address.second},
                                  {"kind", equipment.kind},
                                  {"subKind", equipment.subKind},
                                  {"versions", equipment.versions.size()}});
        for (const SiteVersion &version : equipment.versions)
            body += write(Version, {{"versionKind", version.versionKind},
                                    {"major", version.major},
                                    {"minor", version.minor},
                                    {"build", version.build},
                                    {"time", version.buildTime}});
    }
    return page(VersionsPage, panel.number, body);
}

QByteArray loopDrivers(const SitePanel &panel)
{
    // The count must match the loop below, as the option card count is read right after the last
    // driver.
    QByteArray body = write(Byte, {{"value", panel.loopDrivers.size()}});
    for (const SiteLoopDriver &driver : panel.loopDrivers)
        body += write(LoopDriver, {{"card", driver.cardAddress},
                                   {"pairing", driver.pairing},
                                   {"driverType", driver.driverType},
                                   {"loop", driver.loop}});
    // No option cards.
    body += write(Byte, {{"value", 0}});
    return page(LoopDriversPage, panel.number, body);
}

QByteArray pointCore(const SitePanel &panel, int layout)
{
    // Counts all channels, including those without points, which still get an entry below.
    QByteArray body = write(PointCoreHead, {{"format", LogicalNumbersFormat}, {"entries", panel.channels.size()}});
    for (const SiteChannel &channel : panel.channels) {
        const auto bytes = channelBytes(channel.kind, channel.address, layout);
        // The records run from the first point to the last; an address
        // between them without a point goes as a record of no device.
        QMap<quint8, const SitePoint *> byAddress;
        // The map sorts the points by address, whatever their order in the site, and a repeated
        // address keeps the last point. It holds pointers into the channel's list, which stays
        // unchanged meanwhile.
        for (const SitePoint &point : channel.points)
            byAddress.insert(point.point, &point);
        const quint8 first = byAddress.isEmpty() ? 1 : byAddress.firstKey();
        // Counts addresses, not points: points 3 and 5 give first 3 and count 3, with a filler
        // record for 4. A channel without points goes as first 1 and count 0.
        const int count = byAddress.isEmpty() ? 0 : byAddress.lastKey() - first + 1;
        // One byte holds the channel number in its upper four bits and the kind in the lower four:
        // number 2 with kind 12 gives 0x2C in layout 1, while a loop in layout 0 has kind 0 and
        // gives 0x20.
        body += write(ChannelEntry, {{"kindNumber", (channel.number << 4) | (bytes.first & 0x0F)},
                                     {"address", bytes.second},
                                     {"first", first},
                                     {"count", count}});
        // Stands in for each gap; it must outlive the loop below, which takes its address.
        const SitePoint none{0, NoDevice, 0, 0, 0, 0};
        // An int, because the last address may be 255 and a byte would wrap to 0 instead of ending
        // the loop.
        for (int address = first; address < first + count; ++address) {
            const SitePoint &point = *byAddress.value(quint8(address), &none);
            // Flags of 0x0123 go out as 0x01 in flagsHigh and 0x23 in flagsLow.
            body += write(PointRecord, {{"device", point.deviceType},
                                        {"flagsHigh", point.functionFlags >> 8},
                                        {"attributes", point.attributes},
                                        {"flagsLow", point.functionFlags & 0xFF},
                                        {"zone", point.zone},
                                        {"logical", point.logicalNumber}});
        }
    }
    return page(PointCorePage, panel.number, body);
}

} // namespace

namespace ConfigurationPages {

QVector<QByteArray> payloads(const SiteConfiguration &site, int layout)
{
    QVector<QByteArray> all;
    for (const SitePanel &panel : site.panels) {
        all.append(panelConfiguration(panel));
        all.append(versions(panel, layout));
        all.append(loopDrivers(panel));
        all.append(pointCore(panel, layout));
        // The tasks map may be empty; it is then left out, so panels can differ in their number of
        // payloads.
        const QByteArray tasks = PointStatePages::tasksMap(panel, layout);
        if (!tasks.isEmpty())
            all.append(tasks);
    }
    return all;
}

QByteArray pointConfiguration(const SitePanel &panel, int layout)
{
    // Uses the same builder as payloads, so a page sent alone has the same form as in the full
    // set.
    return pointCore(panel, layout);
}

QByteArray clockPayload(quint32 panelSeconds)
{
    // Expects seconds already counted on the panel's clock, as Controller::panelSeconds gives
    // them, and converts nothing.
    return write(Clock, {{"time", panelSeconds}});
}

} // namespace ConfigurationPages
