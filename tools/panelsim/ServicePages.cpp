/*
 * Turns a site's configuration and texts into the payloads of its service pages. The builders
 * write a body, with counts ahead of the entries or bits they announce, and wrap it with the page
 * number and either the panel's number or SystemPanel. payloads() strings the set together,
 * whole-system pages first; the exported builders also make single pages. Nothing is kept between
 * calls, so a payload shows the site as it was when built.
 */
#include "ServicePages.h"

#include "PageWriter.h"
#include "SyncPage.h"

#include <QBitArray>
#include <QMap>

namespace {

using PageWriter::bitField;
using PageWriter::SystemPanel;
using PageWriter::write;

enum Page {
    LogicalZones = 9,
    Network = 17,
    Commissioning = 27,
    LoopCounters = 29,
    IRMode = 30,
    CommsNodes = 31,
    DeviceTypeAttributes = 36,
    ServiceTool = 37,
    DeviceUses = 38,
    NetworkNodes = 39,
    PanelValues = 147,
    LoopStatus = 148
};

constexpr quint8 ConfiguredPanel = 1;
constexpr quint8 ScanFailed = 1;
constexpr quint8 CountersFollow = 3;
constexpr quint8 PortKind = 2;
constexpr quint8 EthernetKind = 5;

const PacketKind Byte{"byte", 0, 0, {{"value", FieldType::U8}}};
const PacketKind Word{"word", 0, 0, {{"value", FieldType::U16}}};
const PacketKind Run{"run", 0, 0, {{"first", FieldType::U8}, {"count", FieldType::U8}}};
const PacketKind NetworkNodesHead{
    "network nodes", 0, 0, {{"unused", FieldType::U16}, {"first", FieldType::U8}, {"count", FieldType::U8}}};
const PacketKind CommissioningBody{
    "commissioning",
    0,
    0,
    {{"loops", FieldType::U16}, {"flags", FieldType::U16}, {"reEnableTime", FieldType::U16}, {"polls", FieldType::U8}}};
const PacketKind IRModeBody{
    "IR mode", 0, 0, {{"mode", FieldType::U8}, {"loops", FieldType::U16}, {"value", FieldType::U16}}};
const PacketKind CommsNodeEntry{
    "comms node entry", 0, 0, {{"kind", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U8}}};
const PacketKind AttributesHead{"device type attributes", 0, 0, {{"count", FieldType::U16}, {"first", FieldType::U8}}};
const PacketKind AttributesEntry{
    "device type", 0, 0, {{"first", FieldType::U8}, {"second", FieldType::U8}, {"values", FieldType::U8}}};
const PacketKind UsesHead{"device uses", 0, 0, {{"count", FieldType::U16}, {"first", FieldType::U16}}};
const PacketKind UseEntry{"device use", 0, 0, {{"kind", FieldType::U8}, {"deviceType", FieldType::U8}}};
const PacketKind ServiceToolBody{"service tool", 0, 0, {{"link", FieldType::U8}, {"tool", FieldType::U8}}};
const PacketKind LoopStatusHead{"loop status", 0, 0, {{"recordSize", FieldType::U8}, {"records", FieldType::U8}}};
// One byte for each of the first three values and four for the last make the 7 that loopStatus()
// writes as recordSize; the two must change together.
const PacketKind LoopStatusRecord{
    "loop status record",
    0,
    0,
    {{"value1", FieldType::U8}, {"value2", FieldType::U8}, {"value3", FieldType::U8}, {"value4", FieldType::U32}}};
const PacketKind LoopCountersRecord{
    "loop counters",
    0,
    0,
    {{"loop", FieldType::U8}, {"state", FieldType::U8}, {"counter", FieldType::U32}, {"second", FieldType::U8}}};
const PacketKind LoopStateRecord{"loop state", 0, 0, {{"loop", FieldType::U8}, {"state", FieldType::U8}}};
const PacketKind PointSetHead{
    "point set", 0, 0, {{"present", FieldType::U8}, {"first", FieldType::U8}, {"count", FieldType::U8}}};

// Every panel's node is present.
QByteArray networkNodes(const SiteConfiguration &site)
{
    // A panel's bit is its distance from the lowest number and the array has one bit per panel, so
    // the panel numbers must run without gaps. Panels 1, 2 and 3 give first 1, count 3 and bits 0
    // to 2.
    QBitArray present(site.panels.size());
    quint8 first = 255;
    for (const SitePanel &panel : site.panels)
        first = std::min(first, panel.number);
    for (const SitePanel &panel : site.panels)
        present.setBit(panel.number - first);
    return SyncPage::payload(NetworkNodes, SystemPanel,
                             write(NetworkNodesHead, {{"first", first}, {"count", present.size()}})
                                 + bitField(present));
}

QByteArray deviceTypeAttributes()
{
    // Types 1 to 21 in turn, each with its attribute words: the detectors,
    // the call point, the sounder (64), the DDM (32) and the CO detector
    // (0x100); the types between have no words.
    const QMap<int, QVector<int>> words{{1, {100, 1}}, {2, {200, 2}},   {3, {0x0040, 3}},
                                        {10, {0x0020, 10}}, {20, {0x0001, 20}}, {21, {0x0101, 21}}};
    const int last = words.lastKey();
    QByteArray body = write(AttributesHead, {{"count", last}, {"first", 1}});
    for (int type = 1; type <= last; ++type) {
        // A type missing from the map yields an empty list and is still written, as first 0 with
        // no values, so that later types keep their place. Type 1 goes out as 1, 0, 2 and then the
        // words 100 and 1.
        const QVector<int> values = words.value(type);
        body += write(AttributesEntry,
                      {{"first", values.isEmpty() ? 0 : type}, {"second", 0}, {"values", values.size()}});
        for (const int value : values)
            body += write(Word, {{"value", value}});
    }
    return SyncPage::payload(DeviceTypeAttributes, SystemPanel, body);
}

QByteArray deviceUses(const SiteTexts &texts)
{
    // The entries carry no id; only that of the first use goes into the head, so the order of the
    // list matters. The list must not be empty, as first() needs an element.
    QByteArray body = write(UsesHead, {{"count", texts.deviceUses.size()}, {"first", texts.deviceUses.first().id}});
    for (const SiteDeviceUse &use : texts.deviceUses) {
        body += write(UseEntry, {{"kind", use.kind}, {"deviceType", use.deviceType}});
        body += PageWriter::text(texts.encode(use.text, 1));
    }
    return SyncPage::payload(DeviceUses, SystemPanel, body);
}

QByteArray logicalZones(const SitePanel &panel, const SiteTexts &texts)
{
    // The map must hold at least one name. Zones run from its lowest key to its highest, and a
    // number without a name in between still gets its word: names for 3 and 6 give first 3, count
    // 4 and, on panel 2, the words 203 to 206.
    const quint8 first = texts.zoneNames.firstKey();
    const int count = texts.zoneNames.lastKey() - first + 1;
    QByteArray body = write(Run, {{"first", first}, {"count", count}});
    for (int zone = first; zone < first + count; ++zone)
        body += write(Word, {{"value", panel.number * 100 + zone}});
    return SyncPage::payload(LogicalZones, panel.number, body);
}

QByteArray loopStatus(const SitePanel &panel)
{
    // The record count comes from loops(), the records from the test below. Both take channels of
    // kind 12 with number 0; if one changes alone, the head announces a different number of
    // records than follow.
    QByteArray body = write(LoopStatusHead, {{"recordSize", 7}, {"records", panel.loops().size()}});
    for (const SiteChannel &channel : panel.channels) {
        if (channel.kind == 12 && channel.number == 0)
            body += write(LoopStatusRecord, {{"value1", 1},
                                             {"value2", panel.loopCalibration.value(channel.address)},
                                             {"value3", channel.address},
                                             {"value4", channel.points.size()}});
    }
    return SyncPage::payload(LoopStatus, panel.number, body);
}

QVector<QByteArray> panelPages(const SitePanel &panel, const SiteTexts &texts, int panels)
{
    return {
        logicalZones(panel, texts),
        ServicePages::commissioning(panel),
        ServicePages::irMode(panel),
        ServicePages::communicationNodes(panel, panels),
        SyncPage::payload(PanelValues, panel.number, QByteArray()),
        loopStatus(panel),
    };
}

} // namespace

namespace ServicePages {

QByteArray loopStatusPage(const SitePanel &panel)
{
    return loopStatus(panel);
}

// The first sixteen loops' bits: bit i for loop i + 1.
QByteArray commissioning(const SitePanel &panel)
{
    // Bit n of shutDownLoops stands for loop n, so the shift brings loop 1 to bit 0 and the mask
    // drops loops above 16. Loops 1 and 3 are binary 1010 in the site and 101 on the page.
    QByteArray body = write(CommissioningBody, {{"loops", int((panel.shutDownLoops >> 1) & 0xFFFF)},
                                                {"flags", int(panel.commissioningFlags)},
                                                {"reEnableTime", int(panel.outputsReEnableTime)},
                                                {"polls", int(panel.polls.size())}});
    for (const QPair<quint8, quint8> &poll : panel.polls)
        body += write(Run, {{"first", poll.first}, {"count", poll.second}});
    return SyncPage::payload(Commissioning, panel.number, body);
}

QByteArray irMode(const SitePanel &panel)
{
    return SyncPage::payload(IRMode, panel.number,
                             write(IRModeBody, {{"mode", int(panel.irMode)},
                                                {"loops", int((panel.irLoops >> 1) & 0xFFFF)},
                                                {"value", int(panel.irCounter)}}));
}

QByteArray communicationNodes(const SitePanel &panel, int panels)
{
    // The body is put together first because the number of entries, which goes ahead of it, is
    // settled only by the Ethernet test. Three panels give first 1, count 3 and three set bits.
    int entries = 1;
    QByteArray body = write(CommsNodeEntry, {{"kind", PortKind}, {"first", 1}, {"count", panels}})
                      + bitField(QBitArray(panels, true));
    // With no node set, the Ethernet entry is left out altogether. Its bits start at node 0, those
    // of the port entry at 1.
    if (panel.ethernetNodes.count(true) > 0) {
        ++entries;
        body += write(CommsNodeEntry, {{"kind", EthernetKind}, {"first", 0}, {"count", panel.ethernetNodes.size()}})
                + bitField(panel.ethernetNodes);
    }
    return SyncPage::payload(CommsNodes, panel.number, write(Word, {{"value", entries}}) + body);
}

QByteArray networkConfiguration(const SiteConfiguration &site)
{
    // A node's number is its index in the state bytes, so the array must reach the highest number
    // found in either the panels or networkStates. Panels 1 to 3 alone give four bytes, 0 1 1 1;
    // numbers without an entry stay 0.
    int nodes = 0;
    for (const SitePanel &panel : site.panels)
        nodes = std::max(nodes, panel.number + 1);
    if (!site.networkStates.isEmpty())
        nodes = std::max(nodes, site.networkStates.lastKey() + 1);
    QByteArray states(nodes, '\0');
    for (const SitePanel &panel : site.panels)
        states[panel.number] = char(ConfiguredPanel);
    // Runs after the panels so that a state set for a node replaces the configured value.
    for (auto state = site.networkStates.cbegin(); state != site.networkStates.cend(); ++state)
        states[state.key()] = char(state.value());
    return SyncPage::payload(Network, SystemPanel, write(Byte, {{"value", nodes}}) + states);
}

QByteArray serviceTool(const SiteConfiguration &site)
{
    return SyncPage::payload(
        ServiceTool, SystemPanel,
        write(ServiceToolBody, {{"link", site.serviceToolLink}, {"tool", site.serviceToolStatus}}));
}

QVector<QByteArray> payloads(const SiteConfiguration &site, const SiteTexts &texts)
{
    // Five whole-system payloads, then six for each panel in the site's order: 23 for three
    // panels.
    QVector<QByteArray> all{networkConfiguration(site), networkNodes(site), deviceTypeAttributes(), deviceUses(texts),
                            serviceTool(site)};
    for (const SitePanel &panel : site.panels)
        all += panelPages(panel, texts, site.panels.size());
    return all;
}

QByteArray loopCounters(quint8 panel, quint8 loop, const LoopScan &scan)
{
    QByteArray body = write(Byte, {{"value", 1}});
    body += write(LoopCountersRecord,
                  {{"loop", loop}, {"state", CountersFollow}, {"counter", scan.time}, {"second", scan.state}});
    for (const LoopScan::Side &side : scan.sides) {
        // A side that did not report is written like one with a count of 0: a single 0 in the
        // place of PointSetHead's present field, without the rest of the head or any bits.
        const quint8 present = side.reported ? side.count : 0;
        body += present == 0
                    ? write(Byte, {{"value", 0}})
                    : write(PointSetHead, {{"present", present}, {"first", 0}, {"count", side.responders.size()}})
                          + bitField(side.responders);
    }
    // The scan that found several devices at one address is not reported.
    body += write(Byte, {{"value", 0}});
    return SyncPage::payload(LoopCounters, panel, body);
}

// The record ends after its state byte, with no counters or point sets as in loopCounters().
QByteArray loopScanFailed(quint8 panel, quint8 loop)
{
    QByteArray body = write(Byte, {{"value", 1}});
    body += write(LoopStateRecord, {{"loop", loop}, {"state", ScanFailed}});
    return SyncPage::payload(LoopCounters, panel, body);
}

} // namespace ServicePages
