/*
 * Checks how received packets are classified, in which order the queue gives them out, and in
 * which order SyncClient handles them when a fire comes in behind point-name pages. Test packets
 * are written as letters, and each carries its place in the string as its sequence byte, so the
 * order can be read back from the packets taken or from the acknowledgements sent. The queue is
 * tested alone first, then the client on a fake transport, with the link's backlog told beforehand
 * whether a fire is coming. Client and state store are destroyed after each data row.
 */
#include "FakeTransport.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "link/SC_LinkLayer.h"
#include "link/SC_ReceiveQueue.h"
#include "link/SyncClient.h"
#include "paneldata/SC_PageHandlerTable.h"

#include <QtTest>

#include <memory>

// Lets Kind be stored in a QVariant, which the test-data columns need. It has to stand at global
// scope, ahead of the first use.
Q_DECLARE_METATYPE(SC_ReceiveQueue::Kind)

namespace {

using Kind = SC_ReceiveQueue::Kind;

// Each packet asks for an acknowledgement under its own sequence byte, so
// the acknowledgements sent tell the order the packets were handled in.
SyncPacket lkSpeak(const QByteArray &body)
{
    return SyncPacket{SyncClient::LkSpeakChannel, body};
}

SyncPacket pointNamesPage(quint8 sequence)
{
    return lkSpeak(syncPagePart(SC_SyncPageIDS::ePanelPointNames, 1, 1, sequence, hex("01 0000"), true, sequence));
}

SyncPacket countsPage(quint8 sequence)
{
    return lkSpeak(syncPagePart(SC_SyncPageIDS::ePanelStatusCounts, 1, 0, sequence, hex("00"), true, sequence));
}

SyncPacket zoneNamesPage(quint8 sequence)
{
    return lkSpeak(syncPagePart(SC_SyncPageIDS::ePanelZoneNames, 1, 1, sequence, hex("01 0000"), true, sequence));
}

// Status word with the fire bit, no flags, no counts.
SyncPacket highPriorityStatus(quint8 sequence)
{
    return lkSpeak(supportPacket(hex("05 0001 00 00"), true, sequence));
}

// One letter a packet: 'n' point names, 'c' counts, 'z' zone names, 'H' a
// high-priority status; the packet's sequence byte is its place.
QVector<SyncPacket> packets(const QString &letters, int firstPlace = 0)
{
    QVector<SyncPacket> read;
    for (int i = 0; i < letters.size(); ++i) {
        // With firstPlace 4, "cH" gets places 4 and 5, so two reads can share one numbering. The
        // byte limits places to 0 to 255.
        const auto sequence = quint8(firstPlace + i);
        switch (letters.at(i).toLatin1()) {
        case 'n':
            read << pointNamesPage(sequence);
            break;
        case 'c':
            read << countsPage(sequence);
            break;
        case 'z':
            read << zoneNamesPage(sequence);
            break;
        case 'H':
            read << highPriorityStatus(sequence);
            break;
        default:
            // Aborts the run, so a mistyped letter cannot pass as a shorter list of packets.
            qFatal("no packet for %c", letters.at(i).toLatin1());
        }
    }
    return read;
}

// The places of the packets acknowledged, in the order they were.
QList<int> acknowledgedPlaces(const QSignalSpy &sent)
{
    // Index of the sequence byte in an acknowledgement; the tests read the same index in received
    // packets. A packet of 13 bytes or fewer has no such byte and is left out.
    constexpr int SequenceOffset = 13;
    QList<int> places;
    for (const QList<QVariant> &arguments : sent) {
        const QByteArray packet = arguments.at(1).toByteArray();
        if (packet.size() > SequenceOffset)
            places << quint8(packet.at(SequenceOffset));
    }
    return places;
}

} // namespace

class tst_ReceiveOrder final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kinds_data();
    void kinds();
    void takeOrder_data();
    void takeOrder();
    void fireOvertakesPointNamesAlreadyHeld_data();
    void fireOvertakesPointNamesAlreadyHeld();
    void linkStatusFollowsThePacketsHeld();

private:
    std::unique_ptr<MessageCapture> m_messages;
    QTemporaryDir m_directory;
};

void tst_ReceiveOrder::initTestCase()
{
    // Whatever is written under a relative path lands in the temporary directory and goes away
    // with it.
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_ReceiveOrder::init()
{
    m_messages = std::make_unique<MessageCapture>();
    // Repeated for each row, since cleanup destroys the client that the store and the page
    // handlers were attached to.
    SyncClient::instance()->feedStateStore(BucketMaster::instance());
    SC_PageHandlerTable::registerWith(SyncClient::instance());
}

void tst_ReceiveOrder::cleanup()
{
    m_messages.reset();
    SyncClient::destroyInstance();
    BucketMaster::destroyInstance();
}

void tst_ReceiveOrder::kinds_data()
{
    QTest::addColumn<SyncPacket>("packet");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("point names") << pointNamesPage(1) << Kind::PointNames;
    QTest::newRow("point names, layout 1")
        << lkSpeak(lkPacket(245, hex("0a 07 01 01 00000001 01 0000"), 1)) << Kind::PointNames;
    // Counts and event-log data share this kind: they may pass point names, but only together with
    // a waiting high-priority status.
    QTest::newRow("status counts") << countsPage(1) << Kind::FireNews;
    QTest::newRow("high-priority statuses") << highPriorityStatus(1) << Kind::HighPriorityStatus;
    QTest::newRow("event-log data") << lkSpeak(controllerPacket(139, hex("00 01"))) << Kind::FireNews;
    // A page of this kind is also a barrier: nothing behind it may be taken before it.
    QTest::newRow("zone names") << zoneNamesPage(1) << Kind::InOrder;
    QTest::newRow("sync complete") << lkSpeak(supportPacket(hex("18 00"))) << Kind::InOrder;
    QTest::newRow("clear panel data") << lkSpeak(supportPacket(hex("0f 01"))) << Kind::InOrder;
    QTest::newRow("another function") << lkSpeak(controllerPacket(147, hex("00 00 00 00"))) << Kind::InOrder;
    // From here on come bodies that end before the field that would decide their kind. They must
    // fall back to InOrder, which changes nothing in the order received.
    QTest::newRow("support without its sub-code") << lkSpeak(supportPacket(QByteArray())) << Kind::InOrder;
    QTest::newRow("sync page without its page") << lkSpeak(supportPacket(hex("0a"))) << Kind::InOrder;
    QTest::newRow("status past its length field")
        << lkSpeak(lkPacket(245, hex("05 0001 00 00"), 0, 14)) << Kind::InOrder;
    QTest::newRow("status in layout 1") << lkSpeak(lkPacket(245, hex("05 0001 00 00"), 1)) << Kind::HighPriorityStatus;
    QTest::newRow("shorter than a header") << lkSpeak(hex("00 00 00 05 00")) << Kind::InOrder;
    QTest::newRow("empty") << lkSpeak(QByteArray()) << Kind::InOrder;
    // The same body as the high-priority row; the channel alone makes it InOrder.
    QTest::newRow("another channel") << SyncPacket{2, highPriorityStatus(1).body} << Kind::InOrder;
}

void tst_ReceiveOrder::kinds()
{
    QFETCH(SyncPacket, packet);
    QFETCH(Kind, kind);
    QCOMPARE(SC_ReceiveQueue::kindOf(packet), kind);
}

// Only a fire's packets overtake, only point-name pages, and only while a
// high-priority status waits; everything else keeps its order.
void tst_ReceiveOrder::takeOrder_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<QList<int>>("taken");
    QTest::newRow("no high-priority status") << "nncn" << QList<int>{0, 1, 2, 3};
    // Status 4 is waiting, so counts 3 pass the names, the status follows, and names 0 to 2 come
    // last in their old order.
    QTest::newRow("a fire goes ahead of point names") << "nnncH" << QList<int>{3, 4, 0, 1, 2};
    QTest::newRow("the fire first already") << "cHnn" << QList<int>{0, 1, 2, 3};
    // Zone page 2 may not be passed, so names 0 and 1 ahead of it keep their place as well. Only
    // name 3, behind it, is overtaken by 4 and 5.
    QTest::newRow("not ahead of another page") << "nnzncH" << QList<int>{0, 1, 2, 4, 5, 3};
    QTest::newRow("counts keep their order") << "cnncH" << QList<int>{0, 3, 4, 1, 2};
    // Once status 1 is taken no other waits, so counts 3 stay behind name 2.
    QTest::newRow("after the status, the rest in order") << "nHnc" << QList<int>{1, 0, 2, 3};
    // After status 1 is taken, status 3 still waits, so it also passes names 0 and 2.
    QTest::newRow("two fires") << "nHnH" << QList<int>{1, 3, 0, 2};
    QTest::newRow("point names only") << "nnn" << QList<int>{0, 1, 2};
}

void tst_ReceiveOrder::takeOrder()
{
    QFETCH(QString, held);
    QFETCH(QList<int>, taken);
    SC_ReceiveQueue queue;
    queue.append(packets(held));
    QList<int> order;
    // Taking until the queue is empty makes a lost or repeated packet show up as a list of the
    // wrong length.
    while (!queue.isEmpty())
        order << quint8(queue.takeNext().body.at(13));
    QCOMPARE(order, taken);
}

// The screen thread is handling point-name pages when the link thread hands
// over a fire: it leaves the pages it holds for the fire, and handles them
// after it. What was received without a fire on its way keeps its order.
void tst_ReceiveOrder::fireOvertakesPointNamesAlreadyHeld_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("fireOnItsWay");
    QTest::addColumn<QString>("fireRead");
    QTest::addColumn<QList<int>>("acknowledged");
    QTest::newRow("fire on its way") << "nnnn" << true << "cH" << QList<int>{4, 5, 0, 1, 2, 3};
    // Counts 0 have no names in front of them, so they go first; 4 and 5 then pass names 1 to 3.
    QTest::newRow("stale counts before the names") << "cnnn" << true << "cH" << QList<int>{0, 4, 5, 1, 2, 3};
    // Zone page 1 keeps name 0 ahead of the fire too, so 4 and 5 overtake only names 2 and 3.
    QTest::newRow("zone names stay ahead") << "nznn" << true << "cH" << QList<int>{0, 1, 4, 5, 2, 3};
    // Nothing was announced, so the four names are handled before the fire's packets are handed
    // over.
    QTest::newRow("nothing on its way") << "nnnn" << false << "cH" << QList<int>{0, 1, 2, 3, 4, 5};
}

void tst_ReceiveOrder::fireOvertakesPointNamesAlreadyHeld()
{
    QFETCH(QString, held);
    QFETCH(bool, fireOnItsWay);
    QFETCH(QString, fireRead);
    QFETCH(QList<int>, acknowledged);
    FakeTransport transport;
    SC_LinkLayer link(&transport);
    SyncClient *client = SyncClient::instance();
    client->connectLinkLayer(&link);
    QSignalSpy sentOne(client, &SyncClient::SendPacket);
    // Places go on from the held packets: after four of them, "cH" is 4 and 5.
    const QVector<SyncPacket> fire = packets(fireRead, held.size());
    // What the link thread does before it hands the fire's read over.
    if (fireOnItsWay)
        link.receiveBacklog()->highPriorityHandedOver(SC_ReceiveQueue::highPriorityStatusesIn(fire));

    client->ReceivedPackets(packets(held));
    // With a fire announced, nothing is handled yet, not even counts or a zone page at the front.
    // Without one, every packet is acknowledged before the call returns.
    QCOMPARE(sentOne.count(), fireOnItsWay ? 0 : held.size());
    client->ReceivedPackets(fire);

    QCOMPARE(acknowledgedPlaces(sentOne), acknowledged);
    // Handling the status must settle the announcement; if it stayed set, later packets would be
    // held for a fire already dealt with.
    QVERIFY(!link.receiveBacklog()->isHighPriorityOnItsWay());
    // An acknowledgement shows only that a packet was taken; this looks at the value in the state
    // store afterwards.
    QCOMPARE(BucketMaster::instance()->getValue(0, QStringLiteral("daymode")), QStringLiteral("0"));
}

// A link status came after the packets held for a fire on its way: they are
// handled before it, in order.
void tst_ReceiveOrder::linkStatusFollowsThePacketsHeld()
{
    FakeTransport transport;
    SC_LinkLayer link(&transport);
    SyncClient *client = SyncClient::instance();
    client->connectLinkLayer(&link);
    // Acknowledgements and the disconnect go into one list, because two separate spies would not
    // show which came first.
    QList<QString> order;
    connect(client, &SyncClient::SendPacket, this,
            [&order](quint8, const QByteArray &packet) { order << QString::number(quint8(packet.at(13))); });
    connect(client, &SyncClient::disconnected, this, [&order] { order << QStringLiteral("down"); });
    // The link is put up first, so that the later call is a real change from up to down.
    client->LinkStatus(true, 2);
    // Announces a status that is never delivered, so the three packets stay held until the link
    // status arrives.
    link.receiveBacklog()->highPriorityHandedOver(1);

    client->ReceivedPackets(packets(QStringLiteral("nnc")));
    QVERIFY(order.isEmpty());
    // This call alone releases the packets: places 0, 1 and 2 must be acknowledged before
    // disconnected is emitted.
    client->LinkStatus(false, SC_LinkLayer::LinkStatusDown);

    QCOMPARE(order,
             (QList<QString>{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("down")}));
}

QTEST_GUILESS_MAIN(tst_ReceiveOrder)
#include "tst_receiveorder.moc"
