/*
 * Plays the fire panel controller on the link to the engine. It holds the site, numbers and sends
 * requests, pages, statuses and outputs, and repeats a heartbeat. Incoming frames are split by
 * channel in onFrame; packets are decoded, reported and passed on through the received signal, and
 * then acknowledgements and two kinds of answer are checked against what was asked. Requests
 * waiting for an acknowledgement are kept by sequence number, and those numbers are avoided for
 * new requests. Changes to the configuration go through editSite so that the cached pages are
 * built anew.
 */
#include "Controller.h"

#include "ConfigurationPages.h"
#include "ControllerLink.h"
#include "DeviceToolPages.h"
#include "PageWriter.h"
#include "PointStatePages.h"
#include "ServicePages.h"
#include "StatusPages.h"
#include "SyncPage.h"
#include "TextPages.h"

#include <QDateTime>

#include <ctime>
#include <optional>

namespace {

// The link carries two channels that matter here: heartbeats on this one and packets on the next.
constexpr quint8 LinkControl = 0;
constexpr quint8 LkSpeak = 1;
// First byte of a two-byte heartbeat answer; the second byte is the one to repeat.
constexpr quint8 HeartbeatAnswer = 0x81;
// Panel seconds count from 1992-01-01 00:00:00 UTC.
constexpr qint64 PanelEpoch = 694224000;

// How far the panel's clock was set from the PC's.
qint64 s_clockShift = 0;
// The second a stopped clock stands at.
std::optional<quint32> s_stoppedAt;

// Gives "name=value" parts separated by spaces, sorted by name, since the map is ordered by key.
QString fieldsText(const QVariantMap &fields)
{
    QStringList parts;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // A log-on passcode is a secret, and the log is kept (scripts/demo).
        if (it.key() == QLatin1String("passcode")) {
            parts << QStringLiteral("passcode=hidden");
            continue;
        }
        const QVariant &value = it.value();
        // Byte arrays are shown in hex, as their bytes need not be printable.
        parts << it.key() + QLatin1Char('=')
                     + (value.type() == QVariant::ByteArray ? QString::fromLatin1(value.toByteArray().toHex())
                                                            : value.toString());
    }
    return parts.join(QLatin1Char(' '));
}

// The engine stamps what it shows on this clock too.
qint64 monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying, so the product is worked out in 64 bits; the division drops what
    // is below a microsecond: 2 s and 3456 ns give 2000003.
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

} // namespace

// The link is kept by reference and must outlive this object. The connections name this object as
// their context, so they end with it.
Controller::Controller(ControllerLink &link, const Site &site, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_site(site)
{
    // Sends the bare frame and not sendHeartbeat, so that the periodic answers are not counted as
    // ones to report.
    connect(&m_heartbeat, &QTimer::timeout, this, [this] { sendHeartbeatFrame(m_heartbeatStatus); });
    connect(&m_link, &ControllerLink::frameReceived, this, &Controller::onFrame);
    connect(&m_link, &ControllerLink::connecting, this,
            [this] { emit reported(QStringLiteral("connecting to %1").arg(m_link.address())); });
    connect(&m_link, &ControllerLink::retrying, this, [this](const QString &reason, int intervalMs) {
        emit reported(
            QStringLiteral("retrying every %1 ms: no engine at %2 (%3)").arg(intervalMs).arg(m_link.address(), reason));
    });
    connect(&m_link, &ControllerLink::connected, this, [this] {
        // Answers still owed on an earlier connection will not come on this one; a count left over
        // would report periodic answers as asked for.
        m_answersToReport = 0;
        emit reported(QStringLiteral("connected"));
        // Emitted before the sends below, so a directly connected listener can get its own packets
        // out first.
        emit connected();
        sendEngineConfiguration();
        sendEveryOutput();
    });
    connect(&m_link, &ControllerLink::disconnected, this, [this] {
        emit reported(QStringLiteral("disconnected"));
        emit disconnected();
    });
    connect(&m_link, &ControllerLink::reconnecting, this, [this](int intervalMs) {
        emit reported(QStringLiteral("reconnecting every %1 ms to %2").arg(intervalMs).arg(m_link.address()));
    });
    connect(&m_link, &ControllerLink::reconnected, this, &Controller::reconnected);
    connect(&m_link, &ControllerLink::bytesWritten, this, &Controller::bytesWritten);
}

// The first heartbeat leaves at once instead of after one interval. The status is kept for the
// later ones, and a second call replaces both status and interval.
void Controller::startHeartbeat(int intervalMs, quint8 status)
{
    m_heartbeatStatus = status;
    m_heartbeat.start(intervalMs);
    sendHeartbeatFrame(status);
}

void Controller::stopHeartbeat()
{
    m_heartbeat.stop();
}

// The heartbeat is stopped first and is not started again here; whoever wants it after the restart
// has to call startHeartbeat.
void Controller::restart(int delayMs)
{
    stopHeartbeat();
    m_link.close();
    emit reported(QStringLiteral("restarting in %1 ms").arg(delayMs));
    emit restarted();
    // With the link as its context, the delayed call is dropped if the link is destroyed in the
    // meantime.
    QTimer::singleShot(delayMs, &m_link, [this] { m_link.reopen(); });
}

void Controller::sendHeartbeat(quint8 status)
{
    // Without a connection no answer can be expected, so none is counted, though the frame is
    // still handed to the link.
    if (m_link.isConnected())
        ++m_answersToReport;
    sendHeartbeatFrame(status);
}

// The toggle byte repeats the engine's last reply byte, so an engine that
// keeps step answers 1 every time.
void Controller::sendHeartbeatFrame(quint8 status)
{
    QByteArray body;
    body.append(char(1));
    body.append(char(status));
    body.append(char(m_lastReplyByte));
    m_link.send(LinkControl, body);
}

// Every call uses up a sequence number, so one header should serve one packet. The destination is
// 0 unless the caller changes it, as sendTo does.
LkHeader Controller::requestHeader(int function, bool acknowledge)
{
    LkHeader header;
    header.layout = m_site.headerLayout;
    header.destination = 0;
    header.source = m_site.panelNode;
    header.function = quint32(function);
    header.firstAddress = 0;
    header.firstService = 1;
    header.secondAddress = 0;
    // The top bit of the service byte asks for an acknowledgement: 0x80 | 50 is 0xB2. Replies
    // strip it again with 0x7F.
    header.secondService = acknowledge ? 0x80 | 50 : 50;
    // Passes over numbers whose acknowledgement is still due, as a reused one would be matched to
    // the wrong label. If 7 is waiting and 8 is free, 8 is used and the next search starts at 9.
    // The limit of 256 tries ends the loop even when every number is taken.
    for (int tries = 0; tries < 256 && m_awaitingAcknowledgement.contains(m_sequence); ++tries)
        ++m_sequence;
    header.sequence = m_sequence++;
    return header;
}

void Controller::sendConnectionRequest()
{
    const PacketKind &kind = *LkSpeakCodec::kindNamed(QStringLiteral("connection-request"));
    QVariantMap values{{QStringLiteral("controllerType"), m_site.controllerType},
                       {QStringLiteral("networkNode"), m_site.networkNode},
                       {QStringLiteral("connectionNode"), m_site.connectionNode}};
    // 255 stands for no options: the extra byte is then left off the packet.
    if (m_site.connectionOptions != 255)
        values.insert(QStringLiteral("trailing"), QByteArray(1, char(m_site.connectionOptions)));
    const LkHeader header = requestHeader(kind.function);
    // Stored before sending, for checkConnectionResponse to compare the response with. A new
    // request replaces the one still pending.
    m_pendingConnection = header;
    m_link.send(LkSpeak, LkSpeakCodec::encode(header, LkSpeakCodec::writePayload(kind, values)));
}

void Controller::sendEngineConfiguration()
{
    // The version sent depends on the header layout: 600 for layout 1 and 500 for any other.
    const QByteArray payload =
        LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QStringLiteral("engine-configuration")),
                                   {{"firstLanguage", 1},
                                    {"languageUsage", 0x81},
                                    {"dateFormat", 2},
                                    {"firstFlags", m_site.engineFlags},
                                    {"secondFlags", m_site.secondEngineFlags},
                                    {"panel", m_site.panelNode},
                                    {"resetCode1", m_site.resetEventCode},
                                    {"firstCodepage", m_site.texts.firstCodePage},
                                    {"secondCodepage", m_site.texts.secondCodePage},
                                    {"customLink1", m_site.customLinks[0]},
                                    {"customLink2", m_site.customLinks[1]},
                                    {"inputChannel", 5},
                                    {"rbusAddress", 15},
                                    {"version", m_site.headerLayout == 1 ? 600 : 500}});
    sendRequest(SyncPage::SupportFunction, payload, true, QStringLiteral("engine-configuration"));
}

void Controller::sendSupervisionRequest()
{
    const PacketKind &kind = *LkSpeakCodec::kindNamed(QStringLiteral("supervision"));
    const LkHeader header = requestHeader(kind.function);
    m_pendingSupervision = header;
    // An answer has the lowest bit of s4 set; with 0 here a request cannot be taken for one.
    const QVariantMap values{
        {QStringLiteral("s1"), 1}, {QStringLiteral("s2"), 2}, {QStringLiteral("s3"), 3}, {QStringLiteral("s4"), 0}};
    m_link.send(LkSpeak, LkSpeakCodec::encode(header, LkSpeakCodec::writePayload(kind, values)));
}

// Asks for no acknowledgement and keeps nothing, so a lost or refused packet is not noticed here.
void Controller::sendLkSpeak(int function, const QByteArray &payload)
{
    m_link.send(LkSpeak, LkSpeakCodec::encode(requestHeader(function), payload));
}

// Files no label for an acknowledgement; the returned header lets the caller match the answer
// itself through the received signal.
LkHeader Controller::sendTo(quint8 destination, int function, const QByteArray &payload, bool acknowledge)
{
    LkHeader header = requestHeader(function, acknowledge);
    header.destination = destination;
    m_link.send(LkSpeak, LkSpeakCodec::encode(header, payload));
    return header;
}

// Starts from a copy of the request's header, so the layout, the sequence number and any field not
// set below stay as they came.
void Controller::sendReply(const LkHeader &request, int function, const QByteArray &payload)
{
    LkHeader header = request;
    header.function = quint32(function);
    header.destination = request.source;
    header.source = request.destination;
    header.firstAddress = request.secondAddress;
    header.secondAddress = request.firstAddress;
    // Takes the acknowledgement bit off, so that the reply does not ask for one in turn: 0xB2
    // becomes 50.
    header.firstService = request.secondService & 0x7F;
    header.secondService = request.firstService;
    m_link.send(LkSpeak, LkSpeakCodec::encode(header, payload));
}

bool Controller::isConnected() const
{
    return m_link.isConnected();
}

QString Controller::linkAddress() const
{
    return m_link.address();
}

qint64 Controller::bytesSent() const
{
    return m_link.bytesSent();
}

qint64 Controller::queuedBytes() const
{
    return m_link.queuedBytes();
}

quint8 Controller::sendRequest(int function, const QByteArray &payload, bool acknowledge, const QString &label)
{
    const LkHeader header = requestHeader(function, acknowledge);
    const quint8 sequence = quint8(header.sequence);
    // Filed before the packet leaves, so the label is there whenever the answer is read.
    if (acknowledge)
        m_awaitingAcknowledgement.insert(sequence, label);
    m_link.send(LkSpeak, LkSpeakCodec::encode(header, payload));
    return sequence;
}

// Swaps the same fields as the other overload but begins with an empty header and takes over only
// the layout and the sequence number besides.
void Controller::sendReply(const LkMessage &request, int function, const QByteArray &payload)
{
    const LkHeader &asked = request.header;
    LkHeader header;
    header.layout = asked.layout;
    header.destination = asked.source;
    header.source = asked.destination;
    header.function = quint32(function);
    header.firstAddress = asked.secondAddress;
    header.secondAddress = asked.firstAddress;
    header.firstService = asked.secondService & 0x7F;
    header.secondService = asked.firstService;
    header.sequence = asked.sequence;
    m_link.send(LkSpeak, LkSpeakCodec::encode(header, payload));
}

void Controller::sendAcknowledgement(const LkMessage &request, quint8 answer)
{
    const PacketKind &acknowledgement = *LkSpeakCodec::kindNamed(QStringLiteral("acknowledgement"));
    sendReply(request, acknowledgement.function,
              LkSpeakCodec::writePayload(acknowledgement, {{QStringLiteral("answer"), answer}}));
}

// The label is read back from the payload itself, so the later "ack" line names the page that was
// sent. A payload that cannot be identified still goes out, labelled "page=?".
quint8 Controller::sendPage(const QByteArray &payload)
{
    const std::optional<SyncPage::Identity> page = SyncPage::identify(payload);
    const QString label = page ? QStringLiteral("page=%1 panel=%2 part=%3 signature=%4")
                                     .arg(page->page)
                                     .arg(page->panel)
                                     .arg(page->part)
                                     .arg(page->signature, 8, 16, QLatin1Char('0'))
                               : QStringLiteral("page=?");
    return sendRequest(SyncPage::SupportFunction, payload, true, label);
}

void Controller::sendStatusCounts(quint8 panel)
{
    // The totals are renewed first, since the totals page and the LEDs below are both drawn from
    // them.
    m_site.status.updateTotals();
    for (quint8 number : {panel, SiteStatus::TotalsPanel}) {
        // An unknown panel is passed over; the totals still go out.
        if (const SitePanelStatus *status = m_site.status.panel(number))
            sendPage(StatusPages::statusCounts(*status));
    }
    showCountsOnLeds();
}

// The general fault and disabled LEDs follow the network's counts, as a
// controller's do; an unchanged LED sends nothing.
void Controller::showCountsOnLeds()
{
    const auto follow = [this](quint8 led, const char *count) {
        const bool lit = m_site.status.count(SiteStatus::TotalsPanel, count) > 0;
        // m_outputs holds only outputs that are not off, so finding the key means the LED is lit.
        // Without the comparison every count change would send an output packet.
        if (lit != m_outputs.contains(quint16(RealOutput << 8 | led)))
            setOutputs(lit ? OutputsOn : OutputsOff, RealOutput, led, 1);
    };
    follow(GeneralFaultLed, "faults");
    follow(GeneralDisabledLed, "disablements");
}

bool Controller::alarmSounds() const
{
    const quint16 word = m_site.status.statusWord;
    // Needs the fire bit and neither of the two sounder bits: a silenced fire does not sound.
    return (word & SiteStatus::FireBit) && !(word & (SiteStatus::SoundersSilencedBit | SiteStatus::SoundersOffBit));
}

void Controller::showSoundersOnLed()
{
    // Sends only if the sounders flag changed. The call below runs followSounders again, which
    // then finds nothing left to change.
    if (followSounders())
        sendHighPriorityStatuses();
}

// Works out whether anything sounds, sets the LED and the status flag to match, and returns true
// only if the flag changed; the LED alone does not count. The caller sends the statuses.
bool Controller::followSounders()
{
    // A point may sound without any fire, so each point of each panel is looked at.
    bool forcedSounds = false;
    for (const SitePanel &panel : m_site.configuration.panels) {
        for (const SiteChannel &channel : panel.channels)
            forcedSounds = forcedSounds || std::any_of(channel.points.cbegin(), channel.points.cend(),
                                                       [](const SitePoint &p) { return p.isSounding(); });
    }
    const bool lit = alarmSounds() || forcedSounds;
    if (lit != m_outputs.contains(quint16(RealOutput << 8 | SoundersActivatedLed)))
        setOutputs(lit ? OutputsOn : OutputsOff, RealOutput, SoundersActivatedLed, 1);
    // The engine refuses a reset while the sounders sound unsilenced.
    quint8 &flags = m_site.status.statusFlags;
    // Compared apart from the LED, because the two are stored in different places and may be out
    // of step.
    const quint8 before = flags;
    flags = lit ? quint8(flags | SiteStatus::SoundersActiveFlag) : quint8(flags & ~SiteStatus::SoundersActiveFlag);
    return flags != before;
}

void Controller::sendHighPriorityStatuses()
{
    // Must come before the packet is built, as it may change the flags that go into it. The result
    // does not matter here, since the packet goes out anyway.
    followSounders();
    sendRequest(SyncPage::SupportFunction, StatusPages::highPriority(m_site.status), true,
                QStringLiteral("high-priority"));
}

void Controller::sendStandby(quint16 seconds, bool initialisation)
{
    // The same packet as the plain high-priority statuses, with a timer and its seconds added; the
    // choice here only says which timer is meant.
    const StatusPages::StandbyTimer timer =
        initialisation ? StatusPages::InitialisationTimer : StatusPages::FireResetTimer;
    sendRequest(SyncPage::SupportFunction, StatusPages::highPriority(m_site.status, timer, seconds), true,
                QStringLiteral("high-priority"));
}

void Controller::sendInvestigateDelay(quint16 seconds, bool secondStage)
{
    const StatusPages::StandbyTimer timer =
        secondStage ? StatusPages::SecondDelayTimer : StatusPages::InvestigateDelayTimer;
    sendRequest(SyncPage::SupportFunction, StatusPages::highPriority(m_site.status, timer, seconds), true,
                QStringLiteral("high-priority"));
}

bool Controller::changeCount(quint8 panel, const QString &name, quint16 value)
{
    SitePanelStatus *status = m_site.status.panel(panel);
    const int index = SitePanelStatus::countIndex(name);
    // The totals panel is refused because its counts are worked out from the others by
    // updateTotals. On a refusal nothing is changed or sent.
    if (!status || index < 0 || panel == SiteStatus::TotalsPanel)
        return false;
    status->counts[size_t(index)] = value;
    sendStatusCounts(panel);
    return true;
}

bool Controller::addToCount(quint8 panel, const char *name, int delta)
{
    // The sum is made in 64 bits, so a count of 2 with a delta of -5 reaches saturated as -3 and
    // not as a large unsigned number. An unknown panel is turned away by changeCount.
    return changeCount(panel, QLatin1String(name),
                       SitePanelStatus::saturated(qint64(m_site.status.count(panel, name)) + delta));
}

// Switching on adds the given number of fires, so repeated calls add up; switching off clears the
// panel's count whatever the number.
bool Controller::setFire(quint8 panel, bool on, int fires)
{
    SitePanelStatus *status = m_site.status.panel(panel);
    if (!status || panel == SiteStatus::TotalsPanel)
        return false;
    // The name must be spelt exactly as countIndex knows it: the index is used without a check.
    quint16 &count = status->counts[size_t(SitePanelStatus::countIndex(QStringLiteral("fireAlrms")))];
    count = on ? SitePanelStatus::saturated(qint64(count) + fires) : 0;
    sendStatusCounts(panel);
    // Read after sendStatusCounts, which renews the totals. With fires on panels 1 and 2, clearing
    // panel 1 leaves the total above 0, and the fire bit stays set.
    const bool anyFire = m_site.status.count(SiteStatus::TotalsPanel, "fireAlrms") > 0;
    m_site.status.statusWord = anyFire ? quint16(m_site.status.statusWord | SiteStatus::FireBit)
                                       : quint16(m_site.status.statusWord & ~SiteStatus::FireBit);
    sendHighPriorityStatuses();
    // When the fire's status left, so that the time to the screen can be
    // told: it leaves now, not once the acknowledgements read meanwhile have
    // been gone through. Taken before it leaves, the time never follows the
    // drawing, however long a loaded machine holds the emulator back.
    const qint64 sentAt = monotonicMicroseconds();
    m_link.flush();
    // Said only when connected, as otherwise nothing has left whose time could be told.
    if (isConnected())
        emit reported(QStringLiteral("high-priority sent fire=%1 at monotonic %2 us").arg(anyFire ? 1 : 0).arg(sentAt));
    return true;
}

quint32 Controller::panelSeconds()
{
    // A stopped clock hides both the PC's time and the shift.
    if (s_stoppedAt)
        return *s_stoppedAt;
    // A PC time of 694224010 gives 10 with no shift and 70 with a shift of 60.
    return quint32(QDateTime::currentSecsSinceEpoch() - PanelEpoch + s_clockShift);
}

void Controller::setPanelSeconds(quint32 seconds)
{
    // Stores the difference and not the time, so the clock runs on: where the PC gives 1000,
    // setting 1500 makes a shift of 500, and ten seconds later the clock reads 1510.
    s_clockShift = qint64(seconds) - (QDateTime::currentSecsSinceEpoch() - PanelEpoch);
    // A stopped clock stays stopped and only moves to the new second.
    if (s_stoppedAt)
        s_stoppedAt = seconds;
}

void Controller::stopPanelClock(quint32 seconds)
{
    s_stoppedAt = seconds;
}

void Controller::runPanelClock()
{
    if (!s_stoppedAt)
        return;
    const quint32 seconds = *s_stoppedAt;
    // Has to come before setPanelSeconds, which would otherwise only move the stopped second. The
    // clock then goes on from where it stood, without jumping to the PC's time.
    s_stoppedAt.reset();
    setPanelSeconds(seconds);
}

void Controller::sendPanelClock()
{
    // Read once, so that the line reports the very second that was sent.
    const quint32 now = panelSeconds();
    sendLkSpeak(ConfigurationPages::DateTimeFunction, ConfigurationPages::clockPayload(now));
    emit reported(QStringLiteral("clock-sent %1").arg(now));
}

// Drops the cached pages before handing out the site. The reference should be used at once and not
// kept: a change made through it after sitePages has run again would be missing from the cache.
Site &Controller::editSite()
{
    m_sitePages.reset();
    return m_site;
}

const QVector<QByteArray> &Controller::sitePages() const
{
    // Built at the first request and kept until editSite drops it. The device tool pages take the
    // panel's clock at that moment, so a cached set keeps the time of its building. The returned
    // reference ends with the cache too.
    if (!m_sitePages)
        m_sitePages = ConfigurationPages::payloads(m_site.configuration, m_site.headerLayout)
                      + TextPages::payloads(m_site.configuration, m_site.texts, m_site.headerLayout)
                      + ServicePages::payloads(m_site.configuration, m_site.texts)
                      + DeviceToolPages::payloads(m_site.configuration, m_site.headerLayout, panelSeconds());
    return *m_sitePages;
}

void Controller::sendSiteConfiguration()
{
    // A copy, cheap as Qt shares the data, so the loop and the count below do not depend on the
    // cache staying in place.
    const QVector<QByteArray> pages = sitePages();
    // These pages go without asking for acknowledgements, unlike those sent through sendPage, and
    // the clock follows the last of them.
    for (const QByteArray &payload : pages)
        sendLkSpeak(ConfigurationPages::SupportFunction, payload);
    sendPanelClock();
    emit reported(QStringLiteral("site-sent %1").arg(pages.size()));
}

void Controller::sendSitePages(const QSet<int> &pages, quint8 panel)
{
    // Runs over the cache itself, so nothing called from the loop may use editSite.
    for (const QByteArray &payload : sitePages()) {
        const std::optional<SyncPage::Identity> page = SyncPage::identify(payload);
        // Pages of the system panel belong to no single panel and go along whichever panel is
        // asked for.
        if (page && pages.contains(page->page) && (page->panel == panel || page->panel == PageWriter::SystemPanel))
            sendPage(payload);
    }
}

void Controller::setNetworkState(quint8 panel, quint8 state)
{
    // Replaces an earlier state of the same panel; the page sent below is built from all the
    // stored states.
    editSite().configuration.networkStates.insert(panel, state);
    emit reported(QStringLiteral("site-netstate panel=%1 state=%2").arg(panel).arg(state));
    sendPage(ServicePages::networkConfiguration(m_site.configuration));
}

bool Controller::setOutputsReEnableTime(quint8 panel, quint16 seconds)
{
    for (SitePanel &sitePanel : editSite().configuration.panels) {
        // Only the first panel with the number is changed; if there is none, false comes back and
        // nothing is sent.
        if (sitePanel.number != panel)
            continue;
        sitePanel.outputsReEnableTime = seconds;
        emit reported(QStringLiteral("site-outputstimer panel=%1 seconds=%2").arg(panel).arg(seconds));
        sendPage(ServicePages::commissioning(sitePanel));
        return true;
    }
    return false;
}

void Controller::onFrame(const LinkFrame &frame)
{
    if (frame.channel == LinkControl) {
        // The cast matters: where char is signed, the byte 0x81 would read as -127 and not match.
        // The bytes 81 01 are a valid answer of 1; any other length or first byte is reported as
        // bad.
        if (frame.body.size() == 2 && quint8(frame.body.at(0)) == HeartbeatAnswer) {
            onHeartbeatAnswer(quint8(frame.body.at(1)));
        } else {
            emit reported(QStringLiteral("bad-heartbeat-answer %1").arg(QString::fromLatin1(frame.body.toHex())));
        }
        return;
    }
    if (frame.channel == LkSpeak) {
        onLkSpeak(frame.body);
        return;
    }
    // Other channels are only logged.
    emit reported(QStringLiteral("frame %1 %2").arg(frame.channel).arg(QString::fromLatin1(frame.body.toHex())));
}

void Controller::onLkSpeak(const QByteArray &body)
{
    const std::optional<LkMessage> message = LkSpeakCodec::decode(body);
    if (!message) {
        emit reported(QStringLiteral("bad-packet %1").arg(QString::fromLatin1(body.toHex())));
        return;
    }
    const PacketKind *kind = LkSpeakCodec::kindOf(*message);
    // Empty when the kind is unknown or its payload cannot be read. The log then shows the raw
    // bytes, and listeners and checks get an empty map, which they have to allow for.
    const std::optional<QVariantMap> fields = kind ? LkSpeakCodec::readPayload(*kind, message->payload) : std::nullopt;
    const QString name = kind ? QLatin1String(kind->name) : QStringLiteral("fc%1").arg(message->header.function);
    emit reported(QStringLiteral("rx %1 seq=%2 layout=%3 %4")
                      .arg(name)
                      .arg(message->header.sequence)
                      .arg(message->header.layout)
                      .arg(fields ? fieldsText(*fields) : QString::fromLatin1(message->payload.toHex())));
    // A packet of unknown kind ends here: it has been logged under its function number but reaches
    // no listener.
    if (!kind)
        return;
    // Listeners run before the checks below, so they see an acknowledgement while its label is
    // still filed.
    emit received(name, fields.value_or(QVariantMap{}), *message);
    if (QLatin1String(kind->name) == QLatin1String("acknowledgement"))
        reportAcknowledgement(*message, fields.value_or(QVariantMap{}));
    else if (QLatin1String(kind->name) == QLatin1String("connection-response"))
        checkConnectionResponse(*message, fields.value_or(QVariantMap{}));
    else if (QLatin1String(kind->name) == QLatin1String("supervision"))
        checkSupervisionAnswer(*message, fields.value_or(QVariantMap{}));
}

// The periodic answers would fill the log every second; an answer to a
// heartbeat sent by hand, and one that differs from the last, are news.
void Controller::onHeartbeatAnswer(quint8 answer)
{
    // Has to be compared before the new byte is stored, which sendHeartbeatFrame repeats in the
    // next heartbeat.
    const bool changed = answer != m_lastReplyByte;
    m_lastReplyByte = answer;
    const bool asked = m_answersToReport > 0;
    if (asked)
        --m_answersToReport;
    if (m_verbose || asked || changed)
        emit reported(QStringLiteral("heartbeat-answer %1").arg(answer));
}

// Returns the first thing that does not fit, or nothing if the reply mirrors the request: both
// ends swapped, with the same layout and sequence number.
std::optional<QString> Controller::addressingFault(const LkHeader &request, const LkMessage &reply) const
{
    const LkHeader &answer = reply.header;
    if (answer.length != quint32(reply.size))
        return QStringLiteral("length field %1, packet %2 bytes").arg(answer.length).arg(reply.size);
    if (answer.layout != request.layout)
        return QStringLiteral("layout %1, asked in %2").arg(answer.layout).arg(request.layout);
    if (answer.destination != request.source || answer.source != request.destination)
        return QStringLiteral("nodes not swapped");
    if (answer.firstAddress != request.secondAddress || answer.secondAddress != request.firstAddress)
        return QStringLiteral("addresses not swapped");
    // The reply's own acknowledgement bit is masked out, as asking for one is no addressing error.
    if (answer.firstService != request.secondService || (answer.secondService & 0x7F) != request.firstService)
        return QStringLiteral("services not swapped");
    if (answer.sequence != request.sequence)
        return QStringLiteral("sequence %1, asked with %2").arg(answer.sequence).arg(request.sequence);
    return std::nullopt;
}

void Controller::reportAcknowledgement(const LkMessage &reply, const QVariantMap &fields)
{
    const quint8 sequence = quint8(reply.header.sequence);
    if (!m_awaitingAcknowledgement.contains(sequence)) {
        emit reported(QStringLiteral("ack-unexpected seq=%1").arg(sequence));
        return;
    }
    // Taking the label frees the sequence number for requestHeader and makes a second answer with
    // that number unexpected.
    const QString label = m_awaitingAcknowledgement.take(sequence);
    // A missing answer field is reported as -1, which no status byte can be.
    const int answer = fields.value(QStringLiteral("answer"), -1).toInt();
    emit reported(QStringLiteral("ack %1 status=%2").arg(label).arg(answer));
    emit acknowledged(sequence, label, answer);
}

void Controller::checkConnectionResponse(const LkMessage &reply, const QVariantMap &fields)
{
    QString fault;
    // Must be tested first, as the last branch uses the pending header. Each later test assumes
    // that those before it passed, and only the first fault is reported.
    if (!m_pendingConnection)
        fault = QStringLiteral("not asked for");
    else if (fields.isEmpty())
        fault = QStringLiteral("too short");
    else if (fields.value(QStringLiteral("constant")).toByteArray() != QByteArray::fromHex("060100010007"))
        fault = QStringLiteral("constant bytes wrong");
    else if (fields.contains(QStringLiteral("trailing")))
        fault = QStringLiteral("bytes after the key");
    else
        fault = addressingFault(*m_pendingConnection, reply).value_or(QString());
    if (fault.isEmpty()) {
        // Cleared by a good response only; after a bad one the request stays pending and a later
        // response can still match it.
        m_pendingConnection.reset();
        emit reported(QStringLiteral("connection-response ok key=%1")
                          .arg(QString::fromLatin1(fields.value(QStringLiteral("key")).toByteArray().toHex())));
    } else {
        emit reported(QStringLiteral("connection-response bad %1").arg(fault));
    }
}

void Controller::checkSupervisionAnswer(const LkMessage &reply, const QVariantMap &fields)
{
    QString fault;
    // The pending header is not cleared after a good answer, so a repeated answer to the same
    // request passes as well.
    if (!m_pendingSupervision)
        fault = QStringLiteral("not asked for");
    else if (fields.isEmpty() || fields.contains(QStringLiteral("trailing")))
        fault = QStringLiteral("payload of %1 bytes").arg(reply.payload.size());
    else if ((fields.value(QStringLiteral("s4")).toUInt() & 1) == 0)
        fault = QStringLiteral("not marked as an answer");
    else
        fault = addressingFault(*m_pendingSupervision, reply).value_or(QString());
    if (fault.isEmpty())
        emit reported(QStringLiteral("supervision-answer ok seq=%1").arg(reply.header.sequence));
    else
        emit reported(QStringLiteral("supervision-answer bad %1").arg(fault));
}

void Controller::setOutputs(OutputMode mode, quint8 kind, quint8 first, quint8 count)
{
    // An int counter and the cap at 255 keep the range within its kind: first 250 with count 10
    // records 250 to 255 and does not run on into the next kind's keys.
    for (int point = first; point < first + count && point <= 0xFF; ++point) {
        // Kind in the high byte and point in the low one: kind 2, point 5 is 0x0205. The map is
        // thereby sorted by kind and then point, which sendOutputRuns relies on.
        const auto key = quint16(kind << 8 | point);
        if (mode == OutputsOff)
            m_outputs.remove(key);
        else
            m_outputs.insert(key, mode);
    }
    // Sent even if nothing changed; callers that want silence for an unchanged output compare
    // beforehand.
    sendOutputs(mode, kind, first, count);
}

void Controller::sendDisabledMaps(const SitePanel &panel, int layout)
{
    // A point that is both an input and an output is in both maps.
    sendPage(PointStatePages::pointMap(PointStatePages::DisabledInputsMap, panel, layout, [](const SitePoint &p) {
        return p.disabled && p.attributes & SitePoint::InputAttribute;
    }));
    sendPage(PointStatePages::pointMap(PointStatePages::DisabledOutputsMap, panel, layout, [](const SitePoint &p) {
        return p.disabled && p.attributes & SitePoint::OutputAttribute;
    }));
}

void Controller::sendStandingState()
{
    // Comes first and may switch the sounders LED. The LEDs follow, so that m_outputs is up to
    // date when it is sent as a whole at the end.
    sendHighPriorityStatuses();
    m_site.status.updateTotals();
    showCountsOnLeds();
    for (const SitePanel &panel : m_site.configuration.panels) {
        const bool anyDisabled = std::any_of(panel.channels.cbegin(), panel.channels.cend(), [](const SiteChannel &c) {
            return std::any_of(c.points.cbegin(), c.points.cend(), [](const SitePoint &p) { return p.disabled; });
        });
        // Panels without a disabled point send no maps here.
        if (anyDisabled)
            sendDisabledMaps(panel, m_site.headerLayout);
    }
    // The connection request that began the sync has put every output off.
    const int packets = sendOutputRuns(m_outputs);
    emit reported(QStringLiteral("standing-state sent outputs=%1 in %2 packets").arg(m_outputs.size()).arg(packets));
}

// Covers every output and not just those held, so that one the engine still shows from before is
// put off explicitly.
void Controller::sendEveryOutput()
{
    struct Held
    {
        quint8 kind;
        quint8 last;
    };
    QMap<quint16, OutputMode> outputs;
    for (const Held held : {Held{RealOutput, LastRealOutput}, Held{BusOutput, LastBusOutput}}) {
        // The points count from 1, and all start as off.
        for (int point = 1; point <= held.last; ++point)
            outputs.insert(quint16(held.kind << 8 | point), OutputsOff);
    }
    // Has to follow the loop above, since inserting a key again replaces the off entered there.
    for (auto it = m_outputs.cbegin(); it != m_outputs.cend(); ++it)
        outputs.insert(it.key(), it.value());
    const int packets = sendOutputRuns(outputs);
    emit reported(QStringLiteral("outputs sent held=%1 in %2 packets").arg(m_outputs.size()).arg(packets));
}

// Joins neighbouring outputs of the same mode into one packet and returns the number of packets.
// With points 1 to 3 on and 4 off, it sends one packet for 1 to 3 and another for 4.
int Controller::sendOutputRuns(const QMap<quint16, OutputMode> &outputs)
{
    int packets = 0;
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++packets) {
        const quint16 first = it.key();
        const OutputMode mode = it.value();
        int count = 0;
        // A run ends at a gap, a change of mode, 255 points (the count is one byte) or a new kind.
        // The last test is needed because 0x01FF and 0x0200 are neighbouring keys of different
        // kinds. The first entry always fits, so each packet moves the iterator on.
        while (it != outputs.cend() && it.key() == first + count && it.value() == mode && count < 0xFF
               && it.key() >> 8 == first >> 8) {
            ++count;
            ++it;
        }
        sendOutputs(mode, quint8(first >> 8), quint8(first), quint8(count));
    }
    return packets;
}

void Controller::sendOutputs(OutputMode mode, quint8 kind, quint8 first, quint8 count)
{
    // Every point of the range is in the list that follows.
    constexpr quint8 listFollows = 0x80;
    QByteArray payload;
    payload.append(char(listFollows | kind));
    payload.append(char(first));
    payload.append(char(count));
    // One bit for each point, rounded up to whole bytes and filled from the highest bit: a count
    // of 10 gives the two bytes FF C0.
    QByteArray bits((count + 7) / 8, '\0');
    for (int j = 0; j < count; ++j)
        bits[j / 8] = char(quint8(bits.at(j / 8)) | (0x80 >> (j % 8)));
    // The mode's own value serves as the packet's function number.
    sendLkSpeak(mode, payload + bits);
}
