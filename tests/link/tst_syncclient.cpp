/*
 * Feeds hand-built packets to the SyncClient singleton and checks what comes out: packets sent,
 * signals raised, warnings logged and values written to the BucketMaster store. Packets enter
 * through ReceivedPacket, which takes the channel into account, or straight into the dispatcher
 * through RxLkSpeak. The client and the store are made afresh around each test, while
 * TeskGlobalConfig is carried over from one to the next. Tests about timing put a FakeClock in
 * place first and then create the Supervisor or client whose timers it has to drive, so seconds of
 * waiting pass at once.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "SentPackets.h"
#include "core/BucketMaster.h"
#include "core/SC_LogBudget.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_DispatchTable.h"
#include "link/Supervisor.h"
#include "link/SyncClient.h"

#include <QtTest>

#include <memory>

namespace {

SyncPacket lkSpeak(const QByteArray &body)
{
    return SyncPacket{SyncClient::LkSpeakChannel, body};
}

// Source node 3, destination 0, first address 0, first service 50, second
// address 7, second service 1; the sequence byte tells requests apart.
QByteArray supportRequest(const QByteArray &payload, int layout = 0, quint8 sequence = 9)
{
    // The first four bytes are the length field, filled in once the payload has been appended. It
    // counts the whole packet, itself included. Layout 0 has a 14-byte header; layout 1 has 16,
    // with one extra byte after the length and one after the sequence byte.
    QByteArray header =
        layout == 1 ? hex("00000000 e4 00 03 f5 0000 32 0007 01 09 00") : hex("00000000 00 03 f5 0000 32 0007 01 09");
    // The extra byte after the length moves the sequence byte from offset 13 to offset 14 in
    // layout 1.
    header[layout == 1 ? 14 : 13] = char(sequence);
    return withLength(header + payload);
}

// The first payload byte, 0x19, is the sub-code (25). The five bytes are the least a supervision
// request may carry: the same payload without its last byte is rejected as short.
QByteArray supervisionRequest(quint8 sequence = 9)
{
    return supportRequest(hex("19 01 02 03 00"), 0, sequence);
}

// The request's addressing turned round: source 0 and destination 3, with address 7 and service 1
// now ahead of address 0 and service 50. The length 0x13 is 19: 14 bytes of header and 5 of
// payload. The sequence byte must be the request's own, as that is how a test tells which request
// was answered.
QByteArray supervisionAnswer(quint8 sequence = 9)
{
    QByteArray answer = hex("00000013 03 00 f5 0007 01 0000 32 09 19 06 01 00 01");
    answer[13] = char(sequence);
    return answer;
}

// What the dispatcher reported; other components may warn about their own
// surroundings (no session bus, no configuration file).
QStringList dispatchWarnings(const MessageCapture &messages)
{
    return messages.warnings().filter(QRegularExpression(QStringLiteral("^SyncClient::RxLkSpeak")));
}

QStringList signalNames(const QList<QByteArray> &order)
{
    QStringList names;
    for (const QByteArray &name : order)
        names << QString::fromLatin1(name);
    return names;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function, and around every row of those that
// have a _data function, so no row sees the client or store of the row before.
class tst_SyncClient final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherChannelsAreDropped();
    void undispatchablePacketsAreDroppedWithAWarning_data();
    void undispatchablePacketsAreDroppedWithAWarning();
    void everyTableRowIsBoundedByItsMinimumPayload();
    void truncatedPacketIsAbandoned();
    void repeatedWarningsAreSummarised_data();
    void repeatedWarningsAreSummarised();

    void supervisionAnsweredAfterFourQuietSeconds();
    void supervisionBurstGetsOneAnswer_data();
    void supervisionBurstGetsOneAnswer();
    void supervisionAnswerStartsNothing();

    void initiateConnection_data();
    void initiateConnection();

    void linkStateChanges();
    void linkDownClearsStatusCounts();
    void initPersistenceWritesTheLinkStatus();
    void linkAddresses();
    void connectionKey();

private:
    // Held by pointer so that capturing starts in init() and stops in cleanup(), rather than
    // lasting as long as the test object.
    std::unique_ptr<MessageCapture> m_messages;
    // Packets that change the configuration save it here.
    QTemporaryDir m_directory;
};

// Makes the temporary directory the working directory before any test runs, so that files saved
// under a relative path land there and go away with the test object.
void tst_SyncClient::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

// The capture starts before the first instance() call creates the client, so warnings from its
// construction are recorded too. The client then gets the store in which the tests look up its
// values.
void tst_SyncClient::init()
{
    m_messages = std::make_unique<MessageCapture>();
    SyncClient::instance()->feedStateStore(BucketMaster::instance());
}

// The client goes before the store it was given, so it never outlives it. The next init() creates
// both again through instance().
void tst_SyncClient::cleanup()
{
    m_messages.reset();
    SyncClient::destroyInstance();
    BucketMaster::destroyInstance();
}

void tst_SyncClient::otherChannelsAreDropped()
{
    FakeClock clock;
    Supervisor supervisor;
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // The request is a valid one, so the channel number alone must keep it from being answered.
    // The ten seconds that follow are well past the four after which an answer would be due.
    SyncClient::instance()->ReceivedPacket(SyncPacket{2, supervisionRequest()});
    clock.advance(10000);
    QCOMPARE(sent.count(), 0);
    QVERIFY(dispatchWarnings(*m_messages).isEmpty());
}

void tst_SyncClient::undispatchablePacketsAreDroppedWithAWarning_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("warning");
    QTest::newRow("unknown function code") << lkPacket(200, hex("01 02")) << "Unhandled function code";
    QTest::newRow("support sub-code 0") << supportRequest(hex("00 01 02 03 00")) << "Unhandled function code";
    QTest::newRow("support sub-code 26") << supportRequest(hex("1a 01 02 03 00")) << "Unhandled function code";
    QTest::newRow("support without sub-code") << supportRequest(QByteArray()) << "without its sub-code";
    QTest::newRow("shorter than a header") << hex("00000009 00 03 f5 00") << "shorter than its header";
    // These are 15 bytes: enough for the 14-byte header of layout 0 but one short of the 16 of
    // layout 1, so the check has to depend on the layout.
    QTest::newRow("layout 1 shorter than its header")
        << hex("0000000f e4 00 03 f5 0000 32 0007 01 09") << "shorter than its header";
    QTest::newRow("empty") << QByteArray() << "shorter than its header";
    QTest::newRow("supervision one byte short") << supportRequest(hex("19 01 02 03")) << "Short supervision";
    // The packet is really 19 bytes long but its length field says 17. Less the 14-byte header
    // that leaves 3 payload bytes where 5 are needed, so the field must be obeyed even though more
    // bytes are there.
    QTest::newRow("length field cuts the payload")
        << withLength(supportRequest(hex("19 01 02 03 00")), 17) << "Short supervision";
}

void tst_SyncClient::undispatchablePacketsAreDroppedWithAWarning()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, warning);
    FakeClock clock;
    Supervisor supervisor;
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->ReceivedPacket(lkSpeak(body));
    // Supervision answers are delayed by four seconds, so a count taken right after the packet
    // would prove nothing. Ten seconds also rule out a late answer.
    clock.advance(10000);
    QCOMPARE(sent.count(), 0);
    QVERIFY2(m_messages->contains(warning), qPrintable(m_messages->warnings().join('\n')));
}

// Every row: a packet of exactly its minimum payload gets to its handler;
// one byte less is dropped before the handler sees it.
void tst_SyncClient::everyTableRowIsBoundedByItsMinimumPayload()
{
    // A client on the fake clock: the rows' packets start no real timer.
    FakeClock clock;
    SyncClient::destroyInstance();
    SyncClient::instance()->feedStateStore(BucketMaster::instance());
    const QVector<SC_DispatchEntry> &entries = SC_DispatchTable::entries();
    QVERIFY(!entries.isEmpty());
    for (const SC_DispatchEntry &entry : entries) {
        // The payload is all zeros except for the sub-code, where the row has one. Every row needs
        // a minimum of at least one byte, since chopped(1) below must have a byte to take away.
        QByteArray payload(entry.minimumPayload, '\0');
        if (entry.subCode != SC_DispatchEntry::WholeFunctionCode)
            payload[0] = char(entry.subCode);
        // Compares addresses, not contents: the lookup must lead back to this very row, so two
        // rows with the same function code and sub-code would fail here.
        QCOMPARE(SC_DispatchTable::find(entry.functionCode, entry.subCode), &entry);

        m_messages->clear();
        SyncClient::instance()->RxLkSpeak(lkSpeak(lkPacket(entry.functionCode, payload)));
        QVERIFY2(dispatchWarnings(*m_messages).isEmpty(), entry.name);

        // The messages are not cleared between the two packets, so the single warning expected is
        // the short packet's alone.
        SyncClient::instance()->RxLkSpeak(lkSpeak(lkPacket(entry.functionCode, payload.chopped(1))));
        QVERIFY2(dispatchWarnings(*m_messages).size() == 1, entry.name);
    }
}

// Covers two separate checks. Seven payload bytes meet the minimum, but the length field promises
// eight, so the packet is abandoned as truncated. With six it falls below the minimum and is
// reported as short. Neither may raise the ready signal.
void tst_SyncClient::truncatedPacketIsAbandoned()
{
    QSignalSpy ready(SyncClient::instance(), &SyncClient::panelReadyForAuthentication);
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // The length field promises the option byte; the frame ends before it.
    QByteArray body = supportRequest(hex("12 00 06 00 01 00 02 05"));
    body.chop(1);
    SyncClient::instance()->RxLkSpeak(lkSpeak(body));
    QCOMPARE(ready.count(), 0);
    QCOMPARE(sent.count(), 0);
    QVERIFY(m_messages->contains(QStringLiteral("Truncated initiate connection packet dropped")));

    SyncClient::instance()->RxLkSpeak(lkSpeak(body.chopped(1)));
    QCOMPARE(ready.count(), 0);
    QVERIFY(m_messages->contains(QStringLiteral("Short initiate connection packet")));
}

// A controller repeating a packet the engine warns about cannot grow the log
// by a line a packet: within the log's budget a few a second are written,
// the rest counted.
void tst_SyncClient::repeatedWarningsAreSummarised_data()
{
    QTest::addColumn<QByteArrayList>("bodies");
    QTest::addColumn<QString>("warning");
    const QByteArray unknownAck = lkPacket(146, hex("0001 0000 00 07"));
    const QByteArray truncated = supportRequest(hex("12 00 06 00 01 00 02 05")).chopped(1);
    const QByteArray replyWithoutUpload = lkPacket(183, hex("15 00 00 00 00 00"));
    QTest::newRow("event-log ack of an unknown type") << QByteArrayList{unknownAck} << "Bad EventLog Ack";
    QTest::newRow("truncated packet") << QByteArrayList{truncated} << "Truncated initiate";
    QTest::newRow("manual status reply, no upload") << QByteArrayList{replyWithoutUpload} << "no upload running";
    // One summary for whatever the packets make the engine warn about.
    QTest::newRow("all of them in turn") << QByteArrayList{unknownAck, truncated, replyWithoutUpload} << "";
}

void tst_SyncClient::repeatedWarningsAreSummarised()
{
    QFETCH(QByteArrayList, bodies);
    QFETCH(QString, warning);
    constexpr int Repeats = 120;
    FakeClock clock;
    // The client from init() was created before this test's clock, so it is replaced by one
    // created under it.
    SyncClient::destroyInstance();
    SyncClient::instance()->feedStateStore(BucketMaster::instance());
    // Nothing calls the budget directly, but it has to exist before the packets go in, and after
    // the clock that will end its period.
    SC_LogBudget budget;
    m_messages->clear();
    // The clock stands still during the loop, so all 120 packets fall within one period. With
    // three bodies in turn each is sent 40 times: three first warnings and RepeatsPerSecond
    // repeats are written, and the rest are only counted.
    for (int i = 0; i < Repeats; ++i)
        SyncClient::instance()->RxLkSpeak(lkSpeak(bodies.at(i % bodies.size())));
    // The first warning of each kind, then the repeats.
    const int written = int(bodies.size()) + SC_LogBudget::RepeatsPerSecond;
    // The total and the filtered count must both match, so a warning of another kind cannot make
    // up the number.
    QCOMPARE(m_messages->warnings().size(), written);
    QCOMPARE(m_messages->warnings().filter(warning).size(), written);
    // The summary is only written when the period ends, so the clock has to move on before it can
    // be looked for.
    clock.advance(SC_LogBudget::PeriodMs);
    QVERIFY2(m_messages->contains(
                 QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: ").arg(Repeats - written)),
             qPrintable(m_messages->warnings().join('\n')));
}

// Pins the delay from both sides: nothing after 3999 ms, the answer at 4000. Neither another
// minute nor an explicit ResponseTimeout() may send it again, so the request must be forgotten
// once it is answered.
void tst_SyncClient::supervisionAnsweredAfterFourQuietSeconds()
{
    FakeClock clock;
    Supervisor supervisor;
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->ReceivedPacket(lkSpeak(supervisionRequest()));
    clock.advance(3999);
    QCOMPARE(sent.count(), 0);
    clock.advance(1);
    QCOMPARE(lkSpeakSent(sent), QByteArrayList{supervisionAnswer()});
    clock.advance(60000);
    supervisor.ResponseTimeout();
    QCOMPARE(sent.count(), 1);
}

// Every spacing is below four seconds, so no gap within a burst is long enough to release an
// answer. Six requests three seconds apart span 15 seconds, which shows that each request restarts
// the wait rather than the first one fixing its end.
void tst_SyncClient::supervisionBurstGetsOneAnswer_data()
{
    QTest::addColumn<int>("requests");
    QTest::addColumn<int>("spacing");
    QTest::newRow("two, one second apart") << 2 << 1000;
    QTest::newRow("every three seconds") << 6 << 3000;
    QTest::newRow("back to back") << 20 << 0;
}

void tst_SyncClient::supervisionBurstGetsOneAnswer()
{
    QFETCH(int, requests);
    QFETCH(int, spacing);
    FakeClock clock;
    Supervisor supervisor;
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    for (int i = 0; i < requests; ++i) {
        if (i > 0)
            clock.advance(spacing);
        // The loop index becomes the sequence byte, so a burst of six carries 0 to 5 and its one
        // answer must carry 5.
        SyncClient::instance()->ReceivedPacket(lkSpeak(supervisionRequest(quint8(i))));
    }
    QCOMPARE(sent.count(), 0);
    // Counted from the last request, as the clock is not advanced after it.
    clock.advance(3999);
    QCOMPARE(sent.count(), 0);
    clock.advance(1);
    // The answer is to the last request of the burst.
    QCOMPARE(lkSpeakSent(sent), QByteArrayList{supervisionAnswer(quint8(requests - 1))});
}

void tst_SyncClient::supervisionAnswerStartsNothing()
{
    FakeClock clock;
    Supervisor supervisor;
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // This has the sub-code of a request, but its payload is that of an answer, with 6 instead of
    // 1 as second byte. The sub-code alone must therefore not be enough to start the four-second
    // wait.
    SyncClient::instance()->ReceivedPacket(lkSpeak(supportRequest(hex("19 06 01 00 01"))));
    clock.advance(10000);
    QCOMPARE(sent.count(), 0);
}

// A null debugFlag means that the stored flag must stay as it was. The response is 22 bytes (0x16)
// with no key: 14 of header and 8 of payload, the last being the key length. A two-byte key makes
// it 24 (0x18), and so do the two extra header bytes of layout 1.
void tst_SyncClient::initiateConnection_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<QString>("debugFlag");
    QTest::newRow("without option byte") << supportRequest(hex("12 00 06 00 01 00 02")) << QByteArray()
                                         << hex("00000016 03 00 f5 0007 01 0000 32 09 13 060100010007 00") << QString();
    QTest::newRow("option bit 0 set") << supportRequest(hex("12 00 06 00 01 00 02 05")) << QByteArray()
                                      << hex("00000016 03 00 f5 0007 01 0000 32 09 13 060100010007 00") << "1";
    QTest::newRow("option bit 0 clear, with key")
        << supportRequest(hex("12 00 06 00 01 00 02 04")) << hex("0a0b")
        << hex("00000018 03 00 f5 0007 01 0000 32 09 13 060100010007 02 0a0b") << "0";
    // 255 has bit 0 set, yet must not switch the flag on: it counts as if the option byte were
    // absent.
    QTest::newRow("option 255 is no option")
        << supportRequest(hex("12 00 06 00 01 00 02 ff")) << QByteArray()
        << hex("00000016 03 00 f5 0007 01 0000 32 09 13 060100010007 00") << QString();
    QTest::newRow("layout 1") << supportRequest(hex("12 00 06 00 01 00 02"), 1) << QByteArray()
                              << hex("00000018 e4 03 00 f5 0007 01 0000 32 09 00 13 060100010007 00") << QString();
}

void tst_SyncClient::initiateConnection()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, response);
    QFETCH(QString, debugFlag);

    SyncClient *client = SyncClient::instance();
    // Has to come before the request, because the response carries the key and its length.
    client->setConnectionKey(quint8(key.size()), key);
    QSignalSpy sent(client, &SyncClient::SendPacket);
    QSignalSpy ready(client, &SyncClient::panelReadyForAuthentication);
    // A value the packet can never produce, so a flag left alone can be told from one set to 0 or
    // 1.
    BucketMaster::instance()->setValue(0, QStringLiteral("debugPanelFwFlag"), QStringLiteral("x"));

    // These numbers outlive the client and would still hold the previous row's result. Starting
    // from zero proves that 1 and 2 come from the last four bytes of this request.
    TeskGlobalConfig::instance()->setNetworkNodeNumber(0);
    TeskGlobalConfig::instance()->setConnectionNodeNumber(0);

    client->ReceivedPacket(lkSpeak(request));
    QCOMPARE(lkSpeakSent(sent), QByteArrayList{response});
    QCOMPARE(ready.count(), 1);
    QCOMPARE(TeskGlobalConfig::instance()->getNetworkNodeNumber(), 1);
    QCOMPARE(TeskGlobalConfig::instance()->getConnectionNodeNumber(), 2);
    QCOMPARE(BucketMaster::instance()->getValue(0, QStringLiteral("debugPanelFwFlag")),
             debugFlag.isNull() ? QStringLiteral("x") : debugFlag);
}

void tst_SyncClient::linkStateChanges()
{
    SyncClient *client = SyncClient::instance();
    QList<QByteArray> order;
    connect(client, &SyncClient::disconnected, this, [&] { order << "disconnected"; });
    connect(client, &SyncClient::reconnected, this, [&] { order << "reconnected"; });
    connect(client, &SyncClient::reconnectedInStartup, this, [&] { order << "reconnectedInStartup"; });
    connect(client, &SyncClient::updateEnetConnectedToPanel, this,
            [&](bool up) { order << (up ? "connected(true)" : "connected(false)"); });
    // Returns just the signals raised by one report. The receivers live in the same thread and are
    // called directly, so the list is complete and in order when LinkStatus returns.
    const auto linkStatus = [&](bool up, quint8 status) {
        order.clear();
        client->LinkStatus(up, status);
        return signalNames(order);
    };

    client->setConfigurationPending(false);
    QCOMPARE(linkStatus(true, 2), (QStringList{"reconnected", "connected(true)"}));
    QCOMPARE(BucketMaster::instance()->getValue(0, QStringLiteral("mstrstat")), QStringLiteral("2"));
    QVERIFY(!client->isConfigurationPending());
    // An unchanged report raises no signal.
    QCOMPARE(linkStatus(true, 2), QStringList());
    QCOMPARE(linkStatus(false, 2), (QStringList{"disconnected", "connected(false)"}));
    QVERIFY(client->isConfigurationPending());
    client->setConfigurationPending(false);
    // A repeated link-down report is silent as well, but it still marks the configuration as
    // pending again.
    QCOMPARE(linkStatus(false, 2), QStringList());
    QVERIFY(client->isConfigurationPending());
    // Status 1 is the startup case: disconnected comes first even though the link was already
    // down, and reconnectedInStartup takes the place of reconnected. Going on from 1 to 3 then
    // counts as a normal reconnection, although the link never went down in between.
    QCOMPARE(linkStatus(true, 1), (QStringList{"disconnected", "reconnectedInStartup", "connected(true)"}));
    QCOMPARE(BucketMaster::instance()->getValue(0, QStringLiteral("mstrstat")), QStringLiteral("1"));
    QCOMPARE(linkStatus(true, 3), (QStringList{"reconnected", "connected(true)"}));
    QVERIFY(client->isLinkUp());
    QCOMPARE(client->linkStatus(), quint8(3));
}

void tst_SyncClient::linkDownClearsStatusCounts()
{
    BucketMaster *store = BucketMaster::instance();
    const QString key = QStringLiteral("7|fireAlrms");
    // Two reports must clear the counts: link down, and link up with status 1. Each pass first
    // brings the link back to status 3 and stores a count of 4, so that there is something to
    // clear.
    for (const auto &change : {qMakePair(false, 2), qMakePair(true, 1)}) {
        SyncClient::instance()->LinkStatus(true, 3);
        store->setValue(5, key, QStringLiteral("4"));
        SyncClient::instance()->LinkStatus(change.first, quint8(change.second));
        QCOMPARE(store->getValue(5, key), QString());
    }
    // The counterpart: status 0 with the link still up must leave the count alone, so not every
    // change of status clears it.
    SyncClient::instance()->LinkStatus(true, 3);
    store->setValue(5, key, QStringLiteral("4"));
    SyncClient::instance()->LinkStatus(true, 0);
    QCOMPARE(store->getValue(5, key), QStringLiteral("4"));
}

// No link report has come in yet, so the value written is the new client's initial status. Without
// this call the store would hold no link status until the first report.
void tst_SyncClient::initPersistenceWritesTheLinkStatus()
{
    SyncClient::instance()->initPersistence();
    QCOMPARE(BucketMaster::instance()->getValue(0, QStringLiteral("mstrstat")), QStringLiteral("0"));
}

void tst_SyncClient::linkAddresses()
{
    SyncClient *client = SyncClient::instance();
    QCOMPARE(client->localAddress(), QStringLiteral("-"));
    QCOMPARE(client->peerAddress(), QStringLiteral("-"));
    QCOMPARE(client->localMac(), QString());
    QCOMPARE(client->peerMac(), QString());
    // The arguments are the local address, the peer's address and the local MAC. The peer's MAC is
    // not among them and so stays empty.
    client->setLinkAddresses(QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.1"),
                             QStringLiteral("AA:BB:CC:00:11:22"));
    QCOMPARE(client->localAddress(), QStringLiteral("10.0.0.2"));
    QCOMPARE(client->peerAddress(), QStringLiteral("10.0.0.1"));
    QCOMPARE(client->localMac(), QStringLiteral("AA:BB:CC:00:11:22"));
    QCOMPARE(client->peerMac(), QString());
}

void tst_SyncClient::connectionKey()
{
    SyncClient *client = SyncClient::instance();
    QCOMPARE(client->connectionKey(), QByteArray());
    // The length given decides, not the size of the array: of three bytes only the first two are
    // kept.
    client->setConnectionKey(2, hex("010203"));
    QCOMPARE(client->connectionKey(), hex("0102"));
}

QTEST_GUILESS_MAIN(tst_SyncClient)
#include "tst_syncclient.moc"
