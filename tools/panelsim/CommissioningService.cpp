/*
 * Answers the engine's maintenance requests by changing the panel they name in the controller's
 * site. A received packet passes from onReceived through panelOf to one handler, which edits the
 * panel, reports a line and sends the page showing the new state; the loop, poll and
 * connected-services paths also involve a reply. Console commands set what later replies say or
 * hold back the pages of mode switches. Poll answers come from a timer, which repeats them from
 * the stored requests until the polls end.
 */
#include "CommissioningService.h"

#include "CommandInterpreter.h"
#include "Controller.h"
#include "ServicePages.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace {

const PacketKind LoopReply{
    "loop shutdown or restart reply",
    180,
    0,
    {{"status", FieldType::U8}, {"restart", FieldType::U8}, {"loop", FieldType::U8}, {"spare", FieldType::U8}}};
const PacketKind ServicesReply{"connected services response",
                               233,
                               29,
                               {{"sub", FieldType::U8},
                                {"configuration", FieldType::U8},
                                {"state1", FieldType::U8},
                                {"value11", FieldType::U16},
                                {"value12", FieldType::U16},
                                {"state2", FieldType::U8},
                                {"value21", FieldType::U16},
                                {"value22", FieldType::U16}}};

struct ModeBit
{
    const char *kind;
    int bit;
    // Stored the other way round: a set bit is the mode off.
    bool inverted;
};

// The kinds here are also the list by which onReceived recognises a mode switch, so a new row is
// enough to handle another one. The bits index a 16-bit flag word and must stay below 16.
constexpr std::array<ModeBit, 8> ModeBits{{
    {"pm-fast-logic", 0, true},
    {"pm-rate-of-rise", 1, false},
    {"fast-fault-mode", 2, false},
    {"pm-power-up-warning", 3, true},
    {"pm-noisy-device", 6, true},
    {"pm-sounder-test", 8, false},
    {"pm-inhibit-no-responses", 9, false},
    {"pm-poll-address-255", 11, false},
}};

// Set by requests 2 to 5 in connectedServices, also by those that end a service; this bit is not
// one of ModeBits.
constexpr int ConnectedServiceBit = 13;
constexpr quint16 IsolationSeconds = 3600;
constexpr quint16 LongestIsolation = 7200;
constexpr quint8 AllLoops = 255;
constexpr quint16 Unlimited = 0xFFFF;

// Non-LED output options.
enum : quint8 { IsolateAll = 0, DeIsolateAll = 1, DeIsolateNonActive = 2, ExtendTimeout = 3 };

// A missing field reads as 0, as an invalid QVariant converts to 0, and a value above 255 keeps
// its low eight bits. A request whose payload could not be read therefore acts as if its fields
// were 0.
quint8 byteOf(const QVariantMap &fields, const char *name)
{
    return quint8(fields.value(QLatin1String(name)).toUInt());
}

// Loop 3 gives 8. From 32 upwards the shift would be undefined for a 32-bit number, so the result
// is 0, and setting or clearing it leaves a mask as it was.
quint32 loopBit(quint8 loop)
{
    return loop < 32 ? (1u << loop) : 0;
}

} // namespace

CommissioningService::CommissioningService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_pollTimer(new QTimer(this))
{
    m_pollTimer->setInterval(PollAnswerMs);
    // The timer is only set up here; poll starts it with the first poll and stops it after the
    // last.
    connect(m_pollTimer, &QTimer::timeout, this, &CommissioningService::answerPolls);
    connect(&m_controller, &Controller::received, this, &CommissioningService::onReceived);
}

// The handlers capture this object, so it must live as long as the interpreter can run them. Each
// handler reads the first argument unchecked and relies on a list that is not empty.
void CommissioningService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(QStringLiteral("loopreply"), QStringLiteral("<status>"),
                           QStringLiteral("the status of the next loop shutdown or restart reply (0 done, 1-4 "
                                          "failures, 5 busy); a status other than 0 changes no loop"),
                           1, [this](const QStringList &arguments) {
                               bool number = false;
                               const uint status = arguments.first().toUInt(&number);
                               // Text such as "-1" or "abc" fails the conversion, and 256 would
                               // not fit the one-byte status field.
                               if (!number || status > 255) {
                                   emit reported(QStringLiteral("error usage: loopreply <status 0-255>"));
                                   return;
                               }
                               // Held as an int so that -1 can mean nothing is forced. A forced 0
                               // differs from that: it reports success even for a loop the panel
                               // does not have.
                               m_nextLoopStatus = int(status);
                               emit reported(QStringLiteral("commissioning loopreply status=%1").arg(status));
                           });
    interpreter.addCommand(QStringLiteral("modehold"), QStringLiteral("on|off"),
                           QStringLiteral("keep back the commissioning page of a mode switch (on) or send the pages "
                                          "kept back (off)"),
                           1, [this](const QStringList &arguments) {
                               const QString &choice = arguments.first();
                               if (choice != QLatin1String("on") && choice != QLatin1String("off")) {
                                   emit reported(QStringLiteral("error usage: modehold on|off"));
                                   return;
                               }
                               holdModes(choice == QLatin1String("on"));
                           });
    interpreter.addCommand(QStringLiteral("pollstatus"), QStringLiteral("<status>"),
                           QStringLiteral("the status of the answers to a single-device poll (0 answered, 1 no "
                                          "answer, 2 busy, 3 not supported, 4 loop, 5 point not configured)"),
                           1, [this](const QStringList &arguments) {
                               bool number = false;
                               const uint status = arguments.first().toUInt(&number);
                               if (!number || status > 255) {
                                   emit reported(QStringLiteral("error usage: pollstatus <status 0-255>"));
                                   return;
                               }
                               // Stays in force until set again, unlike the loop status, and the
                               // next timer tick uses it for the running polls of each panel.
                               m_pollStatus = quint8(status);
                               emit reported(QStringLiteral("commissioning pollstatus status=%1").arg(status));
                           });
}

// Looks in the read-only site first, because editSite drops the cached site pages and a message
// for an unknown panel should not cost a rebuild. The pointer leads into the site's own panel
// list, so it must not be kept once that list can change.
SitePanel *CommissioningService::panelOf(const LkMessage &message)
{
    const quint8 number = quint8(message.header.destination);
    for (const SitePanel &panel : m_controller.site().configuration.panels) {
        if (panel.number == number) {
            for (SitePanel &edited : m_controller.editSite().configuration.panels) {
                if (edited.number == number)
                    return &edited;
            }
        }
    }
    return nullptr;
}

void CommissioningService::sendCommissioningPage(const SitePanel &panel)
{
    m_controller.sendPage(ServicePages::commissioning(panel));
}

// Controller emits received for every packet of a known kind, so foreign kinds are dropped before
// the panel lookup, which would drop cached pages or report a missing panel. The last branch takes
// whatever is left, now the two poll kinds; a kind added to the filter needs its own branch, or it
// ends up in poll.
void CommissioningService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    const bool isMode = std::any_of(ModeBits.cbegin(), ModeBits.cend(),
                                    [&kind](const ModeBit &mode) { return kind == QLatin1String(mode.kind); });
    const bool handled = isMode || kind == QLatin1String("pm-disable-non-led-outputs")
                         || kind == QLatin1String("loop-shutdown-restart") || kind == QLatin1String("pm-poll-start")
                         || kind == QLatin1String("pm-poll-stop") || kind == QLatin1String("pm-ir-mode")
                         || kind == QLatin1String("connected-services-request");
    if (!handled)
        return;
    SitePanel *panel = panelOf(message);
    // Reports the destination as received, though the lookup used only its low eight bits, and
    // sends no reply.
    if (!panel) {
        emit reported(
            QStringLiteral("commissioning %1 of no such panel: %2").arg(kind).arg(message.header.destination));
        return;
    }
    // The fast fault request carries its value in a field called "mode", the other mode switches
    // in "value".
    if (isMode)
        switchMode(*panel, kind, byteOf(fields, kind == QLatin1String("fast-fault-mode") ? "mode" : "value"));
    else if (kind == QLatin1String("pm-disable-non-led-outputs"))
        isolateOutputs(*panel, byteOf(fields, "value"));
    else if (kind == QLatin1String("loop-shutdown-restart"))
        loopShutdownRestart(*panel, fields, message);
    else if (kind == QLatin1String("pm-ir-mode"))
        irLinkMode(*panel, fields);
    else if (kind == QLatin1String("connected-services-request"))
        connectedServices(*panel, fields, message);
    else
        poll(*panel, kind, fields, message);
}

// A request carries the mode's present state: 1 switches it off, 0 on.
void CommissioningService::switchMode(SitePanel &panel, const QString &kind, quint8 value)
{
    for (const ModeBit &mode : ModeBits) {
        if (kind != QLatin1String(mode.kind))
            continue;
        // Any value other than 0 counts as on at present and so switches the mode off.
        const bool on = value == 0;
        const quint16 bit = quint16(1u << mode.bit);
        // The bit is set when the wanted state and the inversion differ. For pm-fast-logic, an
        // inverted mode, value 1 gives on = false and sets bit 0; for pm-rate-of-rise the same
        // value clears bit 1.
        if (on != mode.inverted)
            panel.commissioningFlags |= bit;
        else
            panel.commissioningFlags &= quint16(~bit);
        emit reported(QStringLiteral("commissioning mode %1 panel=%2 %3")
                          .arg(kind, QString::number(panel.number), on ? QStringLiteral("on") : QStringLiteral("off")));
        // The flags have already changed, and only the page waits. The set holds a panel once, so
        // several switches while holding lead to a single page with the final flags.
        if (m_holdModes)
            m_heldPanels.insert(panel.number);
        else
            sendCommissioningPage(panel);
        return;
    }
}

// The count is reported before anything is sent, so "off" tells how many pages are about to go. A
// repeated "on" keeps the panels gathered so far.
void CommissioningService::holdModes(bool hold)
{
    m_holdModes = hold;
    emit reported(QStringLiteral("commissioning modehold %1 held=%2")
                      .arg(hold ? QStringLiteral("on") : QStringLiteral("off"))
                      .arg(m_heldPanels.size()));
    if (hold)
        return;
    // Goes by the site's panel order, not the order of the switches, and builds each page from the
    // flags as they stand now.
    for (const SitePanel &panel : m_controller.site().configuration.panels) {
        if (m_heldPanels.contains(panel.number))
            sendCommissioningPage(panel);
    }
    m_heldPanels.clear();
}

void CommissioningService::isolateOutputs(SitePanel &panel, quint8 option)
{
    switch (option) {
    case IsolateAll:
        panel.outputsReEnableTime = IsolationSeconds;
        break;
    case ExtendTimeout:
        // Extends only an isolation that is running; 0 stays 0. From 3600 the time becomes 7200,
        // and from 5000 it would be 8600 and is cut to 7200.
        if (panel.outputsReEnableTime > 0)
            panel.outputsReEnableTime =
                quint16(std::min<int>(panel.outputsReEnableTime + IsolationSeconds, LongestIsolation));
        break;
    case DeIsolateAll:
    case DeIsolateNonActive:
        panel.outputsReEnableTime = 0;
        break;
    // An unknown option leaves the time alone, but the report and the page still go out.
    default:
        break;
    }
    emit reported(QStringLiteral("commissioning outputs panel=%1 option=%2 seconds=%3")
                      .arg(panel.number)
                      .arg(option)
                      .arg(panel.outputsReEnableTime));
    sendCommissioningPage(panel);
}

void CommissioningService::loopShutdownRestart(SitePanel &panel, const QVariantMap &fields, const LkMessage &message)
{
    const bool restart = byteOf(fields, "restart") != 0;
    const quint8 loop = byteOf(fields, "loop");
    const bool known = panel.loops().contains(loop);
    // A forced status wins over the real check, which gives 0 for a loop of the panel and 3 for
    // another number.
    int status = m_nextLoopStatus >= 0 ? m_nextLoopStatus : (known ? 0 : 3);
    // Cleared at once, so the forced status serves exactly one request.
    m_nextLoopStatus = -1;
    emit reported(QStringLiteral("loop-%1 panel=%2 loop=%3 status=%4")
                      .arg(restart ? QStringLiteral("restart") : QStringLiteral("shutdown"))
                      .arg(panel.number)
                      .arg(loop)
                      .arg(status));
    // The reply goes out whatever the status, and before the page that shows the new loop bits.
    m_controller.sendReply(
        message.header, LoopReply.function,
        LkSpeakCodec::writePayload(LoopReply, {{"status", status}, {"restart", restart ? 1 : 0}, {"loop", loop}}));
    // A refused request must leave the loop bits alone, as the reply has just told the engine that
    // nothing was done.
    if (status != 0)
        return;
    if (restart)
        panel.shutDownLoops &= ~loopBit(loop);
    else
        panel.shutDownLoops |= loopBit(loop);
    sendCommissioningPage(panel);
}

void CommissioningService::poll(SitePanel &panel, const QString &kind, const QVariantMap &fields,
                                const LkMessage &message)
{
    const quint8 loop = byteOf(fields, "loop");
    auto sameLoop = [loop](const QPair<quint8, quint8> &entry) { return entry.first == loop; };
    // A loop has at most one poll. Removing its entry for a start as well makes the new point
    // replace the old: starts for loop 2 point 5 and then loop 2 point 9 leave only point 9.
    panel.polls.erase(std::remove_if(panel.polls.begin(), panel.polls.end(), sameLoop), panel.polls.end());
    if (kind == QLatin1String("pm-poll-start")) {
        panel.polls.append({loop, byteOf(fields, "point")});
        // One request is kept for a panel, so a later start replaces it and the repeated answers
        // go to the newer one.
        m_pollRequests.insert(panel.number, message);
        // Starting a running timer begins its interval anew, so the next answers for all panels
        // come a full second after the latest start.
        m_pollTimer->start();
    } else if (panel.polls.isEmpty()) {
        // The stored request goes with the panel's last poll, and the timer stops when no panel
        // has a request left.
        m_pollRequests.remove(panel.number);
        if (m_pollRequests.isEmpty())
            m_pollTimer->stop();
    }
    emit reported(QStringLiteral("commissioning polls panel=%1 count=%2").arg(panel.number).arg(panel.polls.size()));
    sendCommissioningPage(panel);
}

void CommissioningService::answerPolls()
{
    for (auto request = m_pollRequests.cbegin(); request != m_pollRequests.cend(); ++request) {
        // The loop is the second payload byte; a shorter payload answers for loop 0.
        const quint8 loop = quint8(request.value().payload.size() > 1 ? request.value().payload.at(1) : 0);
        // The stored header is reused each time, so every answer carries the sequence number of
        // the start request.
        m_controller.sendReply(
            request.value().header, 183,
            LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral("pm-poll-start-reply")),
                                       {{"status", m_pollStatus}, {"loop", loop}}));
    }
}

// Mode 0 puts the loop (255 every loop) into the IR service mode, 1 takes
// every loop out of it.
void CommissioningService::irLinkMode(SitePanel &panel, const QVariantMap &fields)
{
    const quint8 mode = byteOf(fields, "mode");
    const quint8 loop = byteOf(fields, "loop");
    if (mode == 0) {
        panel.irMode = 0;
        // Loop 255 has to be spelt out loop by loop, since loopBit gives 0 for it. A panel with
        // loops 1 and 2 gets binary 110 added to its mask; loops already in the mode stay in it.
        if (loop == AllLoops) {
            for (const quint8 each : panel.loops())
                panel.irLoops |= loopBit(each);
        } else {
            panel.irLoops |= loopBit(loop);
        }
    } else {
        panel.irMode = 1;
        panel.irLoops = 0;
    }
    // Goes up with every request, even one that changes neither mode nor loops, and before the
    // page is built from the panel.
    ++panel.irCounter;
    // The mask is printed in binary: loops 1 and 3 read as 1010.
    emit reported(QStringLiteral("commissioning ir panel=%1 mode=%2 loops=%3")
                      .arg(panel.number)
                      .arg(panel.irMode)
                      .arg(panel.irLoops, 0, 2));
    m_controller.sendPage(ServicePages::irMode(panel));
}

// Requests 2 and 3 grant access and control for good, 4 and 5 end them; 1
// only asks.
void CommissioningService::connectedServices(SitePanel &panel, const QVariantMap &fields, const LkMessage &message)
{
    const quint8 request = byteOf(fields, "request");
    // Access and control are independent: request 2 sets access and 4 clears it, while 3 and 5 do
    // the same for control.
    if (request == 2 || request == 4)
        panel.serviceAccess = request == 2 ? 1 : 0;
    if (request == 3 || request == 5)
        panel.serviceControl = request == 3 ? 1 : 0;
    // Request 1 changes nothing and so sends no page, but it still gets the report and the reply
    // below.
    if (request >= 2 && request <= 5) {
        panel.commissioningFlags |= quint16(1u << ConnectedServiceBit);
        sendCommissioningPage(panel);
    }
    emit reported(QStringLiteral("connected-services panel=%1 request=%2 access=%3 control=%4")
                      .arg(panel.number)
                      .arg(request)
                      .arg(panel.serviceAccess)
                      .arg(panel.serviceControl));
    // Built after the change, so it tells the new state: access granted gives state1 = 1 and
    // value11 = 65535, access ended gives 0 for both. The fields value12 and value22 are given no
    // value.
    m_controller.sendReply(
        message.header, ServicesReply.function,
        LkSpeakCodec::writePayload(ServicesReply, {{"configuration", 1},
                                                   {"state1", panel.serviceAccess},
                                                   {"value11", panel.serviceAccess ? Unlimited : 0},
                                                   {"state2", panel.serviceControl},
                                                   {"value21", panel.serviceControl ? Unlimited : 0}}));
}
