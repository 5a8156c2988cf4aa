/*
 * Tests the framer and the link layer above it, with a fake transport for the controller's bytes
 * and a fake clock for the supervision and the paused reads. Bytes given to the transport come out
 * of the layer as Packets or LinkStatus signals, which the spies in Link record, while sent frames
 * collect in the transport. A frame is the marker aa55aa55, a channel byte, a four-byte big-endian
 * length and the body; channel 0 carries heartbeats. The backlog tests leave packets unhandled, to
 * check that reading pauses, order holds and nothing is lost.
 */
#include "FakeClock.h"
#include "FakeTransport.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "core/SC_LogBudget.h"
#include "link/SC_LinkFramer.h"
#include "link/SC_LinkLayer.h"

#include <QtTest>

#include <memory>

namespace {

QByteArray frame(quint8 channel, const char *bodyHex)
{
    return SC_LinkFramer::frame(channel, hex(bodyHex));
}

// A link layer over a fake transport, driven by a fake clock.
struct Link
{
    // Order matters here: the clock is in place before the layer that runs by it, the layer takes
    // the transport's address, and the spies are attached before the constructor body calls
    // Start(), so no early signal is missed.
    FakeClock clock;
    FakeTransport transport;
    SC_LinkLayer layer{&transport};
    // One emission per hand-over: the packets of one read.
    QSignalSpy reads{&layer, &SC_LinkLayer::Packets};
    QSignalSpy statuses{&layer, &SC_LinkLayer::LinkStatus};

    Link() { layer.Start(); }

    // Joins the hand-overs in the order they came and forgets them, so the next call gives only
    // newer packets. packetCount() counts from the same spy without clearing it.
    QList<SyncPacket> takePackets()
    {
        QList<SyncPacket> taken;
        for (const QList<QVariant> &arguments : qAsConst(reads))
            taken << arguments.at(0).value<QVector<SyncPacket>>().toList();
        reads.clear();
        return taken;
    }
    int packetCount() const
    {
        int count = 0;
        for (const QList<QVariant> &arguments : reads)
            count += arguments.at(0).value<QVector<SyncPacket>>().size();
        return count;
    }
    QList<QPair<bool, int>> takeStatuses()
    {
        QList<QPair<bool, int>> taken;
        for (const QList<QVariant> &arguments : qAsConst(statuses))
            taken << qMakePair(arguments.at(0).toBool(), int(arguments.at(1).value<quint8>()));
        statuses.clear();
        return taken;
    }
};

using Received = QList<QPair<int, QByteArray>>;

// The screen thread handles whatever it was given until the link has no
// more to give.
void drain(Link &link)
{
    // Each round reports Limit packets handled, as many as one hand-over can hold, then lets the
    // link give more. The 1000 rounds only bound the loop, so a link that never resumes fails a
    // later check instead of hanging the test.
    const std::shared_ptr<SC_ReceiveBacklog> backlog = link.layer.receiveBacklog();
    for (int rounds = 0; rounds < 1000 && !link.transport.isReceiving(); ++rounds) {
        for (int i = 0; i < SC_ReceiveBacklog::Limit; ++i)
            backlog->handled();
        link.layer.ResumeReceiving();
    }
}

QByteArrayList numbered(int count)
{
    QByteArrayList bodies;
    for (int i = 0; i < count; ++i)
        bodies << QByteArray::number(i);
    return bodies;
}

QByteArray framed(const QByteArrayList &bodies)
{
    // Channel 3 bodies go on as they are, while channel 0 is kept for heartbeats and channel 1 is
    // checked for a full header.
    QByteArray bytes;
    for (const QByteArray &body : bodies)
        bytes += SC_LinkFramer::frame(3, body);
    return bytes;
}

Received asPairs(const QList<SyncPacket> &packets)
{
    Received pairs;
    for (const SyncPacket &packet : packets)
        pairs << qMakePair(int(packet.channel), packet.body);
    return pairs;
}

} // namespace

class tst_LinkLayer final : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void garbageWithoutMarkerKeepsItsLastThreeBytes();
    void oversizedBodyDropsTheMarker();
    void bodyAtTheCapIsAwaited();
    void newConnectionStartsAfresh();
    void transportErrorStartsAfresh();
    void heartbeat_data();
    void heartbeat();
    void heartbeatReplyByteAlternates();
    void heartbeatSupervision();
    void transportErrorReportsLinkDown();
    void sendFramesTheBody();
    void stopStopsSupervision();
    void heartbeatTimeoutDropsHalfFrame();
    void lkSpeakBodyShorterThanHeaderStaysHere_data();
    void lkSpeakBodyShorterThanHeaderStaysHere();
    void backlogHoldsTheTransportBack();
    void stalledReceiverLosesNothing();
    void heartbeatsAreAnsweredWhileReceivingIsPaused();
    void heldFramesAreBounded();
    void linkDownWaitsBehindHeldPackets();
    void floodWarningsAreSummarised();
    void heartbeatClosesTheRead();
    void receiverOnTheSameThreadKeepsTheOrder();
};

void tst_LinkLayer::framing_data()
{
    QTest::addColumn<QByteArrayList>("reads");
    // These counts are running totals, since framing() does not clear the spy between reads.
    QTest::addColumn<QList<int>>("packetsAfterEachRead");
    QTest::addColumn<Received>("expected");

    const QByteArray first = frame(3, "0a0b0c");
    const QByteArray second = frame(2, "ff");
    QTest::newRow("two frames in one read")
        << QByteArrayList{first + second} << QList<int>{2} << Received{{3, hex("0a0b0c")}, {2, hex("ff")}};
    // The frame's 12 bytes are cut at 4, after the marker, and at 9, where the body starts.
    QTest::newRow("one frame over three reads") << QByteArrayList{first.left(4), first.mid(4, 5), first.mid(9)}
                                                << QList<int>{0, 0, 1} << Received{{3, hex("0a0b0c")}};
    QTest::newRow("one byte at a time") <<
        [&] {
            QByteArrayList bytes;
            for (char byte : first)
                bytes << QByteArray(1, byte);
            return bytes;
        }() << QVector<int>(first.size() - 1, 0).toList() + QList<int>{1}
                                        << Received{{3, hex("0a0b0c")}};
    // The garbage ends in aa55aa, three bytes of a marker, and the real marker starts with aa
    // again: the search must give up the false start without skipping the true one.
    QTest::newRow("garbage before a frame")
        << QByteArrayList{hex("0102aa55aa") + first} << QList<int>{1} << Received{{3, hex("0a0b0c")}};
    QTest::newRow("marker split by a read") << QByteArrayList{hex("0102") + first.left(2), first.mid(2)}
                                            << QList<int>{0, 1} << Received{{3, hex("0a0b0c")}};
    QTest::newRow("empty body") << QByteArrayList{frame(5, "")} << QList<int>{1} << Received{{5, QByteArray()}};
    // The first read stops one body byte short, so both packets come with the second read, in one
    // hand-over.
    QTest::newRow("frame completed by the next read, second whole")
        << QByteArrayList{first.left(11), first.mid(11) + second} << QList<int>{0, 2}
        << Received{{3, hex("0a0b0c")}, {2, hex("ff")}};
    QTest::newRow("heartbeats are not packets")
        << QByteArrayList{frame(0, "01") + first} << QList<int>{1} << Received{{3, hex("0a0b0c")}};
}

void tst_LinkLayer::framing()
{
    QFETCH(QByteArrayList, reads);
    QFETCH(QList<int>, packetsAfterEachRead);
    QFETCH(Received, expected);

    Link link;
    for (int i = 0; i < reads.size(); ++i) {
        const int handOvers = link.reads.count();
        const int packets = link.packetCount();
        link.transport.receive(reads.at(i));
        QCOMPARE(link.packetCount(), packetsAfterEachRead.at(i));
        // What one read completes goes on together.
        QCOMPARE(link.reads.count() - handOvers, link.packetCount() > packets ? 1 : 0);
    }
    QCOMPARE(asPairs(link.takePackets()), expected);
}

void tst_LinkLayer::garbageWithoutMarkerKeepsItsLastThreeBytes()
{
    SC_LinkFramer framer;
    framer.append(hex("01020304050607 aa 55 aa"));
    SyncPacket packet;
    QCOMPARE(framer.next(packet), SC_LinkFramer::Result::NeedMore);
    // Of ten bytes only the last three, aa55aa, could still begin a marker. They must be kept, for
    // the 55 of the next append completes it.
    QCOMPARE(framer.bufferedBytes(), 3);
    // Buffered bytes alone are not waiting: that needs a header whose body is still due, as in
    // bodyAtTheCapIsAwaited().
    QVERIFY(!framer.isWaiting());
    framer.append(hex("55 07 00000001 33"));
    QCOMPARE(framer.next(packet), SC_LinkFramer::Result::Frame);
    QCOMPARE(packet.channel, quint8(7));
    QCOMPARE(packet.body, hex("33"));
}

void tst_LinkLayer::oversizedBodyDropsTheMarker()
{
    // The length 0x00100001 is 1048577, one more than the 1 MiB that is still accepted. The layer
    // does not try to skip that many bytes but searches on behind the marker, which is why the
    // next frame is found.
    MessageCapture messages;
    Link link;
    // A length just above the cap: the frame after it still gets through.
    link.transport.receive(hex("aa55aa55 01 00100001 aabbcc") + frame(3, "42"));
    QCOMPARE(asPairs(link.takePackets()), (Received{{3, hex("42")}}));
    QVERIFY(messages.contains(QStringLiteral("above the limit")));
}

void tst_LinkLayer::bodyAtTheCapIsAwaited()
{
    SC_LinkFramer framer;
    framer.append(hex("aa55aa55 01 00100000"));
    SyncPacket packet;
    // The cap itself is allowed: 0x00100000 is 1048576 bytes, so the framer holds the header and
    // waits for exactly that many.
    QCOMPARE(framer.next(packet), SC_LinkFramer::Result::NeedMore);
    QVERIFY(framer.isWaiting());
    framer.append(QByteArray(1024 * 1024, 'x'));
    QCOMPARE(framer.next(packet), SC_LinkFramer::Result::Frame);
    QCOMPARE(packet.body.size(), 1024 * 1024);
}

// Half a frame left by a dropped connection must not swallow the first
// frames of the next one.
void tst_LinkLayer::newConnectionStartsAfresh()
{
    Link link;
    // The header promises 0x100 = 256 bytes and two arrive. Were they kept, the ten bytes of the
    // next frame would count as numbers 3 to 12 of that body and no packet would come.
    link.transport.receive(hex("aa55aa55 01 00000100 0102"));
    link.transport.connectController();
    link.transport.receive(frame(3, "42"));
    QCOMPARE(asPairs(link.takePackets()), (Received{{3, hex("42")}}));
}

void tst_LinkLayer::transportErrorStartsAfresh()
{
    Link link;
    link.transport.receive(hex("aa55aa55 01 00000100 0102"));
    // No new connection is reported here: the error alone must empty the framer.
    link.transport.fail();
    link.transport.receive(frame(0, "01") + frame(3, "42"));
    QCOMPARE(asPairs(link.takePackets()), (Received{{3, hex("42")}}));
    QCOMPARE(link.transport.takeSent(), QByteArrayList{frame(0, "8101")});
}

void tst_LinkLayer::heartbeat_data()
{
    // A heartbeat body is 01, then optionally a link status and a toggle byte; bytes after these
    // are ignored. Without a status byte the link reports 2. The answer is 81 and a reply byte: 1
    // if there is no toggle or it equals the last reply byte, else 2. A fresh link behaves as if
    // its last reply had been 2, so toggle 2 gets 8101 and toggle 1 gets 8102.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("heartbeat alone") << hex("01") << true << 2 << frame(0, "8101");
    QTest::newRow("with link status") << hex("0103") << true << 3 << frame(0, "8101");
    QTest::newRow("toggle equal to the first reply byte") << hex("010002") << true << 0 << frame(0, "8101");
    QTest::newRow("toggle differing") << hex("010101") << true << 1 << frame(0, "8102");
    QTest::newRow("longer body") << hex("0104020909") << true << 4 << frame(0, "8101");
    QTest::newRow("not a heartbeat") << hex("02") << false << 0 << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << 0 << QByteArray();
}

void tst_LinkLayer::heartbeat()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, answered);
    QFETCH(int, status);
    QFETCH(QByteArray, answer);

    Link link;
    link.transport.receive(SC_LinkFramer::frame(0, body));
    QCOMPARE(link.packetCount(), 0);
    if (answered) {
        QCOMPARE(link.takeStatuses(), (QList<QPair<bool, int>>{{true, status}}));
        QCOMPARE(link.transport.takeSent(), QByteArrayList{answer});
    } else {
        QVERIFY(link.takeStatuses().isEmpty());
        QVERIFY(link.transport.takeSent().isEmpty());
    }
}

void tst_LinkLayer::heartbeatReplyByteAlternates()
{
    Link link;
    // The toggle stays 2 while the remembered reply changes. First 2 equals the initial 2 and
    // gives 1; then 2 differs from 1 and gives 2; and so on.
    for (const char *reply : {"8101", "8102", "8101", "8102"}) {
        link.transport.receive(frame(0, "010002"));
        QCOMPARE(link.transport.takeSent(), QByteArrayList{frame(0, reply)});
    }
    // A heartbeat without the toggle byte answers 1 and is remembered.
    link.transport.receive(frame(0, "01"));
    // The plain heartbeat's 1 is now the last reply, so toggle 1 matches it and gets 1. Had the 2
    // from the loop been kept, the answer would be 8102.
    link.transport.receive(frame(0, "010001"));
    QCOMPARE(link.transport.takeSent(), (QByteArrayList{frame(0, "8101"), frame(0, "8101")}));
}

void tst_LinkLayer::heartbeatSupervision()
{
    using Statuses = QList<QPair<bool, int>>;
    Link link;
    link.clock.advance(41999);
    QVERIFY(link.takeStatuses().isEmpty());
    link.clock.advance(1);
    QCOMPARE(link.takeStatuses(), (Statuses{{false, 2}}));
    // Continued silence is reported again 42 s later, not just once.
    link.clock.advance(42000);
    QCOMPARE(link.takeStatuses(), (Statuses{{false, 2}}));

    // Each heartbeat gives a fresh 42 s; a frame that is not one does not.
    link.clock.advance(30000);
    link.transport.receive(frame(0, "0102"));
    QCOMPARE(link.takeStatuses(), (Statuses{{true, 2}}));
    link.clock.advance(20000);
    link.transport.receive(frame(0, "02") + frame(1, "00"));
    // 20000 + 21999 ms is one short of 42 s since the heartbeat. Had either frame above restarted
    // the time, the millisecond after this would stay quiet.
    link.clock.advance(21999);
    QVERIFY(link.takeStatuses().isEmpty());
    link.clock.advance(1);
    QCOMPARE(link.takeStatuses(), (Statuses{{false, 2}}));

    // A controller that connects late has the whole 42 s for its first
    // heartbeat.
    link.clock.advance(41000);
    link.transport.connectController();
    // Without the restart on connecting, the down report would be due after 1000 ms of this, as
    // 41000 of the 42000 had already passed.
    link.clock.advance(41999);
    QVERIFY(link.takeStatuses().isEmpty());
    link.transport.receive(frame(0, "01"));
    QCOMPARE(link.takeStatuses(), (Statuses{{true, 2}}));
}

void tst_LinkLayer::transportErrorReportsLinkDown()
{
    Link link;
    link.transport.receive(frame(0, "0103"));
    link.takeStatuses();
    link.transport.fail();
    QCOMPARE(link.takeStatuses(), (QList<QPair<bool, int>>{{false, 2}}));
}

void tst_LinkLayer::sendFramesTheBody()
{
    Link link;
    const QByteArray body(20, '\x5a');
    link.layer.Send(1, body);
    link.layer.SendACK(3, hex("77"));
    const QByteArrayList sent = link.transport.takeSent();
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).size(), 29);
    QCOMPARE(sent.at(0).left(9), hex("aa55aa55 01 00000014"));
    QCOMPARE(sent.at(0).mid(9), body);
    QCOMPARE(sent.at(1), hex("aa55aa55 03 00000001 77"));
}

void tst_LinkLayer::stopStopsSupervision()
{
    Link link;
    QCOMPARE(link.transport.starts(), 1);
    // Queued signals can carry these types to another thread only once they are registered, so
    // they must be known after Start().
    QVERIFY(QMetaType::type("SyncPacket") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QVector<SyncPacket>") != QMetaType::UnknownType);
    link.layer.Stop();
    QCOMPARE(link.transport.stops(), 1);
    // Longer than two supervision periods, so a timer left running would have reported twice.
    link.clock.advance(100000);
    QVERIFY(link.takeStatuses().isEmpty());
}

// A frame whose body never came is given up with the heartbeat: the link
// must not stay deaf for good.
void tst_LinkLayer::heartbeatTimeoutDropsHalfFrame()
{
    Link link;
    link.transport.receive(hex("aa55aa55 03 00000100 0102"));
    // Two of 256 promised bytes are in the buffer when the time runs out. If they stayed, the
    // heartbeat and the packet below, 20 bytes together, would vanish into that body.
    link.clock.advance(SC_LinkLayer::HeartbeatTimeoutMs);
    QCOMPARE(link.takeStatuses(), (QList<QPair<bool, int>>{{false, 2}}));
    link.transport.receive(frame(0, "01") + frame(3, "42"));
    QCOMPARE(asPairs(link.takePackets()), (Received{{3, hex("42")}}));
    QCOMPARE(link.takeStatuses(), (QList<QPair<bool, int>>{{true, 2}}));
}

void tst_LinkLayer::lkSpeakBodyShorterThanHeaderStaysHere_data()
{
    // The first four bytes give the body's own size. Each layout is tried one byte below its
    // header length and exactly at it: 14 bytes for layout 0, 16 for layout 1. A header with
    // nothing behind it is still delivered.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("13 bytes, layout 0") << hex("0000000d 00 01 f5 0000 32 0000 01") << false;
    QTest::newRow("14 bytes, layout 0") << hex("0000000e 00 01 f5 0000 32 0000 01 00") << true;
    QTest::newRow("15 bytes, layout 1") << hex("0000000f e4 00 01 f5 0000 32 0000 01 00") << false;
    QTest::newRow("16 bytes, layout 1") << hex("00000010 e4 00 01 f5 0000 32 0000 01 00 00") << true;
}

void tst_LinkLayer::lkSpeakBodyShorterThanHeaderStaysHere()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, delivered);
    MessageCapture messages;
    Link link;
    link.transport.receive(SC_LinkFramer::frame(1, body));
    QCOMPARE(link.takePackets().size(), delivered ? 1 : 0);
    QCOMPARE(messages.contains(QStringLiteral("shorter than its header")), !delivered);
}

// The receiver handles packets more slowly than they come: no more than the
// limit wait for it, the transport stops reading meanwhile, and nothing is
// lost once it has caught up.
void tst_LinkLayer::backlogHoldsTheTransportBack()
{
    Link link;
    const std::shared_ptr<SC_ReceiveBacklog> backlog = link.layer.receiveBacklog();
    backlog->attachReceiver();
    // With this many, one resume is not enough: it lets Limit - ResumeAt packets through and the
    // last 10 stay held, so the transport must still be paused after the first ResumeReceiving().
    constexpr int Extra = SC_ReceiveBacklog::Limit - SC_ReceiveBacklog::ResumeAt + 10;
    QByteArray flood;
    for (int i = 0; i < SC_ReceiveBacklog::Limit + Extra; ++i)
        flood += SC_LinkFramer::frame(3, QByteArray::number(i));
    link.transport.receive(flood);
    QCOMPARE(link.packetCount(), SC_ReceiveBacklog::Limit);
    QVERIFY(!link.transport.isReceiving());

    // Handled down to half the limit: only then may the link read again,
    // and it hands over up to the limit in one read.
    for (int i = SC_ReceiveBacklog::Limit; i > SC_ReceiveBacklog::ResumeAt + 1; --i)
        QVERIFY(!backlog->handled());
    // Limit - ResumeAt - 1 calls have returned false and ResumeAt + 1 packets remain. This one
    // brings the count down to ResumeAt, and its true is the receiver's cue to call
    // ResumeReceiving().
    QVERIFY(backlog->handled());
    const int handOvers = link.reads.count();
    link.layer.ResumeReceiving();
    QCOMPARE(link.reads.count(), handOvers + 1);
    // ResumeAt packets were still unhandled, so only Limit - ResumeAt more fit before the backlog
    // is full again.
    QCOMPARE(link.packetCount(), SC_ReceiveBacklog::Limit + SC_ReceiveBacklog::Limit - SC_ReceiveBacklog::ResumeAt);
    QVERIFY(!link.transport.isReceiving());

    // All handled: the link is told once, the rest goes, in order, and
    // reading resumes.
    int drained = 0;
    // The count falls from Limit to 0 and passes ResumeAt on the way; true comes at that one step,
    // not on every call below it.
    for (int i = 0; i < SC_ReceiveBacklog::Limit; ++i)
        drained += backlog->handled() ? 1 : 0;
    QCOMPARE(drained, 1);
    link.layer.ResumeReceiving();
    QVERIFY(link.transport.isReceiving());
    const QList<SyncPacket> packets = link.takePackets();
    QCOMPARE(packets.size(), SC_ReceiveBacklog::Limit + Extra);
    for (int i = 0; i < packets.size(); ++i)
        QCOMPARE(packets.at(i).body, QByteArray::number(i));
}

// The screen thread stalls for longer than the supervision with frames
// waiting: the link stays up, and once it takes them again every frame
// arrives, in order; without heartbeats after that, the link goes down.
void tst_LinkLayer::stalledReceiverLosesNothing()
{
    Link link;
    const std::shared_ptr<SC_ReceiveBacklog> backlog = link.layer.receiveBacklog();
    backlog->attachReceiver();
    constexpr int Count = SC_ReceiveBacklog::Limit * 2;
    QByteArray burst = frame(0, "0103");
    for (int i = 0; i < Count; ++i)
        burst += SC_LinkFramer::frame(3, QByteArray::number(i));
    link.transport.receive(burst);
    QVERIFY(!link.transport.isReceiving());
    link.takeStatuses();
    // No heartbeat is read in all this time, yet the supervision must not take the link down while
    // frames are held.
    link.clock.advance(SC_LinkLayer::HeartbeatTimeoutMs * 3);
    QVERIFY(link.takeStatuses().isEmpty());

    // The screen thread takes everything it was given, each time.
    const auto handleAll = [&backlog] {
        for (int i = 0; i < SC_ReceiveBacklog::Limit; ++i)
            backlog->handled();
    };
    while (link.packetCount() < Count) {
        const int before = link.packetCount();
        handleAll();
        link.layer.ResumeReceiving();
        // Fails the test instead of looping forever if a resume gives nothing.
        QVERIFY(link.packetCount() > before);
    }
    const QList<SyncPacket> packets = link.takePackets();
    QCOMPARE(packets.size(), Count);
    for (int i = 0; i < packets.size(); ++i)
        QCOMPARE(packets.at(i).body, QByteArray::number(i));
    handleAll();
    link.layer.ResumeReceiving();
    QVERIFY(link.transport.isReceiving());
    // Nothing is held any more, so the supervision counts again and one full period of silence
    // takes the link down.
    link.clock.advance(SC_LinkLayer::HeartbeatTimeoutMs);
    QCOMPARE(link.takeStatuses(), (QList<QPair<bool, int>>{{false, 2}}));
}

// The controller supervises the engine by the answers to its heartbeats:
// they come while the screen thread is stalled too, for as long as it is,
// and each heartbeat's link status keeps its place among the packets.
void tst_LinkLayer::heartbeatsAreAnsweredWhileReceivingIsPaused()
{
    Link link;
    link.layer.receiveBacklog()->attachReceiver();
    QStringList order;
    connect(&link.layer, &SC_LinkLayer::Packets, this, [&order](const QVector<SyncPacket> &read) {
        for (const SyncPacket &packet : read)
            order << QString::fromLatin1(packet.body);
    });
    connect(&link.layer, &SC_LinkLayer::LinkStatus, this,
            [&order](bool up, quint8 status) { order << QStringLiteral("status %1 %2").arg(up).arg(status); });
    // Five more than the limit: they stay held, so whatever arrives later must queue behind them.
    const QByteArrayList before = numbered(SC_ReceiveBacklog::Limit + 5);
    link.transport.receive(framed(before));
    QVERIFY(!link.transport.isReceiving());

    link.transport.arrive(framed({"a"}) + frame(0, "0103") + framed({"b"}));
    // While paused, the layer looks at the transport again after PausedReadIntervalMs. It reads
    // what arrive() left there, answers the heartbeat at once and holds the rest.
    link.clock.advance(SC_LinkLayer::PausedReadIntervalMs - 1);
    QVERIFY(link.transport.takeSent().isEmpty());
    link.clock.advance(1);
    QCOMPARE(link.transport.takeSent(), QByteArrayList{frame(0, "8101")});
    QVERIFY(!link.transport.isReceiving());

    // Three supervision periods of 42 s make 126 beats, one a second.
    constexpr int Beats = 3 * SC_LinkLayer::HeartbeatTimeoutMs / 1000;
    for (int beat = 0; beat < Beats; ++beat) {
        link.transport.arrive(frame(0, "0104"));
        link.clock.advance(1000);
        QCOMPARE(link.transport.takeSent().size(), 1);
    }
    // Only the packets handed over before the pause are in the list: the statuses are held too, or
    // they would overtake the packets still waiting.
    QCOMPARE(order.size(), SC_ReceiveBacklog::Limit);

    drain(link);
    QStringList expected;
    for (const QByteArray &body : before)
        expected << QString::fromLatin1(body);
    expected << "a"
             << "status 1 3"
             << "b";
    for (int beat = 0; beat < Beats; ++beat)
        expected << QStringLiteral("status 1 4");
    QCOMPARE(order, expected);
    QVERIFY(link.transport.isReceiving());
}

// Beyond its bound the link reads nothing more while the screen thread is
// stalled: TCP holds the controller back, and its heartbeats wait.
void tst_LinkLayer::heldFramesAreBounded()
{
    Link link;
    link.layer.receiveBacklog()->attachReceiver();
    QByteArrayList bodies = numbered(SC_ReceiveBacklog::Limit);
    const int large = 512 * 1024;
    // Since the test is <=, the large bodies together exceed HeldBytesLimit: for a limit of 1 MiB
    // there would be three, 1.5 MiB. Their letters differ so that a swap among equal sizes shows.
    for (qint64 held = 0; held <= SC_LinkLayer::HeldBytesLimit; held += large)
        bodies << QByteArray(large, char('A' + bodies.size() % 26));
    link.transport.receive(framed(bodies));
    QVERIFY(!link.transport.isReceiving());

    link.transport.arrive(frame(0, "0103"));
    link.clock.advance(SC_LinkLayer::PausedReadIntervalMs * 4);
    QVERIFY(link.transport.takeSent().isEmpty());
    QVERIFY(link.transport.waitingBytes() > 0);

    drain(link);
    QVERIFY(link.transport.isReceiving());
    link.transport.readWaiting();
    QCOMPARE(link.transport.takeSent(), QByteArrayList{frame(0, "8101")});
    const QList<SyncPacket> packets = link.takePackets();
    QCOMPARE(packets.size(), bodies.size());
    for (int i = 0; i < packets.size(); ++i)
        QCOMPARE(packets.at(i).body, bodies.at(i));
}

// A failed connection's packets that wait here are whole: they go on, and
// the link goes down after them.
void tst_LinkLayer::linkDownWaitsBehindHeldPackets()
{
    Link link;
    link.layer.receiveBacklog()->attachReceiver();
    // Three packets are held when the connection fails, so the down status has to wait for them.
    const QByteArrayList bodies = numbered(SC_ReceiveBacklog::Limit + 3);
    link.transport.receive(framed(bodies));
    link.transport.fail();
    QVERIFY(link.takeStatuses().isEmpty());

    drain(link);
    QCOMPARE(link.takePackets().size(), bodies.size());
    QCOMPARE(link.takeStatuses(), (QList<QPair<bool, int>>{{false, 2}}));
}

void tst_LinkLayer::floodWarningsAreSummarised()
{
    MessageCapture messages;
    Link link;
    SC_LogBudget budget;
    QByteArray flood;
    for (int i = 0; i < 1000; ++i)
        flood += frame(1, "010203");
    link.transport.receive(flood);
    // The first line and RepeatsPerSecond repeats are written at once. The rest are only counted:
    // of 1000, 989 are held back, so 11 were written.
    QCOMPARE(messages.warnings().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    link.clock.advance(SC_LogBudget::PeriodMs);
    QCOMPARE(messages.warnings().size(), 2 + SC_LogBudget::RepeatsPerSecond);
    QCOMPARE(
        messages.warnings().last(),
        QStringLiteral("SC_LogBudget::endPeriod 989 more lines in the last second: 989 \"SC_LinkLayer::ReceivedData "
                       "Packet of # bytes is shorter than its header; dropped\""));
}

// A link status must not overtake the packets that came before it, nor
// fall behind those after it.
void tst_LinkLayer::heartbeatClosesTheRead()
{
    Link link;
    QStringList order;
    connect(&link.layer, &SC_LinkLayer::Packets, this, [&order](const QVector<SyncPacket> &read) {
        QStringList bodies;
        for (const SyncPacket &packet : read)
            bodies << QString::fromLatin1(packet.body.toHex());
        order << QStringLiteral("packets ") + bodies.join(QLatin1Char(' '));
    });
    connect(&link.layer, &SC_LinkLayer::LinkStatus, this,
            [&order](bool, quint8 status) { order << QStringLiteral("status %1").arg(status); });

    // One read, but two hand-overs: the heartbeat forces out 01 and 02, reports status 3, and 04
    // follows on its own.
    link.transport.receive(frame(3, "01") + frame(3, "02") + frame(0, "0103") + frame(3, "04"));

    QCOMPARE(order, (QStringList{"packets 01 02", "status 3", "packets 04"}));
}

// A receiver on the link's own thread handles each hand-over inside it and
// asks for more from there: the packets still come in order, all of them,
// each hand-over within the limit.
void tst_LinkLayer::receiverOnTheSameThreadKeepsTheOrder()
{
    Link link;
    const std::shared_ptr<SC_ReceiveBacklog> backlog = link.layer.receiveBacklog();
    backlog->attachReceiver();
    QList<QByteArray> bodies;
    int largest = 0;
    connect(&link.layer, &SC_LinkLayer::Packets, this, [&](const QVector<SyncPacket> &read) {
        largest = std::max(largest, read.size());
        for (const SyncPacket &packet : read) {
            bodies << packet.body;
            // This runs inside the emission of Packets, as both ends live on one thread, so
            // ResumeReceiving() re-enters the layer while the loop is still going through read.
            // Had it handed over the next packets from in there, they would be recorded before the
            // rest of this batch.
            if (backlog->handled())
                link.layer.ResumeReceiving();
        }
    });
    // More than three limits' worth, so the link has to go on past a full backlog repeatedly
    // within the one receive() call.
    constexpr int Count = SC_ReceiveBacklog::Limit * 3 + 7;
    QByteArray flood;
    for (int i = 0; i < Count; ++i)
        flood += SC_LinkFramer::frame(3, QByteArray::number(i));

    link.transport.receive(flood);

    QCOMPARE(bodies.size(), Count);
    for (int i = 0; i < Count; ++i)
        QCOMPARE(bodies.at(i), QByteArray::number(i));
    QCOMPARE(largest, SC_ReceiveBacklog::Limit);
    QVERIFY(link.transport.isReceiving());
}

QTEST_GUILESS_MAIN(tst_LinkLayer)
#include "tst_linklayer.moc"
