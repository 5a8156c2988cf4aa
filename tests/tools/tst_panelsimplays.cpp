#include "CommandResponder.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "EventLogService.h"
#include "LinkFrameStream.h"
#include "OperatorDesk.h"
#include "Site.h"

#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 LkSpeakChannel = 1;
constexpr int Timeout = 10000;
// The marker reaches the engine after everything sent before it: behind
// thousands of events, a sanitized build beside the suite takes tens of
// seconds to read them.
constexpr int SettleTimeout = 60000;
constexpr quint8 LoopKind = 12;
// The front panel's real outputs: the sounders' "activated" LED and the
// first zone LED.
constexpr quint8 SoundersActivatedLed = 9;
constexpr quint8 FirstZoneLed = 21;
// Panel 1, loop 1, point 2 of the demo site is a sounder; point 1 a smoke
// detector.
constexpr quint8 SounderPoint = 2;
constexpr quint8 DetectorPoint = 1;
constexpr quint8 DisabledPoint = 3;

// The engine's end of the link: it takes the controller's connection, sends
// it the engine's packets and keeps what comes back, the output points'
// modes as an engine would hold them among it.
class EngineEnd final : public QObject
{
public:
    EngineEnd()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket.data(), &QIODevice::readyRead, this, &EngineEnd::read);
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    bool isConnected() const { return m_socket != nullptr; }

    void send(const char *kindName, const QVariantMap &fields, const QByteArray &trailing = QByteArray(),
              quint32 secondService = 0)
    {
        const PacketKind *kind = LkSpeakCodec::kindNamed(QLatin1String(kindName));
        QVERIFY(kind);
        LkHeader header;
        header.function = quint32(kind->function);
        header.destination = 1;
        header.source = 2;
        header.secondService = secondService;
        const QByteArray body = LkSpeakCodec::encode(header, LkSpeakCodec::writePayload(*kind, fields) + trailing);
        m_socket->write(LinkFrameStream::encode(LkSpeakChannel, body));
    }

    // The packets of a function code that arrived since 'from'.
    QVector<LkMessage> received(int function, int from = 0) const
    {
        QVector<LkMessage> found;
        for (int i = from; i < m_messages.size(); ++i) {
            if (int(m_messages.at(i).header.function) == function)
                found.append(m_messages.at(i));
        }
        return found;
    }
    int count() const { return m_messages.size(); }
    // An engine busy elsewhere: what the controller sends waits in the
    // system's buffers, and then in the controller's.
    void pauseReading()
    {
        m_paused = true;
        m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        m_socket->setReadBufferSize(1);
    }
    void resumeReading()
    {
        m_paused = false;
        m_socket->setReadBufferSize(0);
        read();
    }
    // 0 off, else the output function code (66 on, 68 pulse 1 ...).
    int output(quint8 kind, quint8 point) const { return m_outputs.value(quint16(kind << 8 | point)); }
    // The outputs not off, by kind in the high byte and point in the low.
    const QMap<quint16, int> &outputs() const { return m_outputs; }
    // As an engine started again: every output off.
    void forgetOutputs() { m_outputs.clear(); }

private:
    void read()
    {
        if (m_paused)
            return;
        m_stream.append(m_socket->readAll());
        while (const std::optional<LinkFrame> frame = m_stream.takeFrame()) {
            if (frame->channel != LkSpeakChannel)
                continue;
            const std::optional<LkMessage> message = LkSpeakCodec::decode(frame->body);
            if (!message)
                continue;
            m_messages.append(*message);
            applyOutputs(*message);
        }
    }

    void applyOutputs(const LkMessage &message)
    {
        const int mode = int(message.header.function);
        if (mode < Controller::OutputsOn || mode > Controller::OutputsPulse2 || message.payload.size() < 3)
            return;
        const quint8 kind = quint8(message.payload.at(0)) & 0x0F;
        const int first = quint8(message.payload.at(1));
        for (int point = first; point < first + quint8(message.payload.at(2)); ++point) {
            const auto key = quint16(kind << 8 | point);
            if (mode == Controller::OutputsOff)
                m_outputs.remove(key);
            else
                m_outputs.insert(key, mode);
        }
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    LinkFrameStream m_stream;
    QVector<LkMessage> m_messages;
    QMap<quint16, int> m_outputs;
    bool m_paused = false;
};

// A byte of a reply; 0xEE past its end.
quint8 byteAt(const LkMessage &reply, int at)
{
    return at < reply.payload.size() ? quint8(reply.payload.at(at)) : quint8(0xEE);
}

// The point information reply's capability bits, and its numbered byte n
// (1 to 22), after the reply's fixed fields, which take 19 bytes.
quint8 capabilityBits(const LkMessage &reply)
{
    constexpr int CapabilityByte = 10;
    return byteAt(reply, CapabilityByte);
}

quint8 numberedByte(const LkMessage &reply, int n)
{
    constexpr int FirstNumbered = 19;
    return byteAt(reply, FirstNumbered + n - 1);
}

const SitePoint &demoPoint(const Site &site, quint8 panel, quint8 loop, quint8 point)
{
    for (const SiteChannel &channel : site.configuration.findPanel(panel)->channels) {
        if (channel.kind == LoopKind && channel.address == loop)
            return *channel.findPoint(point);
    }
    static const SitePoint none;
    return none;
}

} // namespace

// What the emulated controller plays back to an engine, checked on the
// wire: the force states of its point information, the event log through a
// reset, the sounders' silence and the front-panel LEDs it drives.
class tst_PanelSimPlays final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void forcedOutputStateIsTheOutputsState_data();
    void forcedOutputStateIsTheOutputsState();
    void standingEventsKeepTheirTimeAndAcceptance();
    void typedResetEndsTheSilence();
    void zoneLedsShowOnlyThisPanelsZones_data();
    void zoneLedsShowOnlyThisPanelsZones();
    void soundersLedFollowsTheSounders();
    void soundersSoundThroughTheAlarm_data();
    void soundersSoundThroughTheAlarm();
    void disabledPointIsDisabledInItsOwnParts_data();
    void disabledPointIsDisabledInItsOwnParts();
    void fireGoesOutAheadOfTheHistoryNotSentYet();
    void everyConnectionBringsTheOutputsHeld_data();
    void everyConnectionBringsTheOutputsHeld();

private:
    // Whatever the controller sent before now has reached the engine: a
    // packet sent after it has.
    bool settled();
    // The sounder's output forced by the engine's GUI command 3.
    void forceSounder(quint8 action);
    LkMessage sounderInformation(quint8 point = SounderPoint);
    // The flags of the last high-priority statuses the engine received; -1
    // before the first.
    int highPriorityFlags() const;

    std::unique_ptr<EngineEnd> m_engine;
    std::unique_ptr<ControllerLink> m_link;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<EventLogService> m_eventLog;
    std::unique_ptr<CommandResponder> m_responder;
    std::unique_ptr<OperatorDesk> m_desk;
};

void tst_PanelSimPlays::init()
{
    m_engine = std::make_unique<EngineEnd>();
    m_link = std::make_unique<ControllerLink>(QStringLiteral("127.0.0.1"), m_engine->port());
    m_controller = std::make_unique<Controller>(*m_link, Site::demo());
    m_eventLog = std::make_unique<EventLogService>(*m_controller);
    m_responder = std::make_unique<CommandResponder>(*m_controller);
    m_desk = std::make_unique<OperatorDesk>(*m_controller, *m_eventLog);
    m_link->open();
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isConnected() && m_link->isConnected(), Timeout);
}

void tst_PanelSimPlays::cleanup()
{
    m_desk.reset();
    m_responder.reset();
    m_eventLog.reset();
    m_controller.reset();
    m_link.reset();
    m_engine.reset();
}

bool tst_PanelSimPlays::settled()
{
    constexpr int Marker = 250;
    const int from = m_engine->count();
    m_controller->sendLkSpeak(Marker, QByteArray(1, '\0'));
    return QTest::qWaitFor([&] { return !m_engine->received(Marker, from).isEmpty(); }, SettleTimeout);
}

void tst_PanelSimPlays::forceSounder(quint8 action)
{
    const auto channel = m_controller->site().configuration.panels.first().channels.first().bytes(0);
    QByteArray list;
    list.append(char(action));
    list.append(char(1));
    list.append(char(0));
    list.append(char(1));
    list.append(char(1));
    list.append(char(channel.first));
    list.append(char(channel.second));
    list.append(char(SounderPoint));
    m_engine->send("gui-command", {{QStringLiteral("command"), 3}}, list);
}

LkMessage tst_PanelSimPlays::sounderInformation(quint8 point)
{
    const int from = m_engine->count();
    const auto channel = m_controller->site().configuration.panels.first().channels.first().bytes(0);
    m_engine->send("point-information-request", {{QStringLiteral("panel"), 1},
                                                 {QStringLiteral("byte0"), channel.first},
                                                 {QStringLiteral("byte1"), channel.second},
                                                 {QStringLiteral("point"), point}});
    constexpr int PointInformationReply = 149;
    if (!QTest::qWaitFor([&] { return !m_engine->received(PointInformationReply, from).isEmpty(); }, Timeout))
        return LkMessage();
    return m_engine->received(PointInformationReply, from).constFirst();
}

int tst_PanelSimPlays::highPriorityFlags() const
{
    constexpr int SupportFunction = 245;
    constexpr char HighPriority = 5;
    const PacketKind &statuses = *LkSpeakCodec::kindNamed(QStringLiteral("high-priority"));
    int flags = -1;
    for (const LkMessage &message : m_engine->received(SupportFunction)) {
        if (message.payload.startsWith(HighPriority))
            flags = LkSpeakCodec::readPayload(statuses, message.payload)->value(QStringLiteral("flags")).toInt();
    }
    return flags;
}

void tst_PanelSimPlays::forcedOutputStateIsTheOutputsState_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("forced");
    QTest::addColumn<int>("state");
    // The engine's actions: 1 force on, 2 force off, 3 pulse 1, 4 pulse 2,
    // 0 release; the state byte reads 0 off, 1 on, 2 pulse 1, 3 pulse 2.
    QTest::newRow("on") << 1 << 1 << 1;
    QTest::newRow("off") << 2 << 1 << 0;
    QTest::newRow("pulse 1") << 3 << 1 << 2;
    QTest::newRow("pulse 2") << 4 << 1 << 3;
    QTest::newRow("released") << 0 << 0 << 0;
}

// The sounder is an output: forced, its reply says forced (byte 20), and
// its output state (byte 21) is the forced state (byte 22).
void tst_PanelSimPlays::forcedOutputStateIsTheOutputsState()
{
    QFETCH(int, action);
    QFETCH(int, forced);
    QFETCH(int, state);
    forceSounder(1);
    forceSounder(quint8(action));
    const LkMessage reply = sounderInformation();
    QCOMPARE(int(numberedByte(reply, 20)), forced);
    QCOMPARE(int(numberedByte(reply, 22)), state);
    QCOMPARE(int(numberedByte(reply, 21)), state);
    // An output, not an input.
    QCOMPARE(capabilityBits(reply) & 0x03, 0x02);
}

// A reset of this panel reports the fires and faults that still stand
// again, as they stand: a fault the operator accepted stays accepted, and
// each keeps the time it began, whatever the clock says at the reset. A
// disablement still standing is not logged again: the disabled-point maps
// and the counts carry it through the reset.
void tst_PanelSimPlays::standingEventsKeepTheirTimeAndAcceptance()
{
    constexpr int EventLogData = 139;
    constexpr quint32 Began = 1000000000;
    const PacketKind &data = *LkSpeakCodec::kindNamed(QStringLiteral("eventlog-data"));
    const auto read = [&data](const LkMessage &message) { return *LkSpeakCodec::readPayload(data, message.payload); };
    const auto line = [](const QVariantMap &event) {
        return QStringLiteral("node=%1 point=%2 time=%3 accept=%4")
            .arg(event.value(QStringLiteral("node")).toInt())
            .arg(event.value(QStringLiteral("point")).toInt())
            .arg(event.value(QStringLiteral("time")).toUInt())
            .arg(event.value(QStringLiteral("accept")).toInt());
    };
    Controller::setPanelSeconds(Began);
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fault, 1, 1, DetectorPoint));
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 2, 1, 4));
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Disablement, 1, 1, DisabledPoint));
    QVERIFY(settled());
    const QVector<LkMessage> raised = m_engine->received(EventLogData);
    QCOMPARE(raised.size(), 3);
    QVariantMap fault = read(raised.at(0));
    const QVariantMap fire = read(raised.at(1));
    m_engine->send("eventlog-accept", {{QStringLiteral("node"), fault.value(QStringLiteral("node"))},
                                       {QStringLiteral("seqNo"), fault.value(QStringLiteral("seqNo"))},
                                       {QStringLiteral("eventCode"), fault.value(QStringLiteral("eventCode"))}});
    QVERIFY(settled());
    constexpr int Accepted = 1;
    fault.insert(QStringLiteral("accept"), Accepted);

    Controller::setPanelSeconds(Began + 3600);
    const int from = m_engine->count();
    QVERIFY(m_eventLog->resetPanel(1));
    QVERIFY(settled());
    const QVector<LkMessage> logged = m_engine->received(EventLogData, from);
    QStringList loggedLines;
    for (const LkMessage &message : logged)
        loggedLines << line(read(message));
    QVERIFY2(logged.size() == 3, qPrintable(loggedLines.join(QLatin1String(", "))));
    QCOMPARE(read(logged.at(0)).value(QStringLiteral("eventCode")).toInt(), int(m_controller->site().resetEventCode));
    QCOMPARE(line(read(logged.at(1))), line(fault));
    QCOMPARE(line(read(logged.at(2))), line(fire));
}

// The typed reset is the operator's reset: the sounders' silence ends with
// it, as with the panel's RESET key.
void tst_PanelSimPlays::typedResetEndsTheSilence()
{
    constexpr quint16 SoundersSilenced = 1u << 6;
    constexpr quint8 PressedSilenceKey = 0x80 | 45;
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 1, 1, DetectorPoint));
    m_engine->send("input-point-change", {{QStringLiteral("group"), 0}, {QStringLiteral("input"), PressedSilenceKey}});
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->status().statusWord & SoundersSilenced, Timeout);
    QVERIFY(m_eventLog->resetPanel(1));
    QCOMPARE(m_controller->status().statusWord & SoundersSilenced, 0);
}

void tst_PanelSimPlays::zoneLedsShowOnlyThisPanelsZones_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("lit");
    // Loop 1 of each: panel 1's point 1 and panel 3's point 61 lie in zone
    // 13; panel 1's point 41 in zone 17, which has no LED.
    QTest::newRow("this panel") << 1 << 1 << 13 << true;
    QTest::newRow("another panel, same zone") << 3 << 61 << 13 << false;
    QTest::newRow("a zone past the LEDs") << 1 << 41 << 17 << false;
}

// A zone LED is this panel's zone: a fire in the same zone number of
// another panel leaves it dark, and a zone without an LED lights none (nor
// the regional board's LEDs after them).
void tst_PanelSimPlays::zoneLedsShowOnlyThisPanelsZones()
{
    QFETCH(int, panel);
    QFETCH(int, point);
    QFETCH(int, zone);
    QFETCH(bool, lit);
    QCOMPARE(int(demoPoint(m_controller->site(), quint8(panel), 1, quint8(point)).zone), zone);
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, quint8(panel), 1, quint8(point)));
    QVERIFY(settled());
    QVERIFY(m_engine->output(Controller::RealOutput, Controller::GeneralFireLed) != 0);
    constexpr quint8 LastRealOutput = 39;
    for (quint8 led = FirstZoneLed; led <= LastRealOutput; ++led)
        QCOMPARE(m_engine->output(Controller::RealOutput, led) != 0, lit && led == FirstZoneLed + zone - 1);
}

// The sounders' "activated" LED is lit while sounders sound: through a
// fire until they are silenced, and while a sounder is forced on.
void tst_PanelSimPlays::soundersLedFollowsTheSounders()
{
    constexpr quint8 PressedSilenceKey = 0x80 | 45;
    const auto ledLit = [this] { return m_engine->output(Controller::RealOutput, SoundersActivatedLed) != 0; };
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 1, 1, DetectorPoint));
    QTRY_VERIFY_WITH_TIMEOUT(ledLit(), Timeout);
    m_engine->send("input-point-change", {{QStringLiteral("group"), 0}, {QStringLiteral("input"), PressedSilenceKey}});
    QTRY_VERIFY_WITH_TIMEOUT(!ledLit(), Timeout);
    m_engine->send("input-point-change", {{QStringLiteral("group"), 0}, {QStringLiteral("input"), PressedSilenceKey}});
    QTRY_VERIFY_WITH_TIMEOUT(ledLit(), Timeout);
    QVERIFY(m_eventLog->resetPanel(1));
    QTRY_VERIFY_WITH_TIMEOUT(!ledLit(), Timeout);

    forceSounder(3);
    QTRY_VERIFY_WITH_TIMEOUT(ledLit(), Timeout);
    forceSounder(2);
    QTRY_VERIFY_WITH_TIMEOUT(!ledLit(), Timeout);
}

void tst_PanelSimPlays::soundersSoundThroughTheAlarm_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("active");
    // The sounder's output state (byte 21: 0 off, 1 on) and whether the
    // high-priority statuses say the sounders are active.
    QTest::newRow("quiet") << "" << 0 << false;
    QTest::newRow("fire") << "fire" << 1 << true;
    QTest::newRow("silenced") << "fire silence" << 0 << false;
    QTest::newRow("resounded") << "fire silence silence" << 1 << true;
    QTest::newRow("reset") << "fire reset" << 0 << false;
    QTest::newRow("switched off") << "fire sounders-off" << 0 << false;
    QTest::newRow("forced off through the fire") << "force-off fire" << 0 << true;
    QTest::newRow("forced on") << "force-on" << 1 << true;
    QTest::newRow("forced on, silenced") << "force-on fire silence" << 1 << true;
}

// A fire sounds the sounders until they are silenced or switched off, or
// the panel is reset; a forced sounder keeps the state its force holds it
// in. Both its point information and the sounders' active flag say so.
void tst_PanelSimPlays::soundersSoundThroughTheAlarm()
{
    QFETCH(QString, steps);
    QFETCH(int, state);
    QFETCH(bool, active);
    constexpr quint8 PressedSilenceKey = 0x80 | 45;
    constexpr int SoundersActiveFlag = 0x08;
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("fire")) {
            QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 1, 1, DetectorPoint));
        } else if (step == QLatin1String("silence")) {
            const quint16 before = m_controller->status().statusWord;
            m_engine->send("input-point-change",
                           {{QStringLiteral("group"), 0}, {QStringLiteral("input"), PressedSilenceKey}});
            QTRY_VERIFY_WITH_TIMEOUT(m_controller->status().statusWord != before, Timeout);
        } else if (step == QLatin1String("reset")) {
            QVERIFY(m_eventLog->resetPanel(1));
        } else if (step == QLatin1String("sounders-off")) {
            m_controller->status().statusWord |= SiteStatus::SoundersOffBit;
            m_controller->sendHighPriorityStatuses();
        } else {
            forceSounder(step == QLatin1String("force-on") ? 1 : 2);
        }
        QVERIFY(settled());
    }
    const LkMessage reply = sounderInformation();
    QCOMPARE(int(numberedByte(reply, 21)), state);
    if (steps.isEmpty())
        m_controller->sendHighPriorityStatuses();
    QVERIFY(settled());
    const int flags = highPriorityFlags();
    QVERIFY(flags >= 0);
    QCOMPARE(flags & SoundersActiveFlag, active ? SoundersActiveFlag : 0);
}

void tst_PanelSimPlays::disabledPointIsDisabledInItsOwnParts_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("capability");
    QTest::addColumn<int>("status");
    // Capability: 1 input, 2 output; status: 4 input disabled, 8 output
    // disabled.
    QTest::newRow("a detector, input only") << int(DetectorPoint) << 0x01 << 0x04;
    QTest::newRow("a sounder, output only") << int(SounderPoint) << 0x02 << 0x08;
}

// A disabled point is disabled in the parts it has: a detector has no
// output to be disabled.
void tst_PanelSimPlays::disabledPointIsDisabledInItsOwnParts()
{
    QFETCH(int, point);
    QFETCH(int, capability);
    QFETCH(int, status);
    constexpr int CapabilityByte = 10;
    constexpr int StatusByte = 1;
    for (SiteChannel &channel : m_controller->editSite().configuration.panels.first().channels) {
        if (channel.kind == LoopKind && channel.address == 1)
            channel.findPoint(quint8(point))->disabled = true;
    }
    const LkMessage reply = sounderInformation(quint8(point));
    QCOMPARE(int(byteAt(reply, CapabilityByte)), capability);
    QCOMPARE(int(byteAt(reply, StatusByte)), status);
}

// The engine fetches a long log while it is busy storing: the history waits
// in the link, and a fire raised meanwhile must not wait behind all of it.
void tst_PanelSimPlays::fireGoesOutAheadOfTheHistoryNotSentYet()
{
    // Far more than the system's socket buffers hold while the engine reads
    // nothing.
    constexpr int Logged = 8000;
    constexpr int DataFunction = 139;
    constexpr quint16 LiveClient = EventLogService::LiveClient;
    QVERIFY(m_eventLog->raise(EventLogService::Kind::Fault, Logged, 1));
    QVERIFY(settled());

    const int from = m_engine->count();
    const QByteArray filter = QByteArray::fromHex("010100000000ffff0000000003ffffff00000000");
    constexpr quint32 AnswerWanted = 0x80;
    m_engine->send("eventlog-registration",
                   {{"lead", 1}, {"first", 2}, {"second", 0}, {"third", 0}, {"fourth", 3}, {"filter", filter}},
                   QByteArray(), AnswerWanted);
    constexpr int AckFunction = 146;
    QTRY_VERIFY_WITH_TIMEOUT(!m_engine->received(AckFunction, from).isEmpty(), Timeout);
    const std::optional<QVariantMap> accepted =
        LkSpeakCodec::readPayload(*LkSpeakCodec::kindNamed(QStringLiteral("eventlog-ack")),
                                  m_engine->received(AckFunction, from).constFirst().payload);
    QVERIFY(accepted);
    const quint16 historicClient = quint16(accepted->value(QStringLiteral("client")).toUInt());
    QVERIFY(historicClient != LiveClient);

    m_engine->pauseReading();
    constexpr int RegistrationAck = 1;
    m_engine->send("eventlog-ack",
                   {{"client", historicClient}, {"sequence", 0}, {"status", 0}, {"type", RegistrationAck}});
    // History waits in the controller while the engine reads nothing.
    QTRY_VERIFY_WITH_TIMEOUT(m_link->queuedBytes() > 0, Timeout);
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 1, 1, DetectorPoint));
    m_engine->resumeReading();
    QTRY_VERIFY_WITH_TIMEOUT(m_eventLog->status().contains(QStringLiteral("historic-sent=%1 ").arg(Logged)), Timeout);
    QVERIFY(settled());

    int historicBeforeFire = -1;
    int historic = 0;
    for (const LkMessage &data : m_engine->received(DataFunction, from)) {
        const std::optional<QVariantMap> fields =
            LkSpeakCodec::readPayload(*LkSpeakCodec::kindNamed(QStringLiteral("eventlog-data")), data.payload);
        QVERIFY(fields);
        if (fields->value(QStringLiteral("client")).toUInt() == historicClient)
            ++historic;
        else if (historicBeforeFire < 0)
            historicBeforeFire = historic;
    }
    QCOMPARE(historic, Logged);
    QVERIFY2(historicBeforeFire >= 0, "the fire's live event never came");
    QVERIFY2(
        historicBeforeFire < Logged / 2,
        qPrintable(QStringLiteral("the fire came after %1 of %2 historic events").arg(historicBeforeFire).arg(Logged)));
}

void tst_PanelSimPlays::everyConnectionBringsTheOutputsHeld_data()
{
    QTest::addColumn<QString>("gap");
    QTest::addColumn<bool>("engineRestarts");
    QTest::newRow("this panel's reset in the gap") << "reset" << false;
    QTest::newRow("a reset and a fire in another zone in the gap") << "reset fire" << false;
    QTest::newRow("an engine started again") << "" << true;
}

// A connection that no synchronisation follows brings the engine every
// output it holds, in the controller's mode: those a gap lit and those it
// put out, and all of them to an engine started again, which holds none;
// the points named are the engine's own.
void tst_PanelSimPlays::everyConnectionBringsTheOutputsHeld()
{
    QFETCH(QString, gap);
    QFETCH(bool, engineRestarts);
    constexpr quint8 PointOfAnotherZone = 11;
    QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 1, 1, DetectorPoint));
    QVERIFY(settled());
    m_link->close();
    QTRY_VERIFY_WITH_TIMEOUT(!m_link->isConnected(), Timeout);
    for (const QString &step : gap.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("reset"))
            QVERIFY(m_eventLog->resetPanel(1));
        else
            QVERIFY(m_eventLog->raiseOnPoint(EventLogService::Kind::Fire, 1, 1, PointOfAnotherZone));
    }
    if (engineRestarts)
        m_engine->forgetOutputs();
    const int from = m_engine->count();
    m_link->open();
    QTRY_VERIFY_WITH_TIMEOUT(m_link->isConnected(), Timeout);
    QVERIFY(settled());
    QMap<quint16, int> held;
    const QMap<quint16, Controller::OutputMode> &outputs = m_controller->heldOutputs();
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it)
        held.insert(it.key(), it.value());
    QVERIFY(held.contains(quint16(Controller::RealOutput << 8 | Controller::GeneralFireLed))
            == (gap != QLatin1String("reset")));
    QCOMPARE(m_engine->outputs(), held);
    for (const LkMessage &off : m_engine->received(Controller::OutputsOff, from)) {
        const quint8 kind = quint8(off.payload.at(0)) & 0x0F;
        const int last = quint8(off.payload.at(1)) + quint8(off.payload.at(2)) - 1;
        QVERIFY(quint8(off.payload.at(1)) >= 1);
        QVERIFY2(last <= (kind == Controller::RealOutput ? Controller::LastRealOutput : Controller::LastBusOutput),
                 qPrintable(QStringLiteral("kind %1 up to %2").arg(kind).arg(last)));
    }
}

QTEST_GUILESS_MAIN(tst_PanelSimPlays)
#include "tst_panelsimplays.moc"
