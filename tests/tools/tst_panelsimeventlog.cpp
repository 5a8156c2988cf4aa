#include "EventLogEmulator.h"
#include "SyncPage.h"

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int Timeout = 10000;
constexpr int DataFunction = 139;
constexpr int AckFunction = 146;
// Far more than the emulator puts on the link at once: its transfer is
// still going when the engine's request comes.
constexpr int LongLog = 4000;
constexpr quint16 HistoricClient = EventLogService::FirstHistoricClient;
constexpr quint16 LiveClient = EventLogService::LiveClient;
constexpr quint16 AnyClient = 65535;
// The engine's acknowledgement types and statuses.
constexpr quint8 RegistrationAck = 1;
constexpr quint8 DeRegistrationConfirmed = 2;
constexpr quint8 DataAck = 3;
constexpr quint8 TransferComplete = 12;
constexpr quint8 ReSyncRequest = 14;
constexpr quint8 AcknowledgeEvents = 15;
constexpr quint8 HistoricStatus = 0;
constexpr quint8 LiveStatus = 1;
constexpr quint8 ReSyncStatus = 2;
constexpr quint8 RegistrationService = 50;

QVariantMap fieldsOf(const char *kindName, const QByteArray &payload)
{
    return LkSpeakCodec::readPayload(*LkSpeakCodec::kindNamed(QLatin1String(kindName)), payload)
        .value_or(QVariantMap{});
}

// The header of the engine's answer to one of the emulator's packets.
LkHeader replyTo(const LkHeader &request)
{
    LkHeader reply = request;
    reply.destination = request.source;
    reply.source = request.destination;
    reply.firstAddress = request.secondAddress;
    reply.secondAddress = request.firstAddress;
    reply.firstService = request.secondService;
    reply.secondService = request.firstService;
    return reply;
}

} // namespace

// The controller emulator's event-log service as the engine's historic
// client and acknowledgements meet it: the engine's request for a
// re-synchronisation while the log is being handed over, acknowledgements
// given in the wrong order, a connection lost with events unacknowledged,
// and a transfer held after some of its events while a live one goes out.
class tst_PanelSimEventLog final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reSyncDuringTheTransferStillEndsIt_data();
    void reSyncDuringTheTransferStillEndsIt();
    void historyGoesAsTheEngineAcknowledgesIt_data();
    void historyGoesAsTheEngineAcknowledgesIt();
    void awaitedAcknowledgementsGoWithTheConnection();
    void latestEventsSentAgainAreAwaitedAgain();
    void stoppedClockStampsWhatIsLogged();
    void heldTransferLetsALiveEventIn_data();
    void heldTransferLetsALiveEventIn();
    void holdGoesWithTheConnection();
    void newConnectionIsAskedForAcknowledgementsAgain();
    void clientRegisteredBeforeTheLatestIsDeRegistered();
    void emptyLogsCopyIsComplete();
    void firesDuringASyncLeaveItsWindowAlone();

private:
    bool connectToEngine();
    // One packet of the engine, as the link would hand it over.
    void receive(const char *kindName, const QVariantMap &fields, LkHeader header = {});
    void registerHistoricClient(quint16 client = HistoricClient);
    void receiveAck(quint16 client, quint8 status, quint8 type);
    void acknowledge(const LkMessage &data, quint8 status);
    // The event-log data the engine's end has received for the client, in
    // order.
    QList<LkMessage> dataFor(quint16 client) const;
    QList<quint8> ackTypesSent() const;
    // The latest packet of the kind the engine's end has received.
    std::optional<LkMessage> latest(const char *kindName) const;
    // The sync pages the engine's end has received from the index on.
    QList<LkMessage> pagesFrom(int from) const;
    int historicSent() const;
    int logLength() const;
    QStringList faults() const { return m_rig->lines.filter(QStringLiteral("eventlog fault")); }

    std::unique_ptr<EventLogEmulator> m_rig;
};

void tst_PanelSimEventLog::init()
{
    m_rig = std::make_unique<EventLogEmulator>();
}

void tst_PanelSimEventLog::cleanup()
{
    m_rig.reset();
}

bool tst_PanelSimEventLog::connectToEngine()
{
    m_rig->link.open();
    return QTest::qWaitFor([this] { return m_rig->engine.isConnected() && m_rig->link.isConnected(); }, Timeout);
}

void tst_PanelSimEventLog::receive(const char *kindName, const QVariantMap &fields, LkHeader header)
{
    const PacketKind *kind = LkSpeakCodec::kindNamed(QLatin1String(kindName));
    QVERIFY(kind);
    header.function = quint32(kind->function);
    emit m_rig->link.frameReceived(LinkFrame{RecordingEngineEnd::LkSpeakChannel,
                                             LkSpeakCodec::encode(header, LkSpeakCodec::writePayload(*kind, fields))});
}

void tst_PanelSimEventLog::registerHistoricClient(quint16 client)
{
    LkHeader header;
    header.secondService = 0x80 | RegistrationService;
    receive("eventlog-registration",
            {{"lead", 1},
             {"first", 2},
             {"second", 0},
             {"third", 0},
             {"fourth", 3},
             {"filter", QByteArray::fromHex("010100000000ffff0000000003ffffff00000000")}},
            header);
    QVERIFY2(m_rig->lines.contains(QStringLiteral("eventlog registered client=%1").arg(client)),
             qPrintable(m_rig->lines.join('\n')));
}

void tst_PanelSimEventLog::receiveAck(quint16 client, quint8 status, quint8 type)
{
    receive("eventlog-ack", {{"client", client}, {"sequence", 0}, {"status", status}, {"type", type}});
}

void tst_PanelSimEventLog::acknowledge(const LkMessage &data, quint8 status)
{
    const QVariantMap fields = fieldsOf("eventlog-data", data.payload);
    receive("eventlog-ack",
            {{"client", fields.value(QStringLiteral("client"))},
             {"sequence", fields.value(QStringLiteral("seqNo"))},
             {"status", status},
             {"type", DataAck}},
            replyTo(data.header));
}

QList<LkMessage> tst_PanelSimEventLog::dataFor(quint16 client) const
{
    QList<LkMessage> found;
    for (const LkMessage &data : m_rig->engine.messages(DataFunction)) {
        if (fieldsOf("eventlog-data", data.payload).value(QStringLiteral("client")).toUInt() == client)
            found << data;
    }
    return found;
}

QList<quint8> tst_PanelSimEventLog::ackTypesSent() const
{
    QList<quint8> types;
    for (const QByteArray &payload : m_rig->engine.payloads(AckFunction))
        types << quint8(fieldsOf("eventlog-ack", payload).value(QStringLiteral("type")).toUInt());
    return types;
}

std::optional<LkMessage> tst_PanelSimEventLog::latest(const char *kindName) const
{
    const QList<LkMessage> all = m_rig->engine.messages(LkSpeakCodec::kindNamed(QLatin1String(kindName))->function);
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        const PacketKind *kind = LkSpeakCodec::kindOf(*it);
        if (kind && QLatin1String(kind->name) == QLatin1String(kindName))
            return *it;
    }
    return std::nullopt;
}

QList<LkMessage> tst_PanelSimEventLog::pagesFrom(int from) const
{
    QList<LkMessage> pages;
    for (const LkMessage &message : m_rig->engine.messages(SyncPage::SupportFunction, from)) {
        if (SyncPage::identify(message.payload))
            pages << message;
    }
    return pages;
}

int tst_PanelSimEventLog::historicSent() const
{
    static const QRegularExpression sent(QStringLiteral("\\bhistoric-sent=(\\d+)"));
    return sent.match(m_rig->eventLog.status()).captured(1).toInt();
}

int tst_PanelSimEventLog::logLength() const
{
    static const QRegularExpression length(QStringLiteral("\\blog=(\\d+)"));
    return length.match(m_rig->eventLog.status()).captured(1).toInt();
}

void tst_PanelSimEventLog::reSyncDuringTheTransferStillEndsIt_data()
{
    // Of the history sent before the request, the part the engine handled
    // between asking and being told to acknowledge again goes
    // unacknowledged: none, some, or all of it (as fractions).
    QTest::addColumn<double>("unacknowledgedFrom");
    QTest::addColumn<double>("unacknowledgedTo");
    QTest::newRow("every packet acknowledged") << 0.0 << 0.0;
    QTest::newRow("a run in the middle unacknowledged") << 0.25 << 0.75;
    QTest::newRow("the end unacknowledged") << 0.5 << 1.0;
    QTest::newRow("none acknowledged") << 0.0 << 1.0;
}

// The engine asks for a re-synchronisation while the log is being handed
// over: it acknowledges no event until the controller says so again, so
// part of the history sent before its request may never be acknowledged.
// The transfer still ends once everything sent after it is, with no fault;
// what was sent after the request must still come back in order.
void tst_PanelSimEventLog::reSyncDuringTheTransferStillEndsIt()
{
    QFETCH(double, unacknowledgedFrom);
    QFETCH(double, unacknowledgedTo);
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault %1").arg(LongLog));
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog acks"));
    registerHistoricClient();
    receiveAck(HistoricClient, 0, RegistrationAck);
    const int sentBefore = historicSent();
    QVERIFY2(sentBefore > 0 && sentBefore + 1 < LongLog, qPrintable(m_rig->eventLog.status()));
    receiveAck(AnyClient, ReSyncStatus, ReSyncRequest);
    QVERIFY(m_rig->lines.contains(QStringLiteral("eventlog resync-requested")));

    QTRY_VERIFY_WITH_TIMEOUT(dataFor(HistoricClient).size() > sentBefore + 1, Timeout);
    QList<LkMessage> history = dataFor(HistoricClient);
    const int skipFrom = int(unacknowledgedFrom * sentBefore);
    const int skipTo = int(unacknowledgedTo * sentBefore);
    for (int i = 0; i < sentBefore; ++i) {
        if (i < skipFrom || i >= skipTo)
            acknowledge(history.at(i), HistoricStatus);
    }
    QVERIFY2(faults().isEmpty(), qPrintable(faults().mid(0, 5).join('\n')));

    const LkMessage &early = history.at(sentBefore + 1);
    acknowledge(early, HistoricStatus);
    const QStringList outOfOrder{
        QStringLiteral("eventlog fault historic acknowledgement of %1 client %2: out of order")
            .arg(fieldsOf("eventlog-data", early.payload).value(QStringLiteral("seqNo")).toUInt())
            .arg(HistoricClient)};
    QCOMPARE(faults(), outOfOrder);
    // What was sent after the request is awaited, and the rest of the log
    // follows only as it is acknowledged.
    for (int acknowledged = sentBefore; acknowledged < LongLog - 1;) {
        QTRY_VERIFY_WITH_TIMEOUT(dataFor(HistoricClient).size() > acknowledged, Timeout);
        history = dataFor(HistoricClient);
        for (; acknowledged < std::min(int(history.size()), LongLog - 1); ++acknowledged)
            acknowledge(history.at(acknowledged), HistoricStatus);
    }
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(HistoricClient).size(), LongLog, Timeout);
    history = dataFor(HistoricClient);
    QVERIFY2(m_rig->lines.filter(QStringLiteral("eventlog historic-done")).isEmpty(),
             qPrintable(m_rig->eventLog.status()));

    acknowledge(history.last(), HistoricStatus);
    QCOMPARE(faults(), outOfOrder);
    QVERIFY2(m_rig->lines.contains(QStringLiteral("eventlog historic-done client=%1").arg(HistoricClient)),
             qPrintable(m_rig->eventLog.status()));
    QTRY_VERIFY_WITH_TIMEOUT(ackTypesSent().contains(TransferComplete), Timeout);
}

void tst_PanelSimEventLog::historyGoesAsTheEngineAcknowledgesIt_data()
{
    QTest::addColumn<bool>("acknowledging");
    QTest::newRow("acknowledged") << true;
    QTest::newRow("unacknowledged") << false;
}

// A live fire goes out behind the history already sent: while the engine
// acknowledges, no more than a few packets of it are on their way, and once
// a refill's worth of them are acknowledged as many go again;
// unacknowledged, only the link's room holds it back.
void tst_PanelSimEventLog::historyGoesAsTheEngineAcknowledgesIt()
{
    QFETCH(bool, acknowledging);
    constexpr int Awaited = EventLogService::HistoricAwaitedMost;
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault %1").arg(LongLog));
    QVERIFY(connectToEngine());
    if (acknowledging)
        m_rig->interpreter.enqueue(QStringLiteral("eventlog acks"));
    registerHistoricClient();
    receiveAck(HistoricClient, 0, RegistrationAck);
    if (!acknowledging) {
        QVERIFY2(historicSent() > Awaited, qPrintable(m_rig->eventLog.status()));
        return;
    }
    QCOMPARE(historicSent(), Awaited);
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(HistoricClient).size(), Awaited, Timeout);
    const QList<LkMessage> history = dataFor(HistoricClient);
    // A refill's worth taken, as many go at once.
    constexpr int Refill = EventLogService::HistoricRefill;
    for (int i = 0; i < Refill - 1; ++i)
        acknowledge(history.at(i), HistoricStatus);
    QCOMPARE(historicSent(), Awaited);
    acknowledge(history.at(Refill - 1), HistoricStatus);
    QCOMPARE(historicSent(), Awaited + Refill);
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join('\n')));
}

// The latest events sent again go out as they stand, under their own
// numbers, and are awaited again: each repeat's acknowledgement is in order.
void tst_PanelSimEventLog::latestEventsSentAgainAreAwaitedAgain()
{
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog acks"));
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault 3"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 3, Timeout);
    for (const LkMessage &data : dataFor(LiveClient))
        acknowledge(data, LiveStatus);
    m_rig->interpreter.enqueue(QStringLiteral("eventlog resend 2"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 5, Timeout);
    QVERIFY(m_rig->lines.contains(QStringLiteral("eventlog resent 2")));
    const QList<LkMessage> data = dataFor(LiveClient);
    // The same events; only the log's length has grown since they were sent.
    const auto event = [&data](int i) {
        QVariantMap fields = fieldsOf("eventlog-data", data.at(i).payload);
        fields.remove(QStringLiteral("total"));
        return fields;
    };
    for (int i = 1; i < 3; ++i)
        QCOMPARE(event(i + 2), event(i));
    acknowledge(data.at(3), LiveStatus);
    acknowledge(data.at(4), LiveStatus);
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join('\n')));
    QVERIFY2(m_rig->lines.contains(QStringLiteral("eventlog live-acked 5 last=3")),
             qPrintable(m_rig->lines.join('\n')));
}

// A stopped clock stamps what is logged with its second, as a clock set
// back does; once it runs, it goes on from there.
void tst_PanelSimEventLog::stoppedClockStampsWhatIsLogged()
{
    constexpr quint32 Stopped = 1000;
    const quint32 before = Controller::panelSeconds();
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("clock stop %1").arg(Stopped));
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault 2"));
    m_rig->interpreter.enqueue(QStringLiteral("clock run"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 2, Timeout);
    for (const LkMessage &data : dataFor(LiveClient))
        QCOMPARE(fieldsOf("eventlog-data", data.payload).value(QStringLiteral("time")).toUInt(), Stopped);
    QVERIFY(m_rig->lines.contains(QStringLiteral("clock-stopped %1").arg(Stopped)));
    QVERIFY(m_rig->lines.contains(QStringLiteral("clock-runs %1").arg(Stopped)));
    const quint32 running = Controller::panelSeconds();
    QVERIFY2(running >= Stopped && running <= Stopped + 60, qPrintable(QString::number(running)));
    Controller::setPanelSeconds(before);
}

// An event sent on a connection that was lost is never acknowledged on the
// next one: the events sent on the new connection are acknowledged without
// waiting for it.
void tst_PanelSimEventLog::awaitedAcknowledgementsGoWithTheConnection()
{
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog acks"));
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault 1"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 1, Timeout);

    QSignalSpy disconnected(&m_rig->controller, &Controller::disconnected);
    m_rig->link.close();
    QVERIFY(!disconnected.isEmpty() || disconnected.wait(Timeout));
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault 1"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 2, Timeout);
    acknowledge(dataFor(LiveClient).last(), LiveStatus);
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join('\n')));
    QVERIFY2(m_rig->lines.contains(QStringLiteral("eventlog live-acked 1 last=2")),
             qPrintable(m_rig->lines.join('\n')));
}

void tst_PanelSimEventLog::heldTransferLetsALiveEventIn_data()
{
    // Whether the hold is set before the engine registers or while the
    // transfer runs, and after how many events it stops.
    QTest::addColumn<bool>("whileTransferring");
    QTest::addColumn<int>("heldAfter");
    QTest::newRow("before any history") << false << 0;
    QTest::newRow("after the first event") << false << 1;
    QTest::newRow("in the middle") << false << LongLog / 2;
    QTest::newRow("before the last event") << false << LongLog - 1;
    QTest::newRow("set while the transfer runs") << true << LongLog - 10;
}

// A held transfer sends exactly so many events and says so; a live event
// raised meanwhile reaches the engine right behind the last of them, and
// the release sends the rest, in the log's order, to the end of the
// transfer.
void tst_PanelSimEventLog::heldTransferLetsALiveEventIn()
{
    QFETCH(bool, whileTransferring);
    QFETCH(int, heldAfter);
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault %1").arg(LongLog));
    const int logged = logLength();
    QCOMPARE(logged, LongLog);
    QVERIFY(connectToEngine());
    if (!whileTransferring)
        m_rig->interpreter.enqueue(QStringLiteral("eventlog hold %1").arg(heldAfter));
    registerHistoricClient();
    receiveAck(HistoricClient, 0, RegistrationAck);
    if (whileTransferring) {
        QVERIFY2(historicSent() < heldAfter, qPrintable(m_rig->eventLog.status()));
        m_rig->interpreter.enqueue(QStringLiteral("eventlog hold %1").arg(heldAfter));
    }
    const QString held = QStringLiteral("eventlog historic-held %1 client=%2").arg(heldAfter).arg(HistoricClient);
    QTRY_VERIFY2_WITH_TIMEOUT(m_rig->lines.contains(held), qPrintable(m_rig->lines.join('\n')), Timeout);
    QCOMPARE(historicSent(), heldAfter);
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(HistoricClient).size(), heldAfter, Timeout);

    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fire"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 1, Timeout);
    QCOMPARE(dataFor(HistoricClient).size(), heldAfter);
    QCOMPARE(historicSent(), heldAfter);

    m_rig->interpreter.enqueue(QStringLiteral("eventlog release"));
    QVERIFY(m_rig->lines.contains(
        QStringLiteral("eventlog released client=%1 sent=%2").arg(HistoricClient).arg(heldAfter)));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(HistoricClient).size(), logged, Timeout);
    QVERIFY(
        m_rig->lines.contains(QStringLiteral("eventlog historic-sent %1 client=%2").arg(logged).arg(HistoricClient)));
    // On the wire: the held history, the live event, the rest of it.
    QList<int> order;
    for (const LkMessage &data : m_rig->engine.messages(DataFunction)) {
        const QVariantMap fields = fieldsOf("eventlog-data", data.payload);
        order << (fields.value(QStringLiteral("client")).toUInt() == LiveClient
                      ? -1
                      : fields.value(QStringLiteral("position")).toInt());
    }
    QList<int> expected;
    for (int i = 0; i < logged; ++i)
        expected << i;
    expected.insert(heldAfter, -1);
    QCOMPARE(order, expected);
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join('\n')));
}

// A hold whose transfer the lost connection ended is gone: the next
// transfer sends the whole log, and a release then holds nothing.
void tst_PanelSimEventLog::holdGoesWithTheConnection()
{
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault %1").arg(LongLog));
    const int logged = logLength();
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog hold 10"));
    QVERIFY(m_rig->lines.contains(QStringLiteral("eventlog hold after=10")));
    registerHistoricClient();
    receiveAck(HistoricClient, 0, RegistrationAck);
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(HistoricClient).size(), 10, Timeout);

    QSignalSpy disconnected(&m_rig->controller, &Controller::disconnected);
    m_rig->link.close();
    QVERIFY(!disconnected.isEmpty() || disconnected.wait(Timeout));
    QVERIFY(connectToEngine());
    const quint16 next = HistoricClient + 1;
    registerHistoricClient(next);
    receiveAck(next, 0, RegistrationAck);
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_rig->lines.contains(QStringLiteral("eventlog historic-sent %1 client=%2").arg(logged).arg(next)),
        qPrintable(m_rig->eventLog.status()), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(next).size(), logged, Timeout);
    QCOMPARE(m_rig->lines.filter(QStringLiteral("eventlog historic-held")).size(), 1);
    m_rig->interpreter.enqueue(QStringLiteral("eventlog release"));
    QVERIFY(m_rig->lines.contains(QStringLiteral("eventlog released nothing held")));
}

// An engine acknowledges events only once told to, and the engine of a new
// connection may have started since (its acknowledgements off): a
// controller that awaits acknowledgements tells every new connection so
// before anything else, and its transfer to the new engine ends once that
// engine has acknowledged it.
void tst_PanelSimEventLog::newConnectionIsAskedForAcknowledgementsAgain()
{
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog acks"));
    QTRY_COMPARE_WITH_TIMEOUT(ackTypesSent(), QList<quint8>{AcknowledgeEvents}, Timeout);
    QSignalSpy disconnected(&m_rig->controller, &Controller::disconnected);
    m_rig->link.close();
    QVERIFY(!disconnected.isEmpty() || disconnected.wait(Timeout));
    const int from = m_rig->engine.count();
    QVERIFY(connectToEngine());
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault 1"));
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(LiveClient).size(), 1, Timeout);

    // Before anything else on the connection.
    const QList<LkMessage> told = m_rig->engine.messages(AckFunction, from);
    QVERIFY(!told.isEmpty());
    QCOMPARE(m_rig->engine.messages(AckFunction, from + 1).size(), told.size() - 1);
    QCOMPARE(fieldsOf("eventlog-ack", told.first().payload).value(QStringLiteral("type")).toUInt(),
             uint(AcknowledgeEvents));
    QVERIFY(m_rig->lines.contains(QStringLiteral("eventlog acks asked again on the new connection")));
    registerHistoricClient();
    receiveAck(HistoricClient, 0, RegistrationAck);
    QTRY_COMPARE_WITH_TIMEOUT(dataFor(HistoricClient).size(), logLength(), Timeout);
    QVERIFY(m_rig->lines.filter(QStringLiteral("eventlog historic-done")).isEmpty());
    for (const LkMessage &data : dataFor(HistoricClient))
        acknowledge(data, HistoricStatus);
    acknowledge(dataFor(LiveClient).first(), LiveStatus);
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join('\n')));
    QVERIFY2(m_rig->lines.contains(QStringLiteral("eventlog historic-done client=%1").arg(HistoricClient)),
             qPrintable(m_rig->eventLog.status()));
}

// The engine gives up a fetch whose registration the controller has not
// answered yet, and registers again: the answer to the first still comes,
// and the engine de-registers that client. The controller confirms it, and
// the transfer to the latest client goes on.
void tst_PanelSimEventLog::clientRegisteredBeforeTheLatestIsDeRegistered()
{
    m_rig->interpreter.enqueue(QStringLiteral("eventlog raise fault 5"));
    QVERIFY(connectToEngine());
    registerHistoricClient(HistoricClient);
    registerHistoricClient(HistoricClient + 1);
    receive("eventlog-deregistration", {{"client", HistoricClient}});
    QVERIFY2(faults().isEmpty(), qPrintable(faults().join('\n')));
    QVERIFY(m_rig->lines.contains(QStringLiteral("eventlog idle client deregistered client=%1").arg(HistoricClient)));
    QTRY_COMPARE_WITH_TIMEOUT(ackTypesSent().count(DeRegistrationConfirmed), 1, Timeout);

    receiveAck(HistoricClient + 1, 0, RegistrationAck);
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_rig->lines.contains(QStringLiteral("eventlog historic-done client=%1").arg(HistoricClient + 1)),
        qPrintable(m_rig->eventLog.status()), Timeout);
    // Once de-registered, it is no client any more.
    receive("eventlog-deregistration", {{"client", HistoricClient}});
    QCOMPARE(faults(), QStringList{QStringLiteral("eventlog fault de-registration of client %1").arg(HistoricClient)});
}

// A controller with nothing logged still ends the copy as complete: an
// engine left waiting would give it up a minute later and ask again.
void tst_PanelSimEventLog::emptyLogsCopyIsComplete()
{
    QVERIFY(connectToEngine());
    registerHistoricClient(HistoricClient);
    receiveAck(HistoricClient, 0, RegistrationAck);
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_rig->lines.contains(QStringLiteral("eventlog historic-done client=%1").arg(HistoricClient)),
        qPrintable(m_rig->lines.join('\n')), Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(ackTypesSent().count(TransferComplete), 1, Timeout);
    QVERIFY(dataFor(HistoricClient).isEmpty());
}

// A fire raised during a sync sends its counts as two pages of their own,
// which the engine acknowledges as it does the sync's: the sync keeps no more
// of its own pages out than its window, and ends once all of them, not all
// but two a fire, are acknowledged.
void tst_PanelSimEventLog::firesDuringASyncLeaveItsWindowAlone()
{
    QStringList synced;
    connect(&m_rig->session, &SyncSession::reported, this, [&synced](const QString &line) { synced << line; });
    QVERIFY(connectToEngine());
    m_rig->session.start();
    QTRY_VERIFY_WITH_TIMEOUT(latest("connection-request"), Timeout);
    receive("connection-response", {{"constant", QByteArray::fromHex("060100010007")}, {"keyLength", 0}},
            replyTo(latest("connection-request")->header));
    QTRY_VERIFY_WITH_TIMEOUT(latest("engine-configuration"), Timeout);
    receive("acknowledgement", {{"answer", 0}}, replyTo(latest("engine-configuration")->header));
    receiveAck(AnyClient, ReSyncStatus, ReSyncRequest);
    QTRY_VERIFY_WITH_TIMEOUT(latest("signature-transfer-request"), Timeout);
    const int from = m_rig->engine.count();
    receive("signature-transfer-reply", {{"panels", 0}}, replyTo(latest("signature-transfer-request")->header));
    static const QRegularExpression sending(QStringLiteral("^sync signatures held=0 sending=(\\d+) of"));
    const QStringList signatures = synced.filter(sending);
    QCOMPARE(signatures.size(), 1);
    const int pageCount = sending.match(signatures.first()).captured(1).toInt();
    constexpr int window = SyncSession::PagesInFlight;
    QVERIFY2(pageCount > 2 * window, qPrintable(signatures.first()));

    QTRY_COMPARE_WITH_TIMEOUT(pagesFrom(from).size(), window, Timeout);
    QVERIFY(m_rig->eventLog.raise(EventLogService::Kind::Fire, 1, 1));
    QTRY_COMPARE_WITH_TIMEOUT(pagesFrom(from).size(), window + 2, Timeout);
    for (const LkMessage &count : pagesFrom(from).mid(window))
        receive("acknowledgement", {{"answer", 0}}, replyTo(count.header));

    int acknowledged = 0;
    for (int next = 0; acknowledged < pageCount; ++next) {
        if (next == window || next == window + 1)
            continue;
        QTRY_VERIFY_WITH_TIMEOUT(pagesFrom(from).size() > next, Timeout);
        QVERIFY2(synced.filter(QStringLiteral("sync pages-acknowledged")).isEmpty(),
                 qPrintable(QStringLiteral("ended with %1 of %2 pages acknowledged").arg(acknowledged).arg(pageCount)));
        QVERIFY(pagesFrom(from).size() - 2 - acknowledged <= window);
        receive("acknowledgement", {{"answer", 0}}, replyTo(pagesFrom(from).at(next).header));
        ++acknowledged;
    }
    QCOMPARE(synced.filter(QStringLiteral("sync pages-acknowledged")),
             QStringList{QStringLiteral("sync pages-acknowledged status0=%1").arg(pageCount)});
}

QTEST_GUILESS_MAIN(tst_PanelSimEventLog)
#include "tst_panelsimeventlog.moc"
