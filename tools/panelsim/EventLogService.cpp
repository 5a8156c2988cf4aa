/*
 * Keeps the controller's event log and plays its event-log protocol with the engine. Commands
 * build events that record() stamps, numbers, appends to m_log and, while connected, sends live.
 * Entries of m_log are not removed or moved, so standing events (m_active), awaited deliveries and
 * the historic transfer all refer to them by index. With acknowledgements on, each delivery waits
 * in a live or a historic list until onDataAck() takes it off. History needs a registration and
 * its acknowledgement first; bytes written and acknowledgements received then drive
 * sendHistoricWhileRoom() until the transfer is complete.
 */
#include "EventLogService.h"

#include "CommandInterpreter.h"
#include "ConfigurationPages.h"
#include "Controller.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr int DataFunction = 139;
constexpr int AckFunction = 146;
constexpr int LogManagerFunction = 246;
constexpr quint8 LoopKind = 12;
// The network channels of a panel: channel kind 15, number 1, address 0 for
// the panel network and 5 for Ethernet.
constexpr quint8 NetworkKind = 15;
// The panel's own channel (kind 0, address 0): where its events that are no
// point's, as its fire reset, stand.
constexpr quint8 PanelKind = 0;
constexpr quint8 NetworkNumber = 1;
constexpr quint8 PanelNetworkAddress = 0;
constexpr quint8 EthernetAddress = 5;
// The status byte: bit 0 a restoral, bits 1 and 2 the event's active
// status, 2 while the event stands (what the engine's lists of standing
// fires, faults and node faults look for).
constexpr quint8 ActiveStatus = 0x04;
constexpr quint8 RestoralStatus = 0x01;
// A reset's whole category, and the low half of a restoral's, whose high half holds the category
// of the event it ends (see restoralOf()).
constexpr quint8 NoCategory = 15;
constexpr quint8 Accepted = 1;
constexpr quint8 NotAccepted = 3;
// Inclusive, hence the 1 taken off: the zones 1 to ZoneLeds have an LED, higher ones have none.
constexpr int LastZoneLed = Controller::FirstZoneLed + Controller::ZoneLeds - 1;
// The real output of a zone's LED, zone 1 at the first.
constexpr int zoneLed(int zone)
{
    return Controller::FirstZoneLed + zone - 1;
}
// One burst at most runs through every sequence number once.
constexpr int MaxRaised = 65535;

// Acknowledgement types, both ways.
enum AckType : quint8 {
    RegistrationAccepted = 0,
    RegistrationAck = 1,
    DeRegistrationConfirmed = 2,
    DataAck = 3,
    TransferComplete = 12,
    ReSyncRequest = 14,
    AcknowledgeEvents = 15,
    AcceptedEventsAck = 16,
};
constexpr quint8 LiveStatus = 1;
constexpr quint8 HistoricStatus = 0;
constexpr quint8 AcceptedEventsStatus = 3;

// What a console word turns into: the codes an event of the kind carries. A null count marks a
// kind that cannot be raised on a point, which pointCommand() and raiseOnPoint() both test.
struct KindLook
{
    const char *name;
    EventLogService::Kind kind;
    quint16 eventCode;
    quint8 category;
    quint8 priority;
    // The status count an event of the kind on a point adds to.
    const char *count;
};

// The categories must differ from one another: isFire() and isDisablement() recognise a logged
// event by its category, and node faults are matched by it. The restoral's zeros reach no event,
// because a restoral is made from the event it ends.
constexpr KindLook Kinds[] = {
    {"fire", EventLogService::Kind::Fire, 1, 8, 1, "fireAlrms"},
    {"fault", EventLogService::Kind::Fault, 2, 4, 3, "faults"},
    // An alarm warning: counted apart from the faults, listed by the home
    // screen's warnings counter.
    {"warning", EventLogService::Kind::Warning, 5, 6, 4, "alarmWrngs"},
    {"disablement", EventLogService::Kind::Disablement, 3, 3, 5, "disablements"},
    {"restoral", EventLogService::Kind::Restoral, 0, 0, 0, nullptr},
};

// Most callers use the result unchecked, so a Kind added to the enum needs a row in Kinds before
// it is raised.
const KindLook *lookOf(EventLogService::Kind kind)
{
    for (const KindLook &look : Kinds) {
        if (look.kind == kind)
            return &look;
    }
    return nullptr;
}

// Base 0, so "0x1F" is 31 and "010" is 8. Unlike a plain check it overwrites value on failure too;
// callers that preset a default must give up when it returns false.
bool parseByte(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 0);
    return ok && value >= 0 && value <= 255;
}

// The registration the engine must send: 1, then 2, 0, 0, 3, then its filter
// block and a final 0.
const QByteArray RegistrationFilter = QByteArray::fromHex("010100000000ffff0000000003ffffff00000000");

// Dereferenced without a check, so the name has to be one the codec knows.
const PacketKind &kindNamed(const char *name)
{
    return *LkSpeakCodec::kindNamed(QLatin1String(name));
}

} // namespace

EventLogService::EventLogService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    // Latencies and batch times are differences between two readings, so the moment it starts does
    // not matter, but it must be running before the first event is sent.
    m_clock.start();
    connect(&m_controller, &Controller::received, this, &EventLogService::onReceived);
    // Whenever the link has got rid of bytes there may be room for more history; this keeps a
    // transfer going when no acknowledgements are asked for.
    connect(&m_controller, &Controller::bytesWritten, this, &EventLogService::sendHistoricWhileRoom);
    // The engine's historic client goes with the connection; a new one
    // registers again. An engine acknowledges only what reached it on its
    // connection: nothing sent before is awaited any more.
    connect(&m_controller, &Controller::disconnected, this, [this] {
        // m_acknowledging is left as it is on purpose: the handler for the next connection reads
        // it to know whether to ask again.
        m_transferring = false;
        m_historicUnacknowledged.clear();
        m_liveUnacknowledged.clear();
        m_historicHoldAt.reset();
        m_idleClients.clear();
    });
    // An engine acknowledges events only once told to, and the engine of
    // a new connection may be a new one, started since: the controller
    // that awaits acknowledgements says so again before anything else.
    connect(&m_controller, &Controller::connected, this, [this] {
        if (!m_acknowledging)
            return;
        sendAck(0, 0, 0, AcknowledgeEvents);
        emit reported(QStringLiteral("eventlog acks asked again on the new connection"));
    });
}

void EventLogService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(
        QStringLiteral("eventlog"),
        QStringLiteral(
            "raise <fire|fault|warning|disablement|restoral> [count 1-65535] [panel 0-255] | acks | resend [latest] | "
            "accept <seqNo> | status | fires [panel] | hold <events> | release"),
        QStringLiteral("the controller's event log: raise events (sent live while connected), ask "
                       "for acknowledgements, send again what is unacknowledged (or the latest events logged), "
                       "accept, show what it holds, the fires "
                       "logged since a panel's last fire reset (this panel's unless given), stop the "
                       "historic transfer under way or the next once it has sent that many events, "
                       "and let it go on"),
        1, [this](const QStringList &arguments) { command(arguments); });
    // pointCommand() reads four arguments before it checks how many there are, so the 4 given here
    // has to stay in step with it.
    interpreter.addCommand(QStringLiteral("pointevent"),
                           QStringLiteral("fire|fault|warning|disablement <panel> <loop> <point> [zone <0-255>]"),
                           QStringLiteral("an event on a configured point: the live event with its address and zone "
                                          "(or the zone given, 254 for none) and the panel's count; a fire also "
                                          "sends the high-priority statuses and lights the general fire LED, the "
                                          "zone's LED and the buzzer"),
                           4, [this](const QStringList &arguments) { pointCommand(arguments); });
    interpreter.addCommand(QStringLiteral("nodefault"), QStringLiteral("<panel> panel|ethernet <node> [off]"),
                           QStringLiteral("a node of the panel's network, or of its Ethernet (see ethernet), does "
                                          "not answer: a fault on the network channel (kind 15, number 1, address 0 "
                                          "or 5) with the node as the point, and the panel's fault count; off "
                                          "restores it"),
                           3, [this](const QStringList &arguments) { nodeFaultCommand(arguments); });
    interpreter.addCommand(
        QStringLiteral("reset"), QStringLiteral("[panel]"),
        QStringLiteral("the panel's fire reset: the reset event with its reset code; the "
                       "panel's fires, counts and fire outputs cleared, other panels' fires "
                       "kept; after this panel's reset the sounders' silence ends and the fires and faults "
                       "still standing are sent again, with their own time and acceptance (disablements "
                       "stand in the disabled-point maps and counts, logged once)"),
        0, [this](const QStringList &arguments) {
            // The default is this controller's own panel; parseByte() replaces it when an argument
            // is given.
            int panel = m_controller.site().panelNode;
            if (!arguments.isEmpty() && !parseByte(arguments.first(), panel)) {
                emit reported(QStringLiteral("error usage: reset [panel 0-255]"));
                return;
            }
            if (!resetPanel(quint8(panel)))
                emit reported(QStringLiteral("error no such panel: %1").arg(panel));
        });
}

void EventLogService::pointCommand(const QStringList &arguments)
{
    const KindLook *look = nullptr;
    for (const KindLook &candidate : Kinds) {
        // Testing count keeps "restoral" out, so it ends in the usage error like an unknown word.
        if (candidate.count && arguments.at(0) == QLatin1String(candidate.name))
            look = &candidate;
    }
    int panel = 0;
    int loop = 0;
    int point = 0;
    int zone = 0;
    // The zone form has exactly six arguments. "zone" without a number makes five, which the size
    // test below refuses.
    const bool zoneGiven = arguments.size() == 6 && arguments.at(4) == QLatin1String("zone");
    if (!look || !parseByte(arguments.at(1), panel) || !parseByte(arguments.at(2), loop)
        || !parseByte(arguments.at(3), point) || (arguments.size() != 4 && !zoneGiven)
        || (zoneGiven && !parseByte(arguments.at(5), zone))) {
        emit reported(QStringLiteral(
            "error usage: pointevent fire|fault|warning|disablement <panel> <loop> <point> [zone <0-255>]"));
        return;
    }
    // An empty optional means the point's own zone; a given zone of 0 is a different thing and is
    // put in the event as 0.
    if (!raiseOnPoint(look->kind, quint8(panel), quint8(loop), quint8(point),
                      zoneGiven ? std::optional<quint8>(quint8(zone)) : std::nullopt))
        emit reported(QStringLiteral("error no point %1 on loop %2 of panel %3")
                          .arg(arguments.at(3), arguments.at(2), arguments.at(1)));
}

void EventLogService::nodeFaultCommand(const QStringList &arguments)
{
    int panel = 0;
    int node = 0;
    const QString &network = arguments.at(1);
    const bool panelNetwork = network == QLatin1String("panel");
    const bool restore = arguments.size() > 3 && arguments.at(3) == QLatin1String("off");
    if (!parseByte(arguments.at(0), panel) || (!panelNetwork && network != QLatin1String("ethernet"))
        || !parseByte(arguments.at(2), node) || (arguments.size() > 3 && !restore)) {
        emit reported(QStringLiteral("error usage: nodefault <panel> panel|ethernet <node> [off]"));
        return;
    }
    if (!raiseNodeFault(quint8(panel), panelNetwork ? PanelNetworkAddress : EthernetAddress, quint8(node), restore))
        emit reported(QStringLiteral("error no such panel, or no fault of node %1: %2").arg(node).arg(panel));
}

// A verb whose argument is missing or out of range does not return from its branch but falls
// through to the usage line at the end, as "resend 0" and "hold -1" do. A new verb should return
// once it has been handled.
void EventLogService::command(const QStringList &arguments)
{
    const QString &verb = arguments.first();
    if (verb == QLatin1String("raise")) {
        raiseCommand(arguments.mid(1));
        return;
    } else if (verb == QLatin1String("acks")) {
        enableAcknowledgements();
        return;
    } else if (verb == QLatin1String("resend") && arguments.size() == 1) {
        resendUnacknowledged();
        return;
    } else if (verb == QLatin1String("resend") && arguments.size() == 2) {
        bool ok = false;
        const int events = arguments.at(1).toInt(&ok);
        if (ok && events > 0) {
            resendLatest(events);
            return;
        }
    } else if (verb == QLatin1String("accept") && arguments.size() >= 2) {
        if (!acceptRemotely(quint16(arguments.at(1).toUInt())))
            emit reported(QStringLiteral("error no event %1").arg(arguments.at(1)));
        return;
    } else if (verb == QLatin1String("status")) {
        emit reported(status());
        return;
    } else if (verb == QLatin1String("fires")) {
        firesCommand(arguments.mid(1));
        return;
    } else if (verb == QLatin1String("hold") && arguments.size() == 2) {
        bool ok = false;
        const int events = arguments.at(1).toInt(&ok);
        if (ok && events >= 0) {
            holdHistoricAfter(events);
            return;
        }
    } else if (verb == QLatin1String("release") && arguments.size() == 1) {
        releaseHistoric();
        return;
    }
    emit reported(QStringLiteral("error usage: eventlog %1").arg(arguments.join(QLatin1Char(' '))));
}

void EventLogService::firesCommand(const QStringList &arguments)
{
    int panel = m_controller.site().panelNode;
    if (arguments.size() > 1 || (!arguments.isEmpty() && !parseByte(arguments.first(), panel))) {
        emit reported(QStringLiteral("error usage: eventlog fires [panel 0-255]"));
        return;
    }
    const QString fires = firesSinceReset(quint8(panel));
    // An empty text is how firesSinceReset() says that it does not know the panel; a known panel
    // without fires still gives a line with count=0.
    emit reported(fires.isEmpty() ? QStringLiteral("error no such panel: %1").arg(panel) : fires);
}

void EventLogService::raiseCommand(const QStringList &arguments)
{
    const KindLook *look = nullptr;
    for (const KindLook &candidate : Kinds) {
        if (!arguments.isEmpty() && arguments.first() == QLatin1String(candidate.name))
            look = &candidate;
    }
    bool countOk = true;
    // The arguments go by position, so naming a panel takes a count before it: "raise fire 1 7"
    // raises one fire on panel 7.
    const int count = arguments.size() > 1 ? arguments.at(1).toInt(&countOk) : 1;
    int panel = m_controller.site().panelNode;
    const bool panelOk = arguments.size() <= 2 || parseByte(arguments.at(2), panel);
    if (!look || arguments.size() > 3 || !countOk || count < 1 || count > MaxRaised || !panelOk) {
        emit reported(
            QStringLiteral("error usage: eventlog raise <fire|fault|warning|disablement|restoral> [count 1-%1] "
                           "[panel 0-255]")
                .arg(MaxRaised));
        return;
    }
    if (!raise(look->kind, count, quint8(panel)))
        emit reported(QStringLiteral("error no points on panel %1").arg(panel));
}

// Gives copies, each paired with its loop's address, in configuration order. Changing one leaves
// the site as it was; disablePoint() goes through editSite() for that.
QVector<QPair<quint8, SitePoint>> EventLogService::panelPoints(quint8 panel) const
{
    QVector<QPair<quint8, SitePoint>> points;
    for (const SitePanel &site : m_controller.site().configuration.panels) {
        if (site.number != panel)
            continue;
        for (const SiteChannel &channel : site.channels) {
            if (channel.kind != LoopKind)
                continue;
            for (const SitePoint &point : channel.points)
                points.append({channel.address, point});
        }
    }
    return points;
}

// Fills in where the event happened and nothing else. makeActive() adds what happened, and
// record() the time and number.
void EventLogService::setPoint(quint8 panel, const QPair<quint8, SitePoint> &point, Event &event) const
{
    event.node = panel;
    event.loop = point.first;
    event.point = point.second.point;
    event.logicalPoint = point.second.logicalNumber;
    event.zone = point.second.zone;
    event.deviceType = point.second.deviceType;
}

bool EventLogService::raise(Kind kind, int count, quint8 panel)
{
    // Listed once for the whole run: a panel has thousands of points, and a
    // burst thousands of events.
    const QVector<QPair<quint8, SitePoint>> points =
        kind == Kind::Restoral ? QVector<QPair<quint8, SitePoint>>() : panelPoints(panel);
    for (int i = 0; i < count; ++i) {
        Event event;
        if (kind == Kind::Restoral) {
            // Restorals end standing events from the newest back. With two standing and five asked
            // for, two are logged and the call then returns true without the "raised" line.
            if (m_active.isEmpty())
                return true;
            event = restoralOf(m_log.at(m_active.takeLast()));
        } else {
            if (points.isEmpty())
                return false;
            // m_nextPoint runs on from one call to the next, so separate bursts spread over the
            // panel instead of starting at its first point each time. With three points and
            // m_nextPoint at 5, the third point is next, then the first.
            setPoint(panel, points.at(m_nextPoint++ % points.size()), event);
            makeActive(event, kind);
            // Taken before record() appends, when the log's size is still the index the event is
            // about to get. After record() it would be one too high.
            m_active.append(m_log.size());
        }
        record(event);
    }
    // The subtraction is done in int, so after a wrap to 0 it gives -1; the cast turns that into
    // 65535, the number last used.
    emit reported(QStringLiteral("eventlog raised %1 last=%2").arg(count).arg(quint16(m_nextSeqNo - 1)));
    // A controller whose log holds a standing fire tells its fire status:
    // its own panel's reset alone ends it.
    if (kind == Kind::Fire)
        m_controller.setFire(panel, true, count);
    return true;
}

// Gives the log an event for each fault and disablement that the site's status already counts. It
// goes through raise(), which leaves the counts of these kinds alone; raiseOnPoint() would add
// them a second time.
void EventLogService::logCountedEvents()
{
    // Marks where the new events begin, so that the second loop leaves disablements logged earlier
    // alone.
    const int first = m_log.size();
    const SiteStatus &status = m_controller.site().status;
    for (const SitePanelStatus &panel : status.panels) {
        if (panel.panel == SiteStatus::TotalsPanel)
            continue;
        for (const Kind kind : {Kind::Fault, Kind::Disablement})
            raise(kind, status.count(panel.panel, lookOf(kind)->count), panel.panel);
    }
    // The counted disablements are disabled points, in the maps as in the log.
    for (int i = first; i < m_log.size(); ++i) {
        if (isDisablement(m_log.at(i)))
            disablePoint(m_log.at(i));
    }
}

// True only if the point was enabled until now. An unknown point and one already disabled both
// give false, and raiseOnPoint() relies on that to keep maps and count from being updated twice.
bool EventLogService::disablePoint(const Event &event)
{
    SitePanel *panel = m_controller.editSite().configuration.findPanel(event.node);
    if (!panel)
        return false;
    for (SiteChannel &channel : panel->channels) {
        if (channel.kind != LoopKind || channel.address != event.loop)
            continue;
        SitePoint *point = channel.findPoint(event.point);
        if (!point || point->disabled)
            return false;
        point->disabled = true;
        return true;
    }
    return false;
}

// Logs the event first, then brings the status, maps and outputs into line with it. A repeated
// disablement is therefore logged again although nothing else changes. Returns false, with nothing
// logged, for a kind without a count or a point that is not on the loop.
bool EventLogService::raiseOnPoint(Kind kind, quint8 panel, quint8 loop, quint8 point, std::optional<quint8> zone)
{
    const KindLook *look = lookOf(kind);
    const QVector<QPair<quint8, SitePoint>> points = panelPoints(panel);
    const auto found = std::find_if(points.begin(), points.end(), [loop, point](const QPair<quint8, SitePoint> &p) {
        return p.first == loop && p.second.point == point;
    });
    if (!look || !look->count || found == points.end())
        return false;
    Event event;
    setPoint(panel, *found, event);
    // Replaces the zone in this event alone; the configured point keeps its own.
    event.zone = zone.value_or(event.zone);
    makeActive(event, kind);
    m_active.append(m_log.size());
    record(event);
    emit reported(QStringLiteral("eventlog raised 1 last=%1").arg(quint16(m_nextSeqNo - 1)));
    if (kind == Kind::Disablement) {
        // A point already disabled is not counted twice.
        if (!disablePoint(event))
            return true;
        // The panel is sure to be there, because disablePoint() has just changed a point on it.
        m_controller.sendDisabledMaps(*m_controller.site().configuration.findPanel(panel),
                                      m_controller.site().headerLayout);
    }
    if (kind != Kind::Fire) {
        m_controller.addToCount(panel, look->count, 1);
        return true;
    }
    // Fires go through setFire() and not addToCount(), as a fire also changes the controller's
    // fire state. The outputs follow.
    m_controller.setFire(panel, true);
    m_controller.setOutputs(Controller::OutputsOn, Controller::RealOutput, Controller::GeneralFireLed, 1);
    // The zone LEDs are this panel's zones.
    if (event.zone != 0 && panel == m_controller.site().panelNode) {
        // A zone has two outputs: a bus output with the zone's own number, and a real output
        // offset by zoneLed(). Each has its own limit, so a high zone may light one and not the
        // other.
        if (event.zone <= Controller::LastBusOutput)
            m_controller.setOutputs(Controller::OutputsOn, Controller::BusOutput, event.zone, 1);
        // Compared as an int, before the cast to quint8 could wrap a number above 255 round to
        // some other output.
        if (zoneLed(event.zone) <= LastZoneLed)
            m_controller.setOutputs(Controller::OutputsOn, Controller::RealOutput, quint8(zoneLed(event.zone)), 1);
    }
    m_controller.setOutputs(Controller::OutputsPulse1, Controller::RealOutput, Controller::Buzzer, 1);
    return true;
}

// Needs a kind with a row in Kinds. It leaves the place, zone, time and acceptance of the event
// untouched.
void EventLogService::makeActive(Event &event, Kind kind)
{
    const KindLook *look = lookOf(kind);
    event.eventCode = look->eventCode;
    event.category = look->category;
    event.priority = look->priority;
    event.status = ActiveStatus;
}

// Works on a copy, so the logged original stays as it was. A fire's category 8 becomes 8 * 16 + 15
// = 143, which isFire() no longer matches, so a restoral is not counted as a fire. The place and
// event code carry over, but acceptance starts again even if the original was accepted.
EventLogService::Event EventLogService::restoralOf(Event event)
{
    event.accept = NotAccepted;
    event.category = quint8(event.category << 4 | NoCategory);
    event.status = RestoralStatus;
    return event;
}

// One fault at most stands for each node of a network: a second one is neither logged nor counted,
// yet still returns true and reports the node as active. Returns false for an unknown panel, or
// when there is no fault to restore.
bool EventLogService::raiseNodeFault(quint8 panel, quint8 address, quint8 node, bool restore)
{
    if (!m_controller.site().configuration.findPanel(panel))
        return false;
    Event event;
    event.node = panel;
    event.channelKind = NetworkKind;
    event.channelNumber = NetworkNumber;
    event.loop = address;
    event.point = node;
    makeActive(event, Kind::Fault);
    // The event built above serves as the search key, for restoring too. Restorals are not put in
    // m_active, so whatever is found here is a fault that still stands.
    const auto standing = std::find_if(m_active.begin(), m_active.end(), [this, &event](int index) {
        const Event &active = m_log.at(index);
        return active.node == event.node && active.channelKind == event.channelKind && active.loop == event.loop
               && active.point == event.point && active.category == event.category;
    });
    if (restore) {
        if (standing == m_active.end())
            return false;
        // Made before the erase, which invalidates the iterator. The restoral comes from the
        // logged fault and so repeats its details.
        const Event restoral = restoralOf(m_log.at(*standing));
        m_active.erase(standing);
        record(restoral);
        m_controller.addToCount(panel, lookOf(Kind::Fault)->count, -1);
    } else if (standing == m_active.end()) {
        m_active.append(m_log.size());
        record(event);
        m_controller.addToCount(panel, lookOf(Kind::Fault)->count, 1);
    }
    emit reported(QStringLiteral("eventlog node-fault panel=%1 address=%2 node=%3 %4 last=%5")
                      .arg(panel)
                      .arg(address)
                      .arg(node)
                      .arg(restore ? QStringLiteral("restored") : QStringLiteral("active"))
                      .arg(quint16(m_nextSeqNo - 1)));
    return true;
}

// The order matters. The panel's fires leave m_active first, because switchOffFireOutputs() keeps
// lit what m_active still holds; the reset is logged before the standing events, so that their new
// entries come after it. False means the panel is unknown or is the totals entry.
bool EventLogService::resetPanel(quint8 panel)
{
    if (panel == SiteStatus::TotalsPanel || !m_controller.site().status.panel(panel))
        return false;
    Event event;
    event.node = panel;
    event.channelKind = PanelKind;
    event.eventCode = m_controller.site().resetEventCode;
    event.category = NoCategory;
    event.status = ActiveStatus;
    // The operator's own action: nothing for anyone to accept.
    event.accept = Accepted;
    // The reset ends the panel's fires; everything else stands.
    m_active.erase(
        std::remove_if(m_active.begin(), m_active.end(),
                       [this, panel](int index) { return m_log.at(index).node == panel && isFire(m_log.at(index)); }),
        m_active.end());
    // Logged but not added to m_active: a reset is a moment, and nothing later restores it.
    record(event);
    emit reported(QStringLiteral("eventlog reset last=%1").arg(quint16(m_nextSeqNo - 1)));
    // This panel's reset is the operator's: the sounders' silence ends.
    SiteStatus &status = m_controller.status();
    // Clears this one bit and leaves the rest of the word. Another panel's reset does not end the
    // silence.
    if (panel == m_controller.site().panelNode)
        status.statusWord = quint16(status.statusWord & ~SiteStatus::SoundersSilencedBit);
    m_controller.setFire(panel, false);
    switchOffFireOutputs();
    // The engine starts its window afresh at its own panel's reset and takes
    // every event before it as restored: the fires and faults still standing,
    // which it lists from its log alone, are reported again, as they stand.
    if (panel == m_controller.site().panelNode)
        reportStandingEvents();
    return true;
}

// Compares the whole category, so a fire's restoral (143) and a reset (15) do not pass.
bool EventLogService::isFire(const Event &event)
{
    return event.category == lookOf(Kind::Fire)->category;
}

bool EventLogService::isReset(const Event &event, quint8 panel) const
{
    // The category is compared as well as the code, so that an ordinary event that happens to have
    // the reset's code is not taken for a reset.
    return event.node == panel && event.eventCode == m_controller.site().resetEventCode && event.category == NoCategory;
}

bool EventLogService::isDisablement(const Event &event)
{
    return event.category == lookOf(Kind::Disablement)->category;
}

// The fire outputs of the fires that stay lit stay lit: only the others go
// off, so that no LED blinks for a fire that is still there.
void EventLogService::switchOffFireOutputs()
{
    bool anyFire = false;
    QSet<int> zones;
    for (const int index : qAsConst(m_active)) {
        const Event &event = m_log.at(index);
        anyFire = anyFire || isFire(event);
        // The zone outputs belong to this panel's zones, so another panel's fire keeps the general
        // LED and the buzzer on but no zone LED.
        if (isFire(event) && event.node == m_controller.site().panelNode)
            zones.insert(event.zone);
    }
    // Sends one command for each run of outputs between lit ones. For 1 to 8 with 3 and 4 lit, it
    // switches off two from 1, finds an empty run at 4, then switches off four from 5. With
    // nothing lit, a single command covers the range.
    const auto switchOff = [this](quint8 kind, int first, int last, const QSet<int> &lit) {
        for (int point = first; point <= last;) {
            int end = point;
            while (end <= last && !lit.contains(end))
                ++end;
            if (end > point)
                m_controller.setOutputs(Controller::OutputsOff, kind, quint8(point), quint8(end - point));
            point = end + 1;
        }
    };
    QSet<int> zoneLeds;
    for (const int zone : qAsConst(zones))
        zoneLeds.insert(zoneLed(zone));
    // These two are shared by the fires of all panels, so they go off only when no fire is left
    // anywhere.
    if (!anyFire) {
        m_controller.setOutputs(Controller::OutputsOff, Controller::RealOutput, Controller::GeneralFireLed, 1);
        m_controller.setOutputs(Controller::OutputsOff, Controller::RealOutput, Controller::Buzzer, 1);
    }
    switchOff(Controller::BusOutput, 1, Controller::LastBusOutput, zones);
    switchOff(Controller::RealOutput, Controller::FirstZoneLed, LastZoneLed, zoneLeds);
}

// A standing event keeps the time it began and whether it was accepted: the
// fire or fault is the same one, only logged again. A disablement is not:
// the disabled-point maps and the counts show it through the reset, which
// ends none, so the log holds it once.
void EventLogService::reportStandingEvents()
{
    int loggedAgain = 0;
    int fires = 0;
    for (int &index : m_active) {
        // A copy, not a reference, because appending to m_log may move its storage.
        const Event again = m_log.at(index);
        if (isDisablement(again))
            continue;
        ++loggedAgain;
        fires += isFire(again) ? 1 : 0;
        // index refers to the entry in m_active, which now points at the new log entry. A later
        // restoral or reset then works from the latest copy, and the event still stands once. It
        // has to be set before the append, while size() is the coming index.
        index = m_log.size();
        recordAsItStands(again);
    }
    if (loggedAgain > 0)
        emit reported(QStringLiteral("eventlog standing reported=%1 fires=%2 last=%3")
                          .arg(loggedAgain)
                          .arg(fires)
                          .arg(quint16(m_nextSeqNo - 1)));
}

// For something that happens now: stamps the controller's clock over whatever time the event had.
// Use recordAsItStands() when the old time must survive.
void EventLogService::record(Event event)
{
    event.time = Controller::panelSeconds();
    recordAsItStands(event);
}

void EventLogService::recordAsItStands(Event event)
{
    // The number is given on logging, connected or not. The append comes before sendLive(), which
    // reads the event back by its index. An event logged while the link is down is not queued for
    // later; the engine gets it through a historic transfer, or when "resend" is told to send the
    // latest.
    event.seqNo = m_nextSeqNo++;
    m_log.append(event);
    if (m_controller.isConnected())
        sendLive(m_log.size() - 1);
}

void EventLogService::sendLive(int index)
{
    // A batch runs from the first send with nothing awaited to the acknowledgement that empties
    // the list. Three events sent close together therefore give one timing line for all three.
    if (m_acknowledging && m_liveUnacknowledged.isEmpty()) {
        m_liveBatchStartNs = m_clock.nsecsElapsed();
        m_liveBatch = 0;
    }
    const LkHeader request = sendEvent(index, LiveClient);
    ++m_liveSent;
    // Keeps the header the packet went out with, so that onDataAck() can check the addressing of
    // the answer against it.
    if (m_acknowledging)
        m_liveUnacknowledged.append({index, m_log.at(index).seqNo, request, m_clock.nsecsElapsed()});
}

// Live and historic events have the same payload and differ in the client number. The position
// counts from 0 and the total is the log's size at this moment, so the total can grow in the
// course of a transfer when new events are logged.
LkHeader EventLogService::sendEvent(int index, quint16 client)
{
    const Event &event = m_log.at(index);
    const QPair<quint8, quint8> channel =
        ConfigurationPages::channelBytes(event.channelKind, event.loop, m_controller.site().headerLayout);
    const QVariantMap values{{"node", event.node},
                             {"channel", channel.first},
                             {"channelAddr", channel.second},
                             {"pointCat", event.channelNumber},
                             {"point", event.point},
                             {"logicalPoint", event.logicalPoint},
                             {"logicalZone", 254},
                             {"deviceType", event.deviceType},
                             {"eventCode", event.eventCode},
                             {"seqNo", event.seqNo},
                             {"zone", event.zone},
                             {"time", event.time},
                             {"priority", event.priority},
                             {"stdPriority", event.priority},
                             {"category", event.category},
                             {"status", event.status},
                             {"accept", event.accept},
                             {"client", client},
                             {"total", m_log.size()},
                             {"position", index}};
    return m_controller.sendTo(0, DataFunction, LkSpeakCodec::writePayload(kindNamed("eventlog-data"), values));
}

// Tracking starts with the next event sent: what went out before is not added to the lists. Asking
// again while it is already on sends the request once more and keeps what is awaited.
void EventLogService::enableAcknowledgements()
{
    m_acknowledging = true;
    sendAck(0, 0, 0, AcknowledgeEvents);
    emit reported(QStringLiteral("eventlog acks on"));
}

void EventLogService::resendUnacknowledged()
{
    // The new header replaces the old, as the answer is checked against the latest packet. The
    // list's order and the first sending time stay, so the latency reported later includes the
    // wait before the resend.
    for (Delivery &delivery : m_liveUnacknowledged)
        delivery.request = sendEvent(delivery.index, LiveClient);
    emit reported(QStringLiteral("eventlog resent %1").arg(m_liveUnacknowledged.size()));
}

void EventLogService::resendLatest(int events)
{
    // Asking for 100 events of a log of 30 sends all 30, from index 0.
    const int first = qMax(0, m_log.size() - events);
    const bool connected = m_controller.isConnected();
    // These go out through sendLive() as fresh deliveries. With acknowledgements on, an event
    // still awaited then stands in the list twice and wants two acknowledgements. Without a
    // connection nothing is sent and 0 is reported.
    for (int index = first; connected && index < m_log.size(); ++index)
        sendLive(index);
    emit reported(QStringLiteral("eventlog resent %1").arg(connected ? m_log.size() - first : 0));
}

void EventLogService::holdHistoricAfter(int events)
{
    m_historicHoldAt = events;
    // Lets this hold be announced once of its own, even if an earlier one was.
    m_historicHeldSaid = false;
    emit reported(QStringLiteral("eventlog hold after=%1").arg(events));
    sendHistoricWhileRoom();
}

void EventLogService::releaseHistoric()
{
    // Asked before the hold is cleared, as the answer depends on it.
    const bool held = m_transferring && historicHeld();
    m_historicHoldAt.reset();
    emit reported(held
                      ? QStringLiteral("eventlog released client=%1 sent=%2").arg(*m_historicClient).arg(m_historicNext)
                      : QStringLiteral("eventlog released nothing held"));
    // Starts the transfer moving again: while it was held nothing may have been left to be written
    // or acknowledged, and then no signal would come to do it.
    sendHistoricWhileRoom();
}

bool EventLogService::acceptRemotely(quint16 seqNo)
{
    // Searches from the oldest event, so if the numbers have wrapped it is the first holder of the
    // number that is accepted.
    for (Event &event : m_log) {
        if (event.seqNo != seqNo)
            continue;
        event.accept = Accepted;
        sendAccepted(event);
        return true;
    }
    return false;
}

QString EventLogService::status() const
{
    return QStringLiteral("eventlog-status log=%1 live-sent=%2 live-acked=%3 live-pending=%4 historic-sent=%5 "
                          "historic-acked=%6 faults=%7")
        .arg(m_log.size())
        .arg(m_liveSent)
        .arg(m_liveAcknowledged)
        .arg(m_liveUnacknowledged.size())
        .arg(m_historicSent)
        .arg(m_historicAcknowledged)
        .arg(m_faults);
}

// Walks the log back to the panel's last reset, then counts the fires after it. Fires of every
// panel count, not just those of the panel asked about; the panel decides where the count begins.
QString EventLogService::firesSinceReset(quint8 panel) const
{
    if (panel == SiteStatus::TotalsPanel || !m_controller.site().status.panel(panel))
        return QString();
    // The log's order is the controller's: the sequence numbers wrap, and a
    // log longer than the numbers holds each of them more than once.
    int reset = m_log.size() - 1;
    // Ends at -1 when there was no reset, and the sums below still hold: in a log of 10, a reset
    // at index 6 gives since=3, and none gives since=10.
    while (reset >= 0 && !isReset(m_log.at(reset), panel))
        --reset;
    int first = -1;
    int last = -1;
    int count = 0;
    for (int i = reset + 1; i < m_log.size(); ++i) {
        if (!isFire(m_log.at(i)))
            continue;
        ++count;
        if (first < 0)
            first = i;
        last = i;
    }
    // Read from the status word and not worked out from the log, so the line shows the two side by
    // side and a test can compare them.
    const bool fireStands = (m_controller.site().status.statusWord & SiteStatus::FireBit) != 0;
    QString line = QStringLiteral("eventlog-fires panel=%1 reset=%2 since=%3 count=%4 fire-state=%5")
                       .arg(panel)
                       .arg(reset < 0 ? QStringLiteral("none") : QString::number(m_log.at(reset).seqNo))
                       .arg(m_log.size() - 1 - reset)
                       .arg(count)
                       .arg(fireStands ? 1 : 0);
    const auto describe = [this](const char *which, int index) {
        const Event &fire = m_log.at(index);
        // arg() fills every place that has the same marker, so one word names all three fields:
        // "first=2/1/17 first-zone=4 first-seq=311".
        return QStringLiteral(" %1=%2/%3/%4 %1-zone=%5 %1-seq=%6")
            .arg(QLatin1String(which))
            .arg(fire.node)
            .arg(fire.loop)
            .arg(fire.point)
            .arg(fire.zone)
            .arg(fire.seqNo);
    };
    if (count > 0)
        line += describe("first", first) + QStringLiteral(" after-first=%1").arg(m_log.size() - 1 - first)
                + describe("last", last);
    return line;
}

void EventLogService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind == QLatin1String("eventlog-ack"))
        onAck(fields, message);
    else if (kind == QLatin1String("eventlog-registration"))
        onRegistration(fields, message);
    else if (kind == QLatin1String("eventlog-deregistration"))
        onDeRegistration(fields, message);
    else if (kind == QLatin1String("eventlog-accept"))
        onAccept(fields, message);
}

void EventLogService::onAck(const QVariantMap &fields, const LkMessage &message)
{
    // No fields, or bytes left over after them, means that the payload does not have the size of
    // an acknowledgement.
    if (fields.isEmpty() || fields.contains(QStringLiteral("trailing"))) {
        fault(QStringLiteral("acknowledgement of %1 bytes").arg(message.payload.size()));
        return;
    }
    const quint16 client = quint16(fields.value(QStringLiteral("client")).toUInt());
    switch (fields.value(QStringLiteral("type")).toUInt()) {
    case DataAck:
        onDataAck(fields, message);
        return;
    case RegistrationAck:
        // This is what sets a transfer off: the registration alone just got an answer. It must
        // name the current client and have status 0, so a late acknowledgement for an earlier
        // client starts nothing.
        if (!m_historicClient || client != *m_historicClient || fields.value(QStringLiteral("status")).toUInt() != 0)
            fault(QStringLiteral("registration acknowledged for client %1").arg(client));
        else
            sendHistoricLog();
        return;
    case ReSyncRequest:
        // Events go on unacknowledged until the controller asks again. The
        // engine takes fetched history in its own time: what it took before
        // it asked, or after the controller's answer reached it, comes back
        // acknowledged, what it took in between never does.
        m_acknowledging = false;
        // Live deliveries are dropped outright, while historic ones stay listed but waived, since
        // some of their acknowledgements may still arrive and must not be called faults.
        m_liveUnacknowledged.clear();
        for (Delivery &delivery : m_historicUnacknowledged)
            delivery.mayGoUnacknowledged = true;
        emit reported(QStringLiteral("eventlog resync-requested"));
        enableAcknowledgements();
        // If all the history was sent and this waived the last deliveries awaited, no further
        // acknowledgement need come, and the transfer has to be ended from here.
        endTransferWhenAcknowledged();
        return;
    case AcceptedEventsAck: {
        // In this type of acknowledgement the client field carries the reference that
        // sendAccepted() gave out. removeOne() uses it up, so a second acknowledgement of the same
        // reference is a fault.
        const quint16 reference = client;
        if (!m_referencesAwaited.removeOne(reference)
            || fields.value(QStringLiteral("status")).toUInt() != AcceptedEventsStatus)
            fault(QStringLiteral("accepted events acknowledged with reference %1").arg(reference));
        else
            emit reported(QStringLiteral("eventlog accepted-ack reference=%1").arg(reference));
        return;
    }
    default:
        fault(QStringLiteral("acknowledgement type %1").arg(fields.value(QStringLiteral("type")).toUInt()));
    }
}

// Live events are acknowledged with status 1, each once, in the order they
// were sent, on the addressing of the packet they answer; historic ones
// likewise with status 0 and the historic client. Deliveries that may go
// unacknowledged are passed over by the acknowledgement of a later one.
void EventLogService::onDataAck(const QVariantMap &fields, const LkMessage &message)
{
    const quint16 client = quint16(fields.value(QStringLiteral("client")).toUInt());
    const quint16 seqNo = quint16(fields.value(QStringLiteral("sequence")).toUInt());
    const quint8 status = quint8(fields.value(QStringLiteral("status")).toUInt());
    const bool live = status == LiveStatus;
    // A reference, so that the erase below acts on the member list.
    QList<Delivery> &awaited = live ? m_liveUnacknowledged : m_historicUnacknowledged;
    const QString what = QStringLiteral("%1 acknowledgement of %2 client %3")
                             .arg(live ? QStringLiteral("live") : QStringLiteral("historic"))
                             .arg(seqNo)
                             .arg(client);
    if (status != LiveStatus && status != HistoricStatus) {
        fault(QStringLiteral("data acknowledgement with status %1").arg(status));
        return;
    }
    // With no client registered the expected number is 0. The historic list is empty then, so an
    // acknowledgement with client 0 still fails, as not awaited.
    if (client != (live ? LiveClient : m_historicClient.value_or(0))) {
        fault(what + QStringLiteral(": wrong client"));
        return;
    }
    // Due: the oldest delivery awaited, or a later one when every one
    // before it may go unacknowledged. The numbers wrap, so the earliest of
    // the due ones answers.
    const auto required = [](const Delivery &delivery) { return !delivery.mayGoUnacknowledged; };
    const auto bySeqNo = [seqNo](const Delivery &delivery) { return delivery.seqNo == seqNo; };
    const auto firstRequired = std::find_if(awaited.begin(), awaited.end(), required);
    // dueEnd lies one past the first delivery that must be acknowledged. With 5 and 6 waived and 7
    // and 8 required, 5, 6 and 7 are due, 8 is out of order, and 9 is not awaited. If all are
    // waived, the whole list is due.
    const auto dueEnd = firstRequired == awaited.end() ? firstRequired : std::next(firstRequired);
    const auto due = std::find_if(awaited.begin(), dueEnd, bySeqNo);
    if (due == dueEnd) {
        const bool known = std::any_of(dueEnd, awaited.end(), bySeqNo);
        fault(what + (known ? QStringLiteral(": out of order") : QStringLiteral(": not awaited")));
        return;
    }
    // Checked before anything is taken off: an answer with the wrong addressing leaves the
    // delivery awaited.
    if (const std::optional<QString> wrong = m_controller.addressingFault(due->request, message)) {
        fault(what + QStringLiteral(": ") + *wrong);
        return;
    }
    // Copied because the erase destroys the entry. The erase also drops the waived deliveries
    // before it, which this acknowledgement has passed over.
    const Delivery delivered = *due;
    awaited.erase(awaited.begin(), std::next(due));
    if (live) {
        ++m_liveAcknowledged;
        ++m_liveBatch;
        const qint64 now = m_clock.nsecsElapsed();
        emit reported(QStringLiteral("eventlog latency seq=%1 seconds=%2")
                          .arg(seqNo)
                          .arg(double(now - delivered.sentNs) / 1e9, 0, 'f', 4));
        if (m_liveUnacknowledged.isEmpty()) {
            emit reported(QStringLiteral("eventlog timing live events=%1 seconds=%2")
                              .arg(m_liveBatch)
                              .arg(double(now - m_liveBatchStartNs) / 1e9, 0, 'f', 4));
            emit reported(QStringLiteral("eventlog live-acked %1 last=%2").arg(m_liveAcknowledged).arg(seqNo));
        }
        return;
    }
    ++m_historicAcknowledged;
    // Each acknowledgement may open room for more history. If everything had been sent already
    // this call does nothing, and the next one ends the transfer once the last required delivery
    // is in.
    sendHistoricWhileRoom();
    endTransferWhenAcknowledged();
}

void EventLogService::onRegistration(const QVariantMap &fields, const LkMessage &message)
{
    const QVariantMap expected{{"lead", 1}, {"first", 2}, {"second", 0}, {"third", 0}, {"fourth", 3}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (fields.value(it.key()).toUInt() != it.value().toUInt()) {
            fault(QStringLiteral("registration %1").arg(QString::fromLatin1(message.payload.toHex())));
            return;
        }
    }
    if (fields.value(QStringLiteral("filter")).toByteArray() != RegistrationFilter
        || fields.contains(QStringLiteral("trailing")) || (message.header.secondService & 0x80) == 0) {
        fault(QStringLiteral("registration %1").arg(QString::fromLatin1(message.payload.toHex())));
        return;
    }
    // The client registered before stays registered, without a transfer,
    // until the engine de-registers it.
    if (m_historicClient)
        m_idleClients.append(*m_historicClient);
    // Each registration gets a new number, so acknowledgements meant for the earlier client's
    // transfer are refused as coming from the wrong client.
    m_historicClient = m_nextHistoricClient++;
    // A hold the transfer has not reached yet holds the next one (here and
    // at a de-registration): the transfer goes only as fast as the engine
    // takes it, and the engine may give it up and ask again before.
    if (m_transferring && historicHeld())
        m_historicHoldAt.reset();
    m_transferring = false;
    m_historicUnacknowledged.clear();
    // Nothing is sent from the log yet. The engine first acknowledges this answer, and onAck()
    // then calls sendHistoricLog().
    replyAck(message, *m_historicClient, 0, RegistrationAccepted);
    emit reported(QStringLiteral("eventlog registered client=%1").arg(*m_historicClient));
}

void EventLogService::sendHistoricLog()
{
    m_transferring = true;
    m_historicNext = 0;
    // Fixed at the start: events logged during the transfer go out live and do not lengthen it.
    m_historicEnd = m_log.size();
    // An empty log is all sent at once: its transfer is complete, as any
    // other, once the client has acknowledged what it took.
    if (m_historicEnd == 0)
        historySent();
    else
        sendHistoricWhileRoom();
}

// Leaves the waived deliveries out. They may stay unanswered for good, and counting them would
// take room from the transfer until it stopped.
int EventLogService::historicAwaited() const
{
    return int(std::count_if(m_historicUnacknowledged.cbegin(), m_historicUnacknowledged.cend(),
                             [](const Delivery &delivery) { return !delivery.mayGoUnacknowledged; }));
}

// A controller hands its log to the link as the engine takes it, not all at
// once: whatever happens meanwhile (a fire's live event and statuses) goes
// out behind a few packets of history, not behind the whole log. The link's
// room alone let the socket's buffers fill with history ahead of a fire.
void EventLogService::sendHistoricWhileRoom()
{
    if (!m_transferring || m_historicNext >= m_historicEnd)
        return;
    int awaited = m_acknowledging ? historicAwaited() : 0;
    // Waits until a group of places is free before it sends again, so that not every
    // acknowledgement brings out a single event. With limits of, say, 8 and 4, nothing goes at 5
    // awaited, and at 4 up to four go. Without acknowledgements awaited stays 0, and the link's
    // queue alone sets the pace.
    if (awaited > HistoricAwaitedMost - HistoricRefill)
        return;
    // All the limits are tested again for each event, because each one sent adds to the queue and
    // to the number awaited.
    while (m_historicNext < m_historicEnd && !historicHeld() && m_controller.isConnected()
           && m_controller.queuedBytes() < HistoricQueuedBytes && awaited < HistoricAwaitedMost) {
        const int index = m_historicNext++;
        const LkHeader request = sendEvent(index, *m_historicClient);
        ++m_historicSent;
        if (m_acknowledging) {
            m_historicUnacknowledged.append({index, m_log.at(index).seqNo, request, m_clock.nsecsElapsed()});
            ++awaited;
        }
    }
    if (m_historicNext < m_historicEnd) {
        // The other reasons to stop, a full queue or too many awaited, pass by themselves and are
        // not reported. A hold lasts until it is released, so it is announced, once.
        if (historicHeld() && !m_historicHeldSaid) {
            m_historicHeldSaid = true;
            emit reported(
                QStringLiteral("eventlog historic-held %1 client=%2").arg(m_historicNext).arg(*m_historicClient));
        }
        return;
    }
    // Reached by the call that sends the last event; later calls turn back at the first test, so
    // the history is reported as sent once.
    historySent();
}

void EventLogService::historySent()
{
    // A hold set beyond the end of this log is over with it and does not carry on to the next
    // transfer.
    m_historicHoldAt.reset();
    emit reported(QStringLiteral("eventlog historic-sent %1 client=%2").arg(m_historicEnd).arg(*m_historicClient));
    endTransferWhenAcknowledged();
}

// Called wherever the last condition may have been met: after the last send, after an
// acknowledgement and after a resync. With acknowledgements off nothing is awaited, and completion
// follows the last event directly.
void EventLogService::endTransferWhenAcknowledged()
{
    const bool awaiting = std::any_of(m_historicUnacknowledged.cbegin(), m_historicUnacknowledged.cend(),
                                      [](const Delivery &delivery) { return !delivery.mayGoUnacknowledged; });
    if (!m_transferring || m_historicNext < m_historicEnd || awaiting)
        return;
    // Cleared with the notice, so that further calls cannot send TransferComplete again. Waived
    // deliveries stay in the list, where a late acknowledgement can still find them.
    m_transferring = false;
    sendAck(*m_historicClient, 0, 0, TransferComplete);
    emit reported(QStringLiteral("eventlog historic-done client=%1").arg(*m_historicClient));
}

void EventLogService::onDeRegistration(const QVariantMap &fields, const LkMessage &message)
{
    const quint16 client = quint16(fields.value(QStringLiteral("client")).toUInt());
    // Clients replaced by a newer registration are looked for first; letting one go does not touch
    // the current client or its transfer.
    if (m_idleClients.removeOne(client)) {
        replyAck(message, client, 0, DeRegistrationConfirmed);
        emit reported(QStringLiteral("eventlog idle client deregistered client=%1").arg(client));
        return;
    }
    if (!m_historicClient || client != *m_historicClient) {
        fault(QStringLiteral("de-registration of client %1").arg(client));
        return;
    }
    m_historicClient.reset();
    // As at a registration, a hold that has taken effect ends with its transfer, and one not yet
    // reached waits for the next. It must be asked before m_transferring is cleared.
    if (m_transferring && historicHeld())
        m_historicHoldAt.reset();
    m_transferring = false;
    m_historicUnacknowledged.clear();
    replyAck(message, client, 0, DeRegistrationConfirmed);
    emit reported(QStringLiteral("eventlog deregistered client=%1").arg(client));
}

void EventLogService::onAccept(const QVariantMap &fields, const LkMessage &message)
{
    const quint16 seqNo = quint16(fields.value(QStringLiteral("seqNo")).toUInt());
    for (Event &event : m_log) {
        // Node and event code must match too, because the sequence number alone can belong to
        // several events once the numbers have wrapped.
        if (event.seqNo != seqNo || event.node != fields.value(QStringLiteral("node")).toUInt()
            || event.eventCode != fields.value(QStringLiteral("eventCode")).toUInt())
            continue;
        event.accept = Accepted;
        emit reported(QStringLiteral("eventlog accepted seq=%1").arg(seqNo));
        sendAccepted(event);
        return;
    }
    fault(QStringLiteral("acceptance of an unknown event %1").arg(QString::fromLatin1(message.payload.toHex())));
}

void EventLogService::sendAccepted(const Event &event)
{
    const quint16 reference = m_nextReference++;
    // Remembered until the engine acknowledges the notice with the same reference.
    m_referencesAwaited.append(reference);
    const QPair<quint8, quint8> channel =
        ConfigurationPages::channelBytes(event.channelKind, event.loop, m_controller.site().headerLayout);
    QByteArray entry;
    entry.append(char(event.node));
    entry.append(char(channel.first));
    entry.append(char(channel.second));
    // Two-byte values go high byte first: sequence number 300 is 0x012C and becomes 01 2C. With
    // the node and two channel bytes before it and the event code after it, the entry has seven
    // bytes.
    entry.append(char(event.seqNo >> 8));
    entry.append(char(event.seqNo));
    entry.append(char(event.eventCode >> 8));
    entry.append(char(event.eventCode));
    m_controller.sendTo(0, LogManagerFunction,
                        LkSpeakCodec::writePayload(kindNamed("events-accepted"),
                                                   {{"reference", reference}, {"count", 1}, {"trailing", entry}}));
}

// For what the controller says of its own accord; replyAck() is for answers and passes on the
// header of the request it answers.
void EventLogService::sendAck(quint16 client, quint16 sequence, quint8 status, quint8 type)
{
    m_controller.sendTo(
        0, AckFunction,
        LkSpeakCodec::writePayload(kindNamed("eventlog-ack"),
                                   {{"client", client}, {"sequence", sequence}, {"status", status}, {"type", type}}));
}

void EventLogService::replyAck(const LkMessage &request, quint16 client, quint8 status, quint8 type)
{
    m_controller.sendReply(
        request.header, AckFunction,
        LkSpeakCodec::writePayload(kindNamed("eventlog-ack"),
                                   {{"client", client}, {"sequence", 0}, {"status", status}, {"type", type}}));
}

// For a message of the engine that breaks the protocol, not a fault event in the log. It is
// counted and reported, and the callers then drop the message.
void EventLogService::fault(const QString &what)
{
    ++m_faults;
    emit reported(QStringLiteral("eventlog fault %1").arg(what));
}
