/*
 * Answers the engine's commands for the simulated panel: a packet from the controller is looked up
 * by kind, and its handler reads or changes the site, sends replies or pages back through the
 * controller and reports a line of text through the reported signal. GUI commands go through a
 * second lookup by command code. Commands registered with the interpreter act from the operator's
 * side, changing the same site or setting the countdowns and silences that shape later answers.
 * The controller's site, the deferred points, the countdowns and the network counters are shared
 * by both sides. Packet handling starts at construction, the typed commands only after
 * registerCommands.
 */
#include "CommandResponder.h"

#include "CommandInterpreter.h"
#include "Controller.h"
#include "DeviceToolPages.h"
#include "PointSelection.h"
#include "PointStatePages.h"
#include "ServicePages.h"
#include "SiteStatus.h"
#include "WalkTestService.h"

namespace {

// How long a restarted controller stays away.
constexpr int RestartDelayMs = 3000;

// The bytes of a GUI command after its code.
const PacketKind ForceFields{"force", 0, 0, {{"action", FieldType::U8}, {"blocks", FieldType::U8}}};
// The function byte decides what disable() does: 1 disables, 0 enables, and another value is taken
// as a resend. The kind byte is only reported.
const PacketKind DisableFields{
    "disable", 0, 0, {{"function", FieldType::U8}, {"kind", FieldType::U8}, {"blocks", FieldType::U8}}};
const PacketKind BasicFields{"basic command", 0, 0, {{"command", FieldType::U8}, {"blocks", FieldType::U8}}};
// The controller's answers.
const PacketKind PointCommandReply{
    "point command reply",
    156,
    0,
    {{"first", FieldType::U16}, {"completed", FieldType::U16}, {"deferred", FieldType::U16}}};
// sendPointInformation fills these by name, so a field can be filled only under the exact spelling
// used here. Some plainly numbered ones do carry data: value13 takes the manufacture date and
// value14 the date of the last sounder test. The widths add up to 95 bytes.
const PacketKind PointInformationReply{"point information reply",
                                       149,
                                       0,
                                       {{"status", FieldType::U8},
                                        {"statusBits", FieldType::U8},
                                        {"panel", FieldType::U8},
                                        {"byte0", FieldType::U8},
                                        {"byte1", FieldType::U8},
                                        {"number", FieldType::U8},
                                        {"point", FieldType::U8},
                                        {"value1", FieldType::U8},
                                        {"value2", FieldType::U8},
                                        {"configured", FieldType::U8},
                                        {"capability", FieldType::U8},
                                        {"value3", FieldType::U16},
                                        {"values4to8", FieldType::Bytes, nullptr, 5},
                                        {"detected", FieldType::U8},
                                        {"bytes", FieldType::Bytes, nullptr, 22},
                                        {"cursor", FieldType::U16},
                                        {"value9", FieldType::U16},
                                        {"value10", FieldType::U16},
                                        {"value11", FieldType::U8},
                                        {"value12", FieldType::U8},
                                        {"value13", FieldType::U32},
                                        {"value14", FieldType::U32},
                                        {"bytes2", FieldType::Bytes, nullptr, 6},
                                        {"date", FieldType::U32},
                                        {"extension", FieldType::Bytes, nullptr, 15},
                                        {"testFlags", FieldType::U8},
                                        {"testDate", FieldType::U32},
                                        {"serial1", FieldType::U32},
                                        {"serial2", FieldType::U32}}};
// The text has no fixed size: its third entry names the length field, which therefore has to come
// before it and hold the byte count of the text. Zone texts use the same number 152, and the low
// bits of the flags, 0x01 for a point and 0x02 for a zone, tell the two apart.
const PacketKind PointText{"point text",
                           152,
                           0,
                           {{"flags", FieldType::U8},
                            {"byte0", FieldType::U8},
                            {"byte1", FieldType::U8},
                            {"number", FieldType::U8},
                            {"point", FieldType::U8},
                            {"spare", FieldType::U16},
                            {"length", FieldType::U8},
                            {"text", FieldType::Bytes, "length"},
                            {"panel", FieldType::U8}}};
const PacketKind ZoneText{"zone text",
                          152,
                          0,
                          {{"flags", FieldType::U8},
                           {"zone", FieldType::U8},
                           {"length", FieldType::U8},
                           {"text", FieldType::Bytes, "length"},
                           {"panel", FieldType::U8}}};
// The version request below carries the same 233, and the number after it, 27 here and 19 there,
// keeps the two apart.
const PacketKind DiagnosticsReply{"diagnostics response", 233, 27, {{"sub", FieldType::U8}, {"kind", FieldType::U8}}};
// The kind networkFault assumes for a legacy request, which is not asked for a kind. It must
// differ from the status-only and reset values in answerNetworkNode, or legacy requests would get
// no counters.
constexpr int FullStatistics = 5;
const PacketKind NetworkFaultReply{
    "network fault response", 10, 0, {{"status", FieldType::U8}, {"spare", FieldType::U8}}};
const PacketKind PrintReply{"print report reply", 157, 0, {{"result", FieldType::U8}, {"detail", FieldType::U8}}};
const PacketKind VersionRequest{"version request", 233, 19, {{"sub", FieldType::U8}, {"spare", FieldType::U8}}};

// The value record's bits: the point's parts (capability byte) and the
// parts disabled (status byte).
constexpr quint8 HasInput = 0x01;
constexpr quint8 HasOutput = 0x02;
constexpr quint8 InputForced = 0x01;
constexpr quint8 InputDisabled = 0x04;
constexpr quint8 OutputDisabled = 0x08;
// Numbered bytes of the reply: the analogue channels' units from byte 8,
// their one-byte readings from byte 11.
constexpr int FirstUnitByte = 8;
// Numbered bytes count from 1, so byte n sits at index n - 1 of the 22-byte field: the first
// reading, byte 11, is at index 10. With three channels the units take bytes 8 to 10 and the
// readings 11 to 13, without overlap.
constexpr int FirstReadingByte = 11;
constexpr int InputStateByte = 16;
constexpr int OutputForcedByte = 20;
constexpr int OutputStateByte = 21;
constexpr int ForcedOutputStateByte = 22;
// The later numbered bytes (23 to 28) and, among them, the last sounder
// test's result.
// Bit 1 of the fault flags: the device does not answer.
constexpr int FaultFlagsByte = 17;
// Written to the fault flags byte by insertSerialNumbers for a point the script marks silent; for
// the others that byte stays zero.
constexpr quint8 NotResponding = 0x02;
// The type a device reports while it starts up.
constexpr quint8 InitialisingType = 126;
// Flipped in the configured serial number to make a reported one that differs from it. It lies
// above the bits that hold the address and point, so those still read the same in both numbers.
constexpr quint32 MismatchedSerialBits = 0x00800000;
// Bytes from 23 on live in a field of their own, bytes2, and are indexed from this number: byte 27
// is at index 4 of its six bytes.
constexpr int FirstLaterByte = 23;
constexpr int RsmStatusByte = 27;
// The basic point commands that calibrate DDMs and ask sounders to test
// themselves.
constexpr quint8 DdmCalibration = 0;
constexpr quint8 SounderAutoTest = 1;
constexpr quint8 InputNormal = 5;
// The largest unit number the reading command accepts.
constexpr quint8 HighestUnit = 10;

// As the point number of an information request this asks for the channel's first point, from
// where the cursor leads on to the others.
constexpr quint8 AllPoints = 255;
constexpr quint8 Disable = 1;
constexpr quint8 Enable = 0;
// When the settings carried by the connection request and the engine
// configuration reach the engine: it takes them once a connection.
constexpr QLatin1String NextConnection("at the next connection (reconnect)");

// Reads a decoded field as a byte. A name that is not in the map gives 0, and a larger value keeps
// its low eight bits, so callers that must tell a missing field from a zero one cannot use this.
quint8 byteOf(const QVariantMap &fields, const char *name)
{
    return quint8(fields.value(QLatin1String(name)).toUInt());
}

using LkSpeakCodec::acknowledgeAsked;
using LkSpeakCodec::trailing;

// The engine's virtual inputs by group and number: group 1 the operator's
// actions, group 0 the panel's own keys, switches and sockets. Bit 7 of the
// number says the input went active.
struct VirtualInputName
{
    quint8 group;
    // The number without bit 7; inputChangeText strips that bit before it compares.
    quint8 input;
    const char *name;
};

// An entry is found by group and number together, since a number means something only within its
// group.
constexpr VirtualInputName VirtualInputNames[] = {
    {1, 1, "evacuate"},
    {1, 2, "sounders-on-off"},
    {1, 3, "investigate-delay"},
    {1, 4, "day-mode"},
    {1, 5, "night-mode"},
    {1, 6, "self-test-start"},
    {1, 7, "self-test-stop"},
    {1, 8, "log-sync-fault"},
    {1, 9, "key-depot-test"},
    {1, 10, "key-depot-reset"},
    {1, 11, "alarm-acknowledge"},
    {1, 12, "fire-test-mode"},
    {1, 13, "user-2"},
    {1, 16, "sync-complete"},
    {0, 40, "usb-stick"},
    {0, 41, "key-switch"},
    {0, 43, "silence-buzzer"},
    {0, 45, "silence-resound-sounders"},
    {0, 46, "fire-reset"},
    {0, 47, "regional-silence"},
    {0, 48, "regional-reset"},
    {0, 49, "regional-key-switch"},
};
constexpr quint8 InputActive = 0x80;

// Splits the change byte into bit 7, the new state, and the input number below it. Group 1 with
// byte 0x8B gives input 11 (0x0B) gone active: "input alarm-acknowledge active group=1 input=11".
// With 0x0B the same input is reported as inactive.
QString inputChangeText(quint8 group, quint8 change)
{
    const quint8 input = change & quint8(~InputActive);
    // A pair the table does not hold is still reported under this name, with its group and number,
    // so that no change goes unnoticed.
    QString name = QStringLiteral("unknown");
    for (const VirtualInputName &known : VirtualInputNames) {
        if (known.group == group && known.input == input)
            name = QLatin1String(known.name);
    }
    return QStringLiteral("input %1 %2 group=%3 input=%4")
        .arg(name, (change & InputActive) ? QStringLiteral("active") : QStringLiteral("inactive"))
        .arg(group)
        .arg(input);
}

// Turns the point's attributes into the reply's capability bits. A point with both parts gives
// 0x03; sendPointInformation also uses the result to decide which disabled bits apply.
quint8 capabilityOf(const SitePoint &point)
{
    quint8 bits = 0;
    if (point.attributes & SitePoint::InputAttribute)
        bits |= HasInput;
    if (point.attributes & SitePoint::OutputAttribute)
        bits |= HasOutput;
    return bits;
}

// The one-byte reading an older engine shows: the value in the unit's own
// scale, kept within a byte.
quint8 oneByteReading(const SitePoint::Reading &reading)
{
    double value = reading.value;
    // The stored value is a whole number with its decimal places kept apart, so 215 with 1 decimal
    // becomes 21.5 before the unit's scale is applied.
    for (int i = 0; i < reading.decimals; ++i)
        value /= 10.0;
    // Each unit has its own way into one byte. Unit 1 is shifted up by 50 so that readings down to
    // -50 would fit, units 4, 5 and 10 keep one decimal, and unit 6 keeps two. Other units are
    // sent as whole numbers.
    switch (reading.unit) {
    case 1:
        value += 50.0;
        break;
    case 4:
    case 5:
    case 10:
        value *= 10.0;
        break;
    case 6:
        value *= 100.0;
        break;
    default:
        break;
    }
    // The half rounds to the nearest whole number because the cast cuts off the fraction, and the
    // bounds come before the cast because a value outside 0 to 255 must not reach it. For 21.5 in
    // unit 1: 21.5 + 50 + 0.5 = 72, so the byte is 72. A reading of 400 in unit 3 is sent as 255.
    return quint8(qBound(0.0, value + 0.5, 255.0));
}

// Each channel as its decimals and its 32-bit reading, most significant
// byte first.
QByteArray readingsExtension(const SitePoint &point)
{
    QByteArray bytes;
    for (const SitePoint::Reading &reading : point.readings) {
        // Five bytes a channel, so three channels fill the 15 bytes of the extension field
        // exactly. The value 215 with 1 decimal is written as 01 00 00 00 D7. Unlike the one-byte
        // reading this keeps the full value, and the unit is not repeated here.
        bytes.append(char(reading.decimals));
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(char((reading.value >> shift) & 0xFF));
    }
    return bytes;
}

} // namespace

// Keeps a reference to the controller, which must therefore outlive this object. From the
// connection made here on, received packets reach the handlers without further setup.
CommandResponder::CommandResponder(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(&m_controller, &Controller::received, this, &CommandResponder::onReceived);
}

// The keys must match the packet kinds passed to onReceived letter for letter, as an unmatched
// kind is dropped without a report. Both network fault kinds share one handler, which tells them
// apart by the header's function number.
const QHash<QString, CommandResponder::Handler> &CommandResponder::handlers()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("gui-command"), &CommandResponder::guiCommand},
        {QStringLiteral("point-information-request"), &CommandResponder::pointInformation},
        {QStringLiteral("next-point-information"), &CommandResponder::nextPointInformation},
        {QStringLiteral("text-request"), &CommandResponder::text},
        {QStringLiteral("diagnostics-request"), &CommandResponder::diagnostics},
        {QStringLiteral("network-fault-request"), &CommandResponder::networkFault},
        {QStringLiteral("legacy-network-fault-request"), &CommandResponder::networkFault},
        {QStringLiteral("print-report"), &CommandResponder::printReport},
        {QStringLiteral("input-point-change"), &CommandResponder::inputChange},
        {QStringLiteral("version-reply"), &CommandResponder::versionReply},
        {QStringLiteral("restart-panel"), &CommandResponder::restartPanel},
        {QStringLiteral("point-status-update"), &CommandResponder::reportOnly},
    };
    return table;
}

// GUI command codes.
const QHash<int, CommandResponder::Handler> &CommandResponder::guiCommands()
{
    // Commands 2 and 3 share force(), which reads the command code again to choose between inputs
    // and outputs. A code without an entry here is reported as bad by guiCommand and gets no
    // acknowledgement.
    static const QHash<int, Handler> table{
        {1, &CommandResponder::setTimeDate},     {2, &CommandResponder::force},
        {3, &CommandResponder::force},           {4, &CommandResponder::disable},
        {6, &CommandResponder::otherGuiCommand}, {7, &CommandResponder::serviceToolCommand},
        {8, &CommandResponder::basicCommand},
    };
    return table;
}

// The entry point for received packets. An unknown kind is passed over in silence because the
// lookup then yields a null handler; the rest go to their handler with both the decoded fields and
// the raw message, whose header the replies need.
void CommandResponder::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    const Handler handler = handlers().value(kind);
    if (!handler)
        return;
    // No fields although there were payload bytes means that the payload could not be decoded. A
    // packet that has no payload at all is let through, since for some kinds there is nothing to
    // decode.
    if (fields.isEmpty() && !message.payload.isEmpty()) {
        emit reported(QStringLiteral("command-bad %1 too short").arg(kind));
        return;
    }
    (this->*handler)(fields, message);
}

// Second stage of the dispatch, by the command code at the front of the payload. The handlers
// called from here find their own bytes in the trailing part of the fields.
void CommandResponder::guiCommand(const QVariantMap &fields, const LkMessage &message)
{
    const int command = fields.value(QStringLiteral("command")).toInt();
    // Leaves before the lookup, so that a walk test command is neither acknowledged here nor
    // reported as unknown.
    if (command == WalkTestService::GuiCommand)
        return;
    const Handler handler = guiCommands().value(command);
    if (!handler) {
        emit reported(QStringLiteral("command-bad gui %1").arg(command));
        return;
    }
    // The acknowledgement goes out before the handler runs and so precedes the replies and pages
    // that the handler sends. It says that the command code is known, not that its contents were
    // good: a handler may still report a bad list afterwards.
    if (acknowledgeAsked(message))
        m_controller.sendAcknowledgement(message, 0);
    (this->*handler)(fields, message);
}

// Resolves the packet's point list to the points themselves. They come from the editable site, so
// what force(), disable() and autoTestSounders() write through these pointers is what later
// replies read back. The layout is the one from the packet's header, since the channel bytes
// depend on it.
CommandResponder::Selected CommandResponder::select(const PointListBlock &block, int layout)
{
    return selectPoints(m_controller.editSite().configuration, block, layout);
}

// Inputs with GUI command 2, outputs with 3; action 0 removes the force.
void CommandResponder::force(const QVariantMap &fields, const LkMessage &message)
{
    // Decoding goes in two steps: the fixed bytes first, then the point list from what follows
    // them. If the first step fails the second is skipped, so one test of the block covers both,
    // and own may be used freely after it.
    const std::optional<QVariantMap> own = LkSpeakCodec::readPayload(ForceFields, trailing(fields));
    const std::optional<PointListBlock> block = own ? PointListBlock::read(trailing(*own)) : std::nullopt;
    if (!block) {
        emit reported(QStringLiteral("command-bad force list"));
        return;
    }
    const bool outputs = fields.value(QStringLiteral("command")).toInt() == 3;
    const quint8 action = byteOf(*own, "action");
    const int layout = message.header.layout;
    const Selected selected = select(*block, layout);
    // The action byte itself is stored as the point's force, not just a yes or no, because the
    // force maps below are split by action. Points that are not in the site were never selected,
    // so applied in the report can be lower than entries.
    for (SitePoint *point : selected.points)
        (outputs ? point->outputForce : point->inputForce) = action;
    emit reported(QStringLiteral("site-force %1 panel=%2 entries=%3 applied=%4 action=%5")
                      .arg(outputs ? QStringLiteral("outputs") : QStringLiteral("inputs"))
                      .arg(block->panel)
                      .arg(block->entries.size())
                      .arg(selected.points.size())
                      .arg(action));
    // Each point named one by one, with the channel as the bytes give it.
    if (block->kind == PointListBlock::Individual) {
        // The channel byte carries its kind in the low four bits and its number in the high four:
        // 0x23 is reported as kind 3, number 2. The raw entries are used here and not the selected
        // points, so points unknown to the site are named too.
        for (const PointListBlock::Entry &entry : block->entries)
            emit reported(
                QStringLiteral("site-force-point panel=%1 channel-kind=%2 channel-number=%3 point=%4 action=%5")
                    .arg(block->panel)
                    .arg(entry.byte0 & 0x0F)
                    .arg(entry.byte0 >> 4)
                    .arg(entry.point)
                    .arg(action));
    }
    // The report above is made for an unknown panel as well, but the pages need a panel to draw
    // from.
    if (!selected.panel)
        return;
    if (outputs)
        m_controller.showSoundersOnLed();
    m_controller.sendPage(PointStatePages::forcedCounts(*selected.panel));
    // The maps of the side just changed are all sent, not only the one for the action received. A
    // point that goes from one action to another has to vanish from its old map as well as appear
    // in the new one, and removing a force (action 0) shows only by the point leaving a map.
    for (const PointStatePages::ForceMap &map : PointStatePages::ForceMaps) {
        if (map.outputs != outputs)
            continue;
        m_controller.sendPage(PointStatePages::pointMap(map.page, *selected.panel, layout, [map](const SitePoint &p) {
            return (map.outputs ? p.outputForce : p.inputForce) == map.action;
        }));
    }
}

// Disable (1) and enable (0) change the points, but for those "defer" holds
// back (answered as deferred; they wait) and those "refuse" turns down
// (neither done nor deferred). A resend (any other function) completes the
// points that wait, and counts only those. The reply carries the request's
// sequence byte; "withhold" keeps the next replies back altogether.
void CommandResponder::disable(const QVariantMap &fields, const LkMessage &message)
{
    const std::optional<QVariantMap> own = LkSpeakCodec::readPayload(DisableFields, trailing(fields));
    const std::optional<PointListBlock> block = own ? PointListBlock::read(trailing(*own)) : std::nullopt;
    if (!block) {
        emit reported(QStringLiteral("command-bad disable list"));
        return;
    }
    // With "defer 2" set, a disable of five points defers the first two and completes three, so
    // the reply says first 5, completed 3, deferred 2. A resend naming the same five then answers
    // completed 2, deferred 0.
    const quint8 function = byteOf(*own, "function");
    const int layout = message.header.layout;
    const Selected selected = select(*block, layout);
    int changed = 0;
    int completed = 0;
    int deferred = 0;
    int refused = 0;
    // The net change of the panel's disablement count, kept apart from changed because one resend
    // can finish both disables and enables: two disables and one enable make changed 3 but delta
    // 1.
    int delta = 0;
    for (SitePoint *point : selected.points) {
        quint8 wanted = function;
        if (function != Disable && function != Enable) {
            // A point that is not waiting is skipped without being counted, so repeating a resend
            // completes nothing twice. The lookup is by the point's address in memory, so an entry
            // holds only as long as the site's points stay in place.
            if (!m_deferred.contains(point))
                continue;
            // A resend does not say what was wanted. That was stored when the point was deferred,
            // and taking it out ends the wait.
            wanted = m_deferred.take(point);
        } else if (m_refuseNext > 0) {
            // Refusal is tested before deferral, so when both countdowns are set it runs out
            // first. With refuse 1 and defer 1, a command for three points refuses the first,
            // defers the second and carries out the third. Both countdowns go by points and can
            // run on into the next packet.
            --m_refuseNext;
            ++refused;
            continue;
        } else if (m_deferNext > 0) {
            --m_deferNext;
            // Nothing is changed on the point yet. Deferring a point that already waits replaces
            // what was wanted before, so the latest command wins.
            m_deferred.insert(point, function);
            ++deferred;
            continue;
        }
        // Completed also counts points that already were in the wanted state, while changed counts
        // real transitions only. Disabling a disabled point thus answers as done without moving
        // the panel's count.
        ++completed;
        const bool disabled = wanted == Disable;
        if (point->disabled != disabled) {
            ++changed;
            delta += disabled ? 1 : -1;
        }
        point->disabled = disabled;
    }
    // This countdown goes by packets, not points, and is read after the loop: the points have been
    // changed by now, and only the answer is kept back. The engine then sees the new count and
    // maps but no reply.
    const bool withheld = m_withholdNext > 0;
    if (withheld)
        --m_withholdNext;
    else
        m_controller.sendReply(message, PointCommandReply.function,
                               LkSpeakCodec::writePayload(PointCommandReply, {{"first", selected.points.size()},
                                                                              {"completed", completed},
                                                                              {"deferred", deferred}}));
    // An individual list reports how many entries the packet named, while the other forms name
    // ranges or groups and so report how many points they led to.
    emit reported(QStringLiteral("site-disable panel=%1 function=%2 kind=%3 entries=%4 changed=%5 seq=%6 "
                                 "completed=%7 deferred=%8 refused=%9%10")
                      .arg(block->panel)
                      .arg(function)
                      .arg(byteOf(*own, "kind"))
                      .arg(block->kind == PointListBlock::Individual ? block->entries.size() : selected.points.size())
                      .arg(changed)
                      .arg(message.header.sequence)
                      .arg(completed)
                      .arg(deferred)
                      .arg(refused)
                      .arg(withheld ? QStringLiteral(" withheld") : QString()));
    // The test is on changed and not on delta. One disable and one enable in the same resend leave
    // the count as it was, yet both points must move in the maps.
    if (!selected.panel || changed == 0)
        return;
    m_controller.addToCount(block->panel, "disablements", delta);
    m_controller.sendDisabledMaps(*selected.panel, layout);
}

// Every basic command that decodes is reported, and only the sounder test and the DDM calibration
// do more. Other command bytes end with the report.
void CommandResponder::basicCommand(const QVariantMap &fields, const LkMessage &message)
{
    const std::optional<QVariantMap> own = LkSpeakCodec::readPayload(BasicFields, trailing(fields));
    const std::optional<PointListBlock> block = own ? PointListBlock::read(trailing(*own)) : std::nullopt;
    if (!block) {
        emit reported(QStringLiteral("command-bad basic list"));
        return;
    }
    const Selected selected = select(*block, message.header.layout);
    emit reported(QStringLiteral("site-basic panel=%1 command=%2 entries=%3 applied=%4")
                      .arg(block->panel)
                      .arg(byteOf(*own, "command"))
                      .arg(block->entries.size())
                      .arg(selected.points.size()));
    // The panel is tested here because autoTestSounders and calibrateDdms use it without a check
    // of their own.
    if (byteOf(*own, "command") == SounderAutoTest && selected.panel)
        autoTestSounders(selected, message.header.layout);
    if (byteOf(*own, "command") == DdmCalibration && selected.panel)
        calibrateDdms(selected);
}

// Only a DDM the panel can calibrate takes the calibration.
void CommandResponder::calibrateDdms(const Selected &selected)
{
    // Nothing is stored on the point. The report line is the whole effect, and selected points
    // that lack the attribute are passed over without one.
    for (const SitePoint *point : selected.points) {
        if (point->attributes & SitePoint::CalibratableAttribute)
            emit reported(QStringLiteral("site-ddm-calibrate panel=%1 loop-point=%2")
                              .arg(selected.panel->number)
                              .arg(point->point));
    }
}

// Each named sounder passes, or fails when marked to; the sounder maps
// follow.
void CommandResponder::autoTestSounders(const Selected &selected, int layout)
{
    // Read once before the loop, so that the sounders tested by one command share the same date.
    const quint32 now = Controller::panelSeconds();
    for (SitePoint *point : selected.points) {
        if (!(point->attributes & SitePoint::SounderAttribute))
            continue;
        // The result stays on the point. Later point information replies carry it in byte 27 and
        // the date in value14, until another test replaces them.
        point->rsmTestStatus = point->rsmFails ? SitePoint::RsmFailed : SitePoint::RsmPassed;
        point->rsmLastTestDate = now;
        emit reported(QStringLiteral("site-rsm-test panel=%1 loop-point=%2 status=%3")
                          .arg(selected.panel->number)
                          .arg(point->point)
                          .arg(point->rsmTestStatus));
    }
    // Sent once after the loop, so that the maps show the final result of the whole command. They
    // cover the panel and go out even if no sounder was among the selected points.
    for (const QByteArray &page : DeviceToolPages::sounderMaps(*selected.panel, layout))
        m_controller.sendPage(page);
}

// A stop carries two bytes, a start its mode and a wildcard scope.
void CommandResponder::otherGuiCommand(const QVariantMap &fields, const LkMessage &)
{
    // Only reported, with the bytes in hexadecimal as they came; the site is left as it is.
    emit reported(QStringLiteral("gui-command %1 %2")
                      .arg(fields.value(QStringLiteral("command")).toInt())
                      .arg(QString::fromLatin1(trailing(fields).toHex())));
}

// The new time in panel seconds, big-endian; a short one changes nothing.
void CommandResponder::setTimeDate(const QVariantMap &fields, const LkMessage &)
{
    const QByteArray time = trailing(fields);
    if (time.size() < 4) {
        emit reported(QStringLiteral("set-time refused %1").arg(QString::fromLatin1(time.toHex())));
        return;
    }
    // Each byte is made unsigned before it is widened, since char may be signed and 0x80 or above
    // would otherwise fill the higher bits with ones. The bytes 00 01 51 80 give 86400. Bytes
    // after the fourth are ignored.
    const quint32 seconds = quint32(quint8(time.at(0))) << 24 | quint32(quint8(time.at(1))) << 16
                            | quint32(quint8(time.at(2))) << 8 | quint32(quint8(time.at(3)));
    // A static call: the clock is shared, and autoTestSounders takes its test dates from the same
    // one.
    Controller::setPanelSeconds(seconds);
    emit reported(QStringLiteral("set-time %1").arg(seconds));
}

// Finds the point the request names and turns it into a pair of indexes, channel and place, which
// is the form sendPointInformation shares with the cursor walk. Whatever is not found becomes -1
// and leads to a reply with status 1, so the engine gets an answer in each case.
void CommandResponder::pointInformation(const QVariantMap &fields, const LkMessage &message)
{
    const quint8 panelNumber = byteOf(fields, "panel");
    const quint8 number = byteOf(fields, "number");
    const quint8 point = byteOf(fields, "point");
    const SitePanel *panel = m_controller.site().configuration.findPanel(panelNumber);
    // The request gives kind and number apart, while the lookup wants them in one byte: number 2
    // and kind 3 become 0x23. Only four bits are left for the number.
    const quint8 byte0 = quint8(number << 4 | (byteOf(fields, "byte0") & 0x0F));
    const SiteChannel *channel =
        panel ? panel->findChannel(byte0, byteOf(fields, "byte1"), message.header.layout) : nullptr;
    int pointIndex = -1;
    if (channel) {
        for (int i = 0; i < channel->points.size(); ++i) {
            // The request for all points matches at once and so picks the first. A channel without
            // points leaves the index at -1.
            if (point == AllPoints || channel->points.at(i).point == point) {
                pointIndex = i;
                break;
            }
        }
    }
    emit reported(QStringLiteral("point-information panel=%1 kind=%2 address=%3 number=%4 point=%5")
                      .arg(panelNumber)
                      .arg(byteOf(fields, "byte0") & 0x0F)
                      .arg(byteOf(fields, "byte1"))
                      .arg(number)
                      .arg(point));
    // The difference of the two pointers is the channel's index in the panel's list, the value the
    // cursor later carries in its high byte.
    sendPointInformation(message, panelNumber, channel ? int(channel - panel->channels.data()) : -1, pointIndex);
}

// The cursor names the channel (high byte) and the point's place in it.
void CommandResponder::nextPointInformation(const QVariantMap &fields, const LkMessage &message)
{
    // The cursor 0x0203 asks for channel index 2, place 3. These are positions in the site's
    // lists, not channel or point numbers, so a cursor stays good only while the lists keep their
    // order.
    const int cursor = fields.value(QStringLiteral("cursor")).toInt();
    // The cursor does not name a panel, so the panel comes from the packet's destination. The
    // indexes are passed on as received; sendPointInformation checks their range.
    sendPointInformation(message, quint8(message.header.destination), cursor >> 8, cursor & 0xFF);
}

// The configured serial number is the point's address in the channel's
// number range; what the device reports follows the script and whether it
// is still starting up.
void CommandResponder::insertSerialNumbers(QVariantMap &values, QByteArray &numbered, const SitePoint &point,
                                           quint32 channelSerials, const SerialNumberScript &script)
{
    // For panel 2, address 3, point 5 the caller passes 0x10020300 and the result is 0x10020305. A
    // mismatched point then reports 0x10820305. The script goes by the point number alone, so a
    // mark applies to that number on every channel asked.
    const quint32 configured = channelSerials + point.point;
    quint32 real = script.isMismatched(point.point) ? configured ^ MismatchedSerialBits : configured;
    quint8 detected = point.deviceType;
    // Silence outranks both other cases: the reported serial number is 0 even for a point marked
    // as mismatched or starting up. The detected type is left equal to the configured one, and the
    // fault flag is what shows the silence.
    if (script.isSilent(point.point)) {
        real = 0;
        numbered[FaultFlagsByte - 1] = char(NotResponding);
    } else if (point.initialising) {
        // A device still starting up reports no serial number and the start-up type in place of
        // its own. The configured type in the reply is unchanged, so the two differ.
        real = 0;
        detected = InitialisingType;
    }
    values.insert("detected", detected);
    values.insert("serial1", configured);
    values.insert("serial2", real);
}

// Answers both the direct request and the cursor walk. The reply is built in three layers: values
// that hold for unknown points too, the channel's own bytes if the channel exists, and the point's
// data only if both indexes are good.
void CommandResponder::sendPointInformation(const LkMessage &request, quint8 panelNumber, int channelIndex,
                                            int pointIndex)
{
    const SitePanel *panel = m_controller.site().configuration.findPanel(panelNumber);
    // The indexes may be -1 from a failed search or anything that a received cursor holds, so both
    // ends are checked before at() is used. The order of the tests matters, as each later one
    // relies on those before it.
    const bool knownChannel = panel && channelIndex >= 0 && channelIndex < panel->channels.size();
    const bool known = knownChannel && pointIndex >= 0 && pointIndex < panel->channels.at(channelIndex).points.size();
    // Status 0 means found, 1 not found. The fixed-size byte fields are given their full length
    // here, so they are there for an unknown point as well; a known point replaces most of them
    // below.
    QVariantMap values{{"status", known ? 0 : 1},
                       {"panel", panelNumber},
                       {"values4to8", QByteArray::fromHex("0000000200")},
                       {"bytes", QByteArray(22, '\0')},
                       {"bytes2", QByteArray(6, '\0')},
                       {"extension", QByteArray(15, '\0')}};
    // A walk past a channel's last point is told so for that channel.
    if (knownChannel) {
        const SiteChannel &channel = panel->channels.at(channelIndex);
        const auto bytes = channel.bytes(request.header.layout);
        // The number is masked out of the first byte and sent in its own field, the same split
        // that requests use, so the engine can send these three values back to ask for the channel
        // again.
        values.insert("byte0", bytes.first & 0x0F);
        values.insert("byte1", bytes.second);
        values.insert("number", channel.number);
    }
    if (known) {
        const SiteChannel &channel = panel->channels.at(channelIndex);
        const SitePoint &point = channel.points.at(pointIndex);
        QByteArray numbered(22, '\0');
        numbered[InputStateByte - 1] = char(InputNormal);
        // A forced output is in the state its force holds it in.
        numbered[OutputForcedByte - 1] = char(point.outputForce ? 1 : 0);
        // The state comes from the point and from whether the alarm sounds at this moment, so two
        // requests for the same point can differ without a command in between.
        numbered[OutputStateByte - 1] = char(point.outputState(m_controller.alarmSounds()));
        numbered[ForcedOutputStateByte - 1] = char(point.forcedOutputState());
        for (int i = 0; i < SitePoint::AnalogueChannels; ++i) {
            numbered[FirstUnitByte - 1 + i] = char(point.readings[size_t(i)].unit);
            // The same reading goes out twice: here as one scaled byte, and in full in the
            // extension field, where a value too large for a byte keeps its size.
            numbered[FirstReadingByte - 1 + i] = char(oneByteReading(point.readings[size_t(i)]));
        }
        // A disabled point is disabled in the parts it has.
        const quint8 parts = capabilityOf(point);
        // An input force shows in this bit, an output force only in byte 20. A disabled point with
        // both parts and a forced input gives 0x01 + 0x04 + 0x08 = 0x0D, and a disabled one with
        // an output alone gives 0x08.
        quint8 status = point.inputForce ? InputForced : 0;
        if (point.disabled && (parts & HasInput))
            status |= InputDisabled;
        if (point.disabled && (parts & HasOutput))
            status |= OutputDisabled;
        values.insert("statusBits", status);
        values.insert("point", point.point);
        values.insert("configured", point.deviceType);
        values.insert("capability", parts);
        values.insert("extension", readingsExtension(point));
        // The cursor names the place after this one: channel index 2, place 3 gives 0x0204. It is
        // set on the last point too, and the request that brings it back is then answered with
        // status 1, which ends the walk. It does not move on to the next channel. The place has
        // only the low byte to itself.
        values.insert("cursor", channelIndex << 8 | (pointIndex + 1));
        // Must run before the numbered bytes are stored, since it may still set the fault flags in
        // them and the map takes its own copy. The sum leaves a byte each for panel, address and
        // point below the leading 0x10.
        insertSerialNumbers(values, numbered, point, 0x10000000u + panelNumber * 0x10000u + channel.address * 0x100u,
                            m_controller.status().serialNumbers);
        values.insert("bytes", numbered);
        QByteArray laterBytes(6, '\0');
        laterBytes[RsmStatusByte - FirstLaterByte] = char(point.rsmTestStatus);
        values.insert("bytes2", laterBytes);
        values.insert("value13", point.manufactureDate);
        values.insert("value14", point.rsmLastTestDate);
        values.insert("date", point.expiryDate);
    }
    m_controller.sendReply(request, PointInformationReply.function,
                           LkSpeakCodec::writePayload(PointInformationReply, values));
}

// Makes up a name from the numbers asked for instead of looking one up, so points and zones that
// the site does not have get a text as well.
void CommandResponder::text(const QVariantMap &fields, const LkMessage &message)
{
    const quint8 panel = byteOf(fields, "panel");
    const bool second = byteOf(fields, "language") != 0;
    // The flags combine the text's sort, a bit for the panel byte at the end and the language. A
    // point in the second language gives 0x01 + 0x40 + 0x80 = 0xC1, a zone in the first 0x42.
    const quint8 languageFlag = second ? 0x80 : 0x00;
    constexpr quint8 PanelFollows = 0x40;
    if (byteOf(fields, "isPoint")) {
        // Panel 2, second address byte 3, point 7 give "Point 2.3.7", with " (2)" added for the
        // second language. The longest possible name has 21 characters, well within the one-byte
        // length field. Latin-1 keeps one byte for each character.
        const QByteArray name = QStringLiteral("Point %1.%2.%3%4")
                                    .arg(panel)
                                    .arg(byteOf(fields, "byte1"))
                                    .arg(byteOf(fields, "point"))
                                    .arg(second ? QStringLiteral(" (2)") : QString())
                                    .toLatin1();
        emit reported(QStringLiteral("text-answer point panel=%1 channel=%2/%3 point=%4 language=%5 text=%6")
                          .arg(panel)
                          .arg(byteOf(fields, "byte0"))
                          .arg(byteOf(fields, "byte1"))
                          .arg(byteOf(fields, "point"))
                          .arg(second ? 2 : 1)
                          .arg(QString::fromLatin1(name)));
        // The address bytes are returned just as they were asked, so the engine can match the text
        // to its request.
        m_controller.sendReply(message, PointText.function,
                               LkSpeakCodec::writePayload(PointText, {{"flags", 0x01 | PanelFollows | languageFlag},
                                                                      {"byte0", byteOf(fields, "byte0")},
                                                                      {"byte1", byteOf(fields, "byte1")},
                                                                      {"number", byteOf(fields, "number")},
                                                                      {"point", byteOf(fields, "point")},
                                                                      {"length", name.size()},
                                                                      {"text", name},
                                                                      {"panel", panel}}));
        return;
    }
    const QByteArray name = QStringLiteral("Zone %1%2")
                                .arg(byteOf(fields, "zone"))
                                .arg(second ? QStringLiteral(" (2)") : QString())
                                .toLatin1();
    emit reported(QStringLiteral("text-answer zone panel=%1 zone=%2 language=%3 text=%4")
                      .arg(panel)
                      .arg(byteOf(fields, "zone"))
                      .arg(second ? 2 : 1)
                      .arg(QString::fromLatin1(name)));
    m_controller.sendReply(message, ZoneText.function,
                           LkSpeakCodec::writePayload(ZoneText, {{"flags", 0x02 | PanelFollows | languageFlag},
                                                                 {"zone", byteOf(fields, "zone")},
                                                                 {"length", name.size()},
                                                                 {"text", name},
                                                                 {"panel", panel}}));
}

// Bus statistics (1) are answered with kind 1, the node and its twelve
// counters, which grow with each request and restart from zero after a
// reset; a silent bus node answers nothing. Flash information (2) with
// kind 3 and the panel's total and bad blocks.
void CommandResponder::diagnostics(const QVariantMap &fields, const LkMessage &message)
{
    const int kind = fields.value(QStringLiteral("kind")).toInt();
    const quint8 panel = quint8(message.header.destination);
    QByteArray figures;
    // Writes most significant byte first; the cast to char keeps only the low eight bits of each
    // shifted value.
    const auto append32 = [&figures](quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            figures.append(char(value >> shift));
    };
    int replyKind = 3;
    if (kind == 1) {
        const QByteArray rest = trailing(fields);
        // The node is the second trailing byte and the reset flag the third. A request too short
        // to hold them is taken as node 0 without a reset.
        const quint8 node = rest.size() >= 2 ? quint8(rest.at(1)) : 0;
        const bool reset = rest.size() >= 3 && rest.at(2) != 0;
        // Tested before the counters are touched, so a request to a silent node neither advances
        // nor resets them.
        if (m_networkCounters.isBusNodeSilent(node)) {
            emit reported(QStringLiteral("rbus-stats panel=%1 node=%2 silent").arg(panel).arg(node));
            return;
        }
        // The node byte and twelve counters of four bytes make 49 bytes of figures.
        figures.append(char(node));
        for (const quint32 counter : m_networkCounters.nextBusCounters(panel, node, reset))
            append32(counter);
        replyKind = 1;
        emit reported(QStringLiteral("rbus-stats panel=%1 node=%2 reset=%3").arg(panel).arg(node).arg(reset ? 1 : 0));
    } else {
        // Each kind other than 1 ends here. The total is the same for each panel, and the panel's
        // own number serves as its bad blocks, so the answers of different panels can be told
        // apart.
        append32(0x00100000);
        append32(panel);
        emit reported(QStringLiteral("flash-stats panel=%1").arg(panel));
    }
    m_controller.sendReply(message, DiagnosticsReply.function,
                           LkSpeakCodec::writePayload(DiagnosticsReply, {{"kind", replyKind}, {"trailing", figures}}));
}

// Each node asked (255: every panel of the network, 0: this panel)
// answers with its status and, for a statistics request, its counters: the
// current format flags them (bit 0) with an extended fault map (bit 2)
// after, the legacy one (which asks for statistics only) sends them bare.
// A reset (2) zeroes the node's counters.
void CommandResponder::networkFault(const QVariantMap &fields, const LkMessage &message)
{
    // Function 5 is the legacy form. Its kind is not read from the packet but set to full
    // statistics, so the code below needs only one path for both.
    const bool legacy = message.header.function == 5;
    const int kind = legacy ? FullStatistics : byteOf(fields, "kind");
    const quint8 target = quint8(message.header.destination);
    emit reported(QStringLiteral("network-fault node=%1 kind=%2")
                      .arg(target)
                      .arg(legacy ? QStringLiteral("legacy") : QString::number(kind)));
    // A node asked by number answers whether or not the site has a panel with that number; only
    // being marked silent stops it.
    if (target != 255) {
        answerNetworkNode(message, target, kind, legacy);
        return;
    }
    const Site &site = m_controller.site();
    for (const SitePanel &panel : site.configuration.panels) {
        // This panel does not answer a request to all. It is reached through 0 or its own number.
        if (panel.number != site.panelNode)
            answerNetworkNode(message, panel.number, kind, legacy);
    }
}

// Sends one node's answer, or nothing if it is silent. A status request or a reset is answered
// with the single status byte 0. Statistics add a second zero byte and the counters, which the
// current format frames with a flags byte before and an empty fault map after.
void CommandResponder::answerNetworkNode(const LkMessage &request, quint8 node, int kind, bool legacy)
{
    constexpr int StatusOnly = 0;
    constexpr int ResetCounters = 2;
    constexpr char CountersAndFaultMap = 0x05;
    // Node 0 stands for this panel.
    const quint8 counted = node == 0 ? m_controller.site().panelNode : node;
    // Comes before the reset below, so a silent node keeps its counters.
    if (m_networkCounters.isNodeSilent(counted))
        return;
    QByteArray payload(1, char(0));
    if (kind == ResetCounters)
        m_networkCounters.resetNetwork(counted);
    // Tests for what is not statistics, so an unlisted kind also gets the counters, as the legacy
    // value does.
    if (kind != StatusOnly && kind != ResetCounters) {
        payload.append(char(0));
        if (!legacy)
            payload.append(CountersAndFaultMap);
        payload.append(m_networkCounters.nextNetworkCounters(counted));
        if (!legacy)
            payload.append(char(0));
    }
    // The request is const and, when sent to all, shared by every answering panel. Each answer
    // therefore works on a copy that names its own node as the destination. For a request to node
    // 0 this stays 0 and does not become the real number.
    LkMessage answered = request;
    answered.header.destination = node;
    // A legacy request gets function 6, the current one function 10. The payload has been laid out
    // by hand to suit, so the two choices have to stay in step.
    m_controller.sendReply(answered, legacy ? 6 : NetworkFaultReply.function, payload);
}

// Nothing is printed: the request is reported, with its remaining bytes in hexadecimal, and
// answered with no result or detail set.
void CommandResponder::printReport(const QVariantMap &fields, const LkMessage &message)
{
    emit reported(QStringLiteral("print report=%1 node=%2 printer=%3 parameter=%4 %5")
                      .arg(byteOf(fields, "report"))
                      .arg(message.header.destination)
                      .arg(byteOf(fields, "printer"))
                      .arg(byteOf(fields, "parameter"))
                      .arg(QString::fromLatin1(trailing(fields).toHex())));
    m_controller.sendReply(message, PrintReply.function, LkSpeakCodec::writePayload(PrintReply, {}));
}

// The handlers capture this object, and some of them its countdown members, so it must live as
// long as the interpreter can call them. The number given with each command is the count of
// arguments its handler reads without checking, as with first() for 1, so the two must be changed
// together. Extra arguments are for the handlers to turn down.
void CommandResponder::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(QStringLiteral("version"), QString(),
                           QStringLiteral("ask the engine for its software version"), 0,
                           [this](const QStringList &) { requestVersion(); });
    interpreter.addCommand(
        QStringLiteral("engineflags"), QStringLiteral("<byte> [second byte]"),
        QStringLiteral("the flag bytes of the next engine configuration: first (1: key-switch access, 2: the "
                       "regional board's inputs, 4: the evacuate key, 8: the sounders on/off key, 16: the key "
                       "depot), second (1: logical zones, 2: logical addressing, 8: zone filtering, 32: first and "
                       "second fire)"),
        1, [this](const QStringList &arguments) {
            bool firstOk = false;
            // Starts out true when there is no second byte, so that a missing one passes the check
            // below while a malformed one does not.
            bool secondOk = arguments.size() < 2;
            // Base 0 takes the usual prefixes, so 0x11 and 17 are the same: key-switch access (1)
            // and the key depot (16). A leading zero alone means octal.
            const uint first = arguments.first().toUInt(&firstOk, 0);
            const uint second = arguments.size() < 2 ? 0 : arguments.at(1).toUInt(&secondOk, 0);
            if (!firstOk || !secondOk || first > 0xFF || second > 0xFF || arguments.size() > 2) {
                emit reported(QStringLiteral("error usage: engineflags <byte> [second byte]"));
                return;
            }
            Site &site = m_controller.editSite();
            site.engineFlags = quint8(first);
            // Without a second argument the earlier second byte stays. The report prints the
            // stored values, so it shows the one that was kept.
            if (arguments.size() == 2)
                site.secondEngineFlags = quint8(second);
            emit reported(QStringLiteral("engineflags first=%1 second=%2 %3")
                              .arg(site.engineFlags)
                              .arg(site.secondEngineFlags)
                              .arg(NextConnection));
        });
    interpreter.addCommand(QStringLiteral("feature"), QStringLiteral("<level>"),
                           QStringLiteral("the engine's feature level, the connection node byte of the next "
                                          "connection request (5: counted disable replies with deferred points)"),
                           1, [this](const QStringList &arguments) {
                               bool ok = false;
                               const uint level = arguments.first().toUInt(&ok, 0);
                               if (ok && level <= 0xFF) {
                                   m_controller.editSite().connectionNode = quint8(level);
                                   emit reported(QStringLiteral("feature level=%1 %2").arg(level).arg(NextConnection));
                               } else {
                                   emit reported(QStringLiteral("error usage: feature <level 0-255>"));
                               }
                           });
    // Passes the countdown itself, not its value: the command sets the very member that disable()
    // counts down.
    addCountdownCommand(interpreter, QStringLiteral("defer"), QStringLiteral("<points>"),
                        QStringLiteral("the next disables and enables answer that many points deferred; a "
                                       "resend completes them"),
                        m_deferNext);
    interpreter.addCommand(QStringLiteral("delay"), QStringLiteral("<seconds> [second]"),
                           QStringLiteral("the investigate delay's countdown (its second stage with \"second\") in "
                                          "the high-priority statuses: the engine's header countdown and delay "
                                          "panel; 0 ends it"),
                           1, [this](const QStringList &arguments) {
                               bool ok = false;
                               const uint seconds = arguments.first().toUInt(&ok, 0);
                               // The second argument may only be this word. The check below turns
                               // down anything else instead of quietly treating it as the first
                               // stage.
                               const bool second = arguments.size() > 1 && arguments.at(1) == QLatin1String("second");
                               if (!ok || seconds > 0xFFFF || arguments.size() > 2
                                   || (arguments.size() > 1 && !second)) {
                                   emit reported(QStringLiteral("error usage: delay <seconds 0-65535> [second]"));
                                   return;
                               }
                               emit reported(
                                   QStringLiteral("delay seconds=%1 stage=%2").arg(seconds).arg(second ? 2 : 1));
                               // The limit of 65535 checked above is what lets the seconds fit the
                               // 16-bit argument.
                               m_controller.sendInvestigateDelay(quint16(seconds), second);
                           });
    interpreter.addCommand(QStringLiteral("indication"), QStringLiteral("<name> on|off"),
                           QStringLiteral("one bit of the high-priority status word, sent at once: day-mode, "
                                          "sounders-silenced, sounders-off, key-safe-open, key-safe-alarm, "
                                          "power-saving, protection-off, signalling-off"),
                           2, [this](const QStringList &arguments) { indication(arguments); });
    interpreter.addCommand(QStringLiteral("servicetool"), QStringLiteral("link <status> tool <status>"),
                           QStringLiteral("the service tool's link and tool status (page 37, sent at once; link 3 "
                                          "and tool 0: ready)"),
                           4, [this](const QStringList &arguments) { serviceToolStatus(arguments); });
    interpreter.addCommand(QStringLiteral("keydepot"), QStringLiteral("door|alarm on|off"),
                           QStringLiteral("the key depot's door unlocked, or its alarm, in the high-priority status "
                                          "word (as indication key-safe-open and key-safe-alarm)"),
                           2, [this](const QStringList &arguments) { keyDepot(arguments); });
    addCountdownCommand(interpreter, QStringLiteral("refuse"), QStringLiteral("<points>"),
                        QStringLiteral("the next disables and enables turn that many points down: neither "
                                       "done nor deferred"),
                        m_refuseNext);
    addCountdownCommand(interpreter, QStringLiteral("withhold"), QStringLiteral("<replies>"),
                        QStringLiteral("the next that many disable and enable packets are carried out but get "
                                       "no reply"),
                        m_withholdNext);
    interpreter.addCommand(QStringLiteral("links"), QStringLiteral("<first> <second>"),
                           QStringLiteral("the two custom links of the next engine configuration (0: none)"), 2,
                           [this](const QStringList &arguments) {
                               bool firstOk = false;
                               bool secondOk = false;
                               const uint first = arguments.at(0).toUInt(&firstOk, 0);
                               const uint second = arguments.at(1).toUInt(&secondOk, 0);
                               if (!firstOk || !secondOk || first > 0xFF || second > 0xFF) {
                                   emit reported(QStringLiteral("error usage: links <first 0-255> <second 0-255>"));
                                   return;
                               }
                               // Reached only when both numbers are good, so a mistyped second
                               // link does not leave the first one changed.
                               Site &site = m_controller.editSite();
                               site.customLinks[0] = quint8(first);
                               site.customLinks[1] = quint8(second);
                               emit reported(QStringLiteral("links first=%1 second=%2 %3")
                                                 .arg(first)
                                                 .arg(second)
                                                 .arg(NextConnection));
                           });
    interpreter.addCommand(QStringLiteral("point"), QStringLiteral("<panel> <kind> <address> <number> <point>"),
                           QStringLiteral("what the engine's commands made of a point: its forces and disablement"), 5,
                           [this](const QStringList &arguments) {
                               int values[5] = {};
                               bool ok = true;
                               // Stops at the first argument that is not a number, which leaves ok
                               // false for the test that follows.
                               for (int i = 0; i < 5 && ok; ++i)
                                   values[i] = arguments.at(i).toInt(&ok, 0);
                               if (!ok) {
                                   emit reported(
                                       QStringLiteral("error usage: point <panel> <kind> <address> <number> <point>"));
                                   return;
                               }
                               emit reported(describePoint(quint8(values[0]), quint8(values[1]), quint8(values[2]),
                                                           quint8(values[3]), quint8(values[4])));
                           });
    interpreter.addCommand(
        QStringLiteral("reading"),
        QStringLiteral("<panel> <kind> <address> <number> <point> <channel 1-3> <unit 0-10> <value> [decimals]"),
        QStringLiteral("an analogue channel of a point as its point information replies carry it: the unit (0 none, "
                       "1 deg C, 2 deg F, 3 ppm, 4 %/ft, 5 %/m, 6 y, 7 A, 8 V, 10 mA) and the reading, e.g. 215 "
                       "with 1 decimal for 21.5"),
        8, [this](const QStringList &arguments) { setReading(arguments); });
    interpreter.addCommand(QStringLiteral("disabled"), QStringLiteral("<panel>"),
                           QStringLiteral("the panel's points that the engine's commands left disabled, each as "
                                          "<kind>/<address>/<number>/<point>"),
                           1, [this](const QStringList &arguments) { listDisabled(arguments); });
    // Affects only answers to network status and statistics requests. The "silent" command is
    // separate: it marks the panel in the not-responding map and does not stop these answers, so a
    // panel that is to look dead in both ways needs both commands.
    interpreter.addCommand(QStringLiteral("node"), QStringLiteral("<n> silent|answers"),
                           QStringLiteral("a node of the panel network stops answering the network status and "
                                          "statistics requests, or answers again"),
                           2, [this](const QStringList &arguments) { markNodeSilent(arguments, false); });
    interpreter.addCommand(QStringLiteral("rbusnode"), QStringLiteral("<n> silent|answers"),
                           QStringLiteral("a front-panel bus node (0-15) of every panel stops answering the bus "
                                          "statistics requests, or answers again"),
                           2, [this](const QStringList &arguments) { markNodeSilent(arguments, true); });
    interpreter.addCommand(QStringLiteral("silent"), QStringLiteral("<panel> <0|1>"),
                           QStringLiteral("a panel of the network stops answering (1) or answers again (0): the "
                                          "not-responding panels map (page 134)"),
                           2, [this](const QStringList &arguments) { markSilent(arguments); });
}

// Serves both the panel network's nodes and the front-panel bus nodes, which have their own limits
// and their own marks. The chosen name is used in the usage and the result line, so each command
// reports as itself.
void CommandResponder::markNodeSilent(const QStringList &arguments, bool bus)
{
    bool ok = false;
    // Without a base argument only decimal numbers are taken here, unlike in the commands that
    // pass base 0.
    const uint node = arguments.value(0).toUInt(&ok);
    const QString state = arguments.value(1);
    const uint limit = bus ? NetworkCounters::BusNodes - 1 : 99;
    const QString name = bus ? QStringLiteral("rbusnode") : QStringLiteral("node");
    if (!ok || node > limit || (state != QLatin1String("silent") && state != QLatin1String("answers"))) {
        emit reported(QStringLiteral("error usage: %1 <0-%2> silent|answers").arg(name).arg(limit));
        return;
    }
    const bool silent = state == QLatin1String("silent");
    if (bus)
        m_networkCounters.setBusNodeSilent(quint8(node), silent);
    else
        m_networkCounters.setNodeSilent(quint8(node), silent);
    emit reported(QStringLiteral("%1 %2 %3").arg(name).arg(node).arg(state));
}

// Marks the panel in the shared status and sends the not-responding map at once, so that the
// engine sees the change without asking. Marking a panel twice, or clearing one that was not
// marked, leaves the set as it was, and the map is sent all the same.
void CommandResponder::markSilent(const QStringList &arguments)
{
    bool panelOk = false;
    bool stateOk = false;
    const int panel = arguments.at(0).toInt(&panelOk, 0);
    const int state = arguments.at(1).toInt(&stateOk, 0);
    if (!panelOk || !stateOk || panel < 1 || panel > 99 || (state != 0 && state != 1)) {
        emit reported(QStringLiteral("error usage: silent <panel 1-99> <0|1>"));
        return;
    }
    SiteStatus &status = m_controller.status();
    if (state == 1)
        status.silentPanels.insert(quint8(panel));
    else
        status.silentPanels.remove(quint8(panel));
    const Site &site = m_controller.site();
    m_controller.sendPage(
        PointStatePages::notRespondingMap(site.panelNode, site.panelNode, status, site.headerLayout));
    emit reported(QStringLiteral("silent panel=%1 state=%2").arg(panel).arg(state));
}

// Stores one analogue reading on a point, and nothing is sent until the engine next asks for that
// point. "reading 1 2 3 0 5 1 1 215 1" sets channel 1 of point 5 to 21.5 in unit 1, which a reply
// then carries as 72 in one byte and as 215 with 1 decimal in full.
void CommandResponder::setReading(const QStringList &arguments)
{
    const QString usage = QStringLiteral(
        "error usage: reading <panel> <kind> <address> <number> <point> <channel 1-3> <unit 0-10> <value> [decimals]");
    uint values[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The array has nine places, so the count is checked before the loop fills it. Without the
    // optional decimals the last place keeps its 0.
    bool ok = arguments.size() <= 9;
    for (int i = 0; i < arguments.size() && ok; ++i)
        values[i] = arguments.at(i).toUInt(&ok, 0);
    const uint channelNumber = values[5];
    ok = ok && channelNumber >= 1 && channelNumber <= uint(SitePoint::AnalogueChannels) && values[6] <= HighestUnit
         && values[8] <= 9;
    // The first five values are cut down to bytes below. Without this test, panel 257 would
    // quietly become panel 1.
    for (int i = 0; i < 5 && ok; ++i)
        ok = values[i] <= 255;
    SitePanel *panel = ok ? m_controller.editSite().configuration.findPanel(quint8(values[0])) : nullptr;
    // The command line gives address before number, but the channel takes kind, number, address,
    // hence the swapped indexes. The channel serves only to work out the two address bytes.
    const SiteChannel address{quint8(values[1]), quint8(values[3]), quint8(values[2]), {}};
    // The bytes are made and looked up with the same layout, 1, which is needed for them to match.
    // The layout of the connection plays no part in this.
    SiteChannel *channel = panel ? panel->findChannel(address.bytes(1).first, address.bytes(1).second, 1) : nullptr;
    SitePoint *point = channel ? channel->findPoint(quint8(values[4])) : nullptr;
    // Covers bad numbers and points that the site does not have alike, since each failed step
    // above leaves a null pointer for the next.
    if (!point) {
        emit reported(usage);
        return;
    }
    // Channels count from 1 on the command line and from 0 in the array. The range check above
    // keeps the index within it.
    point->readings[channelNumber - 1] = SitePoint::Reading{quint8(values[6]), quint8(values[8]), values[7]};
    emit reported(QStringLiteral("reading %1 %2/%3/%4/%5 channel=%6 unit=%7 value=%8 decimals=%9")
                      .arg(values[0])
                      .arg(values[1])
                      .arg(values[2])
                      .arg(values[3])
                      .arg(values[4])
                      .arg(channelNumber)
                      .arg(values[6])
                      .arg(values[7])
                      .arg(values[8]));
}

// Walks the panel's channels in stored order and names each disabled point as
// kind/address/number/point, the order in which the point command takes them. A panel without any
// gives points=0 and no list.
void CommandResponder::listDisabled(const QStringList &arguments)
{
    bool ok = false;
    const int number = arguments.first().toInt(&ok, 0);
    // The range is tested before the cast, so that a number above 255 is not cut down to some
    // other panel's. A panel missing from the site ends in the same error.
    const SitePanel *panel =
        ok && number >= 0 && number <= 255 ? m_controller.site().configuration.findPanel(quint8(number)) : nullptr;
    if (!panel) {
        emit reported(QStringLiteral("error usage: disabled <panel of the site>"));
        return;
    }
    QStringList points;
    for (const SiteChannel &channel : panel->channels) {
        for (const SitePoint &point : channel.points) {
            if (point.disabled)
                points << QStringLiteral("%1/%2/%3/%4")
                              .arg(channel.kind)
                              .arg(channel.address)
                              .arg(channel.number)
                              .arg(point.point);
        }
    }
    emit reported(QStringLiteral("disabled panel=%1 points=%2%3")
                      .arg(number)
                      .arg(points.size())
                      .arg(points.isEmpty() ? QString() : QLatin1Char(' ') + points.join(QLatin1Char(' '))));
}

// Only sends the question. The answer arrives later as an ordinary packet and is reported by
// versionReply.
void CommandResponder::requestVersion()
{
    m_controller.sendRequest(VersionRequest.function, LkSpeakCodec::writePayload(VersionRequest, {}), false,
                             QStringLiteral("version"));
}

void CommandResponder::versionReply(const QVariantMap &fields, const LkMessage &)
{
    emit reported(QStringLiteral("version %1.%2.%3 development=%4 built=%5")
                      .arg(byteOf(fields, "major"))
                      .arg(byteOf(fields, "minor"))
                      .arg(byteOf(fields, "third"))
                      .arg(byteOf(fields, "development"))
                      .arg(QString::fromLatin1(fields.value(QStringLiteral("built")).toByteArray())));
}

// One line per change, in the order the packet gives them; a half change at
// the end is reported as such.
void CommandResponder::inputChange(const QVariantMap &fields, const LkMessage &)
{
    // The first change is decoded into fields of its own, and further ones follow as raw pairs of
    // group and input. The first one is therefore reported even if nothing follows.
    emit reported(inputChangeText(byteOf(fields, "group"), byteOf(fields, "input")));
    const QByteArray more = trailing(fields);
    // Needs both bytes of a pair to be there, so an odd last byte is not read here and is left for
    // the check after the loop.
    for (int at = 0; at + 1 < more.size(); at += 2)
        emit reported(inputChangeText(quint8(more.at(at)), quint8(more.at(at + 1))));
    if (more.size() % 2 != 0)
        emit reported(QStringLiteral("command-bad input-point-change odd trailing byte"));
}

// For packets that need no answer. The fields come out sorted by name, as the map keeps them, and
// not in the order of the packet.
void CommandResponder::reportOnly(const QVariantMap &fields, const LkMessage &message)
{
    QStringList parts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString();
    emit reported(QStringLiteral("command fc%1 node=%2 %3")
                      .arg(message.header.function)
                      .arg(message.header.destination)
                      .arg(parts.join(QLatin1Char(' '))));
}

void CommandResponder::restartPanel(const QVariantMap &fields, const LkMessage &message)
{
    // Reported before the restart, so the line with the command's fields comes ahead of whatever
    // the restart brings about.
    reportOnly(fields, message);
    m_controller.restart(RestartDelayMs);
}

// Gives the point's state as the engine's commands left it, without changing it. A panel, channel
// or point that is not found gives a point-unknown line with the numbers asked for.
QString CommandResponder::describePoint(quint8 panelNumber, quint8 kind, quint8 address, quint8 number, quint8 point)
{
    const QString name =
        QStringLiteral("%1 %2/%3/%4/%5").arg(panelNumber).arg(kind).arg(address).arg(number).arg(point);
    const SitePanel *panel = m_controller.site().configuration.findPanel(panelNumber);
    // Number comes before address here, unlike in the arguments. As in setReading, the address
    // bytes are made and looked up with layout 1.
    const SiteChannel site{kind, number, address, {}};
    const SiteChannel *channel = panel ? panel->findChannel(site.bytes(1).first, site.bytes(1).second, 1) : nullptr;
    const SitePoint *found = channel ? channel->findPoint(point) : nullptr;
    if (!found)
        return QStringLiteral("point-unknown %1").arg(name);
    return QStringLiteral("point %1 input-force=%2 output-force=%3 disabled=%4")
        .arg(name)
        .arg(found->inputForce)
        .arg(found->outputForce)
        .arg(found->disabled ? 1 : 0);
}

// The status word's bits the engine shows as messages and states.
void CommandResponder::indication(const QStringList &arguments)
{
    static const QHash<QString, quint16> bits{
        {QStringLiteral("day-mode"), 1u << 5},
        {QStringLiteral("sounders-silenced"), SiteStatus::SoundersSilencedBit},
        {QStringLiteral("sounders-off"), SiteStatus::SoundersOffBit},
        {QStringLiteral("key-safe-open"), 1u << 11},
        {QStringLiteral("key-safe-alarm"), 1u << 12},
        {QStringLiteral("power-saving"), 1u << 13},
        {QStringLiteral("protection-off"), 1u << 14},
        {QStringLiteral("signalling-off"), 1u << 15},
    };
    const auto bit = bits.constFind(arguments.at(0));
    const bool on = arguments.at(1) == QLatin1String("on");
    // An unknown name, an extra argument and a state other than on or off are all turned down
    // before the word is touched.
    if (bit == bits.constEnd() || arguments.size() != 2 || (!on && arguments.at(1) != QLatin1String("off"))) {
        emit reported(QStringLiteral("error usage: indication <name> on|off"));
        return;
    }
    // A reference into the live site, so the bits gather over several calls and the statuses sent
    // below already carry the new word.
    quint16 &word = m_controller.editSite().status.statusWord;
    // Sets or clears the one bit and leaves the others. The casts bring the result back to 16
    // bits, since the operators widen to int. From an empty word, "day-mode on" sets bit 5 and is
    // reported as word=0x0020.
    word = on ? quint16(word | *bit) : quint16(word & ~*bit);
    m_controller.sendHighPriorityStatuses();
    emit reported(QStringLiteral("indication %1 %2 word=0x%3")
                      .arg(arguments.at(0), arguments.at(1))
                      .arg(word, 4, 16, QLatin1Char('0')));
}

void CommandResponder::serviceToolStatus(const QStringList &arguments)
{
    bool linkOk = false;
    bool toolOk = false;
    // Reads the second and fourth argument before the count is checked, which relies on the 4
    // given at registration. The check below then turns down extra ones and wrong keywords.
    const uint link = arguments.at(1).toUInt(&linkOk, 0);
    const uint tool = arguments.at(3).toUInt(&toolOk, 0);
    if (arguments.size() != 4 || arguments.at(0) != QLatin1String("link") || arguments.at(2) != QLatin1String("tool")
        || !linkOk || !toolOk || link > 255 || tool > 255) {
        emit reported(QStringLiteral("error usage: servicetool link <status 0-255> tool <status 0-255>"));
        return;
    }
    // Both values are kept in the configuration and the page is built from it, so a page made
    // later from the same configuration shows them too.
    SiteConfiguration &site = m_controller.editSite().configuration;
    site.serviceToolLink = quint8(link);
    site.serviceToolStatus = quint8(tool);
    m_controller.sendPage(ServicePages::serviceTool(site));
    emit reported(QStringLiteral("servicetool link=%1 tool=%2").arg(link).arg(tool));
}

// The engine's service tool page opened (0) and closed (1), and its
// requests (2): initialise, status report, self test, RSM report.
void CommandResponder::serviceToolCommand(const QVariantMap &fields, const LkMessage &)
{
    const QByteArray rest = trailing(fields);
    // An empty payload becomes -1, which matches no action and so ends in the command-bad report.
    // The cast to quint8 keeps bytes from 0x80 up from turning negative.
    const int action = rest.isEmpty() ? -1 : quint8(rest.at(0));
    // Opening, closing and requests are only reported. In particular a request does not change the
    // link and tool status, which the servicetool command sets.
    if (action == 0 || action == 1) {
        emit reported(QStringLiteral("servicetool page %1")
                          .arg(action == 0 ? QStringLiteral("opened") : QStringLiteral("closed")));
    } else if (action == 2 && rest.size() >= 2) {
        emit reported(QStringLiteral("servicetool command %1").arg(quint8(rest.at(1))));
    } else {
        emit reported(QStringLiteral("command-bad servicetool %1").arg(QString::fromLatin1(rest.toHex())));
    }
}

void CommandResponder::keyDepot(const QStringList &arguments)
{
    static const QHash<QString, QString> indications{{QStringLiteral("door"), QStringLiteral("key-safe-open")},
                                                     {QStringLiteral("alarm"), QStringLiteral("key-safe-alarm")}};
    const auto named = indications.constFind(arguments.at(0));
    // The count has to be checked here: the list handed on below always has two entries, so
    // indication() could not notice an extra argument.
    if (named == indications.constEnd() || arguments.size() != 2) {
        emit reported(QStringLiteral("error usage: keydepot door|alarm on|off"));
        return;
    }
    // The state word is passed on unchecked. If it is neither on nor off, indication() turns it
    // down and the error shows that command's usage.
    indication({*named, arguments.at(1)});
}

// A command that sets how many of the next disable and enable answers it
// shapes; each answer it shapes counts one down.
void CommandResponder::addCountdownCommand(CommandInterpreter &interpreter, const QString &name, const QString &usage,
                                           const QString &description, int &countdown)
{
    // The name and usage are captured by value, because the handler runs long after this call has
    // returned. The countdown is captured by reference, so it must refer to something that lasts,
    // as the members passed by registerCommands do.
    interpreter.addCommand(name, usage, description, 1, [this, name, usage, &countdown](const QStringList &arguments) {
        bool ok = false;
        const int count = arguments.first().toInt(&ok, 0);
        if (ok && count >= 0) {
            // Replaces what was left of an earlier countdown and does not add to it, so 0 calls
            // off the rest.
            countdown = count;
            emit reported(QStringLiteral("%1 next=%2").arg(name).arg(count));
        } else {
            emit reported(QStringLiteral("error usage: %1 %2").arg(name, usage));
        }
    });
}
