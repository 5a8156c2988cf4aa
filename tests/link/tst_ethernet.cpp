#include "MessageCapture.h"
#include "link/SC_Ethernet.h"
#include "link/SC_EthernetLinkLayerFactory.h"
#include "link/SC_LinkLayer.h"

#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

constexpr int Timeout = 10000;

std::unique_ptr<QTcpSocket> connectedController(quint16 port)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    if (!socket->waitForConnected(Timeout))
        return nullptr;
    return socket;
}

// What the transport tells the link layer, in order: "connected", "error",
// and the bytes of each Data as text.
class LinkEvents final : public QObject
{
public:
    explicit LinkEvents(sc_link *transport)
    {
        connect(transport, &sc_link::Connected, this, [this] { seen << QStringLiteral("connected"); });
        connect(transport, &sc_link::Error, this, [this] { seen << QStringLiteral("error"); });
        connect(transport, &sc_link::Data, this, [this](const QByteArray &bytes) { seen << QString::fromLatin1(bytes); });
    }

    QStringList seen;
};

} // namespace

class tst_Ethernet final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bytesFlowBothWays();
    void connectionReportsItsAddresses();
    void newestConnectionTakesOver();
    void sendWithoutControllerIsDropped();
    void peerCloseIsAnError();
    void closedThenReconnectedIsAnErrorFirst();
    void lastBytesThenReconnectedAreReadBeforeTheError();
    void lastBytesOfAConnectionLostUnreadComeBeforeTheError();
    void largeFrameLeavesWhole();
    void controllerThatNeverReadsIsDropped();
    void framesForALostConnectionAreDroppedOnce_data();
    void framesForALostConnectionAreDroppedOnce();
    void factoryStartsOnce();
    void chosenPortIsNamed();

private:
    quint16 m_port = 0;
    std::unique_ptr<SC_Ethernet> m_transport;
};

void tst_Ethernet::init()
{
    // Port 0: the system chooses one nobody holds.
    m_transport = std::make_unique<SC_Ethernet>(0);
    m_transport->start();
    m_port = m_transport->listeningPort();
    QVERIFY(m_port != 0);
}

void tst_Ethernet::cleanup()
{
    m_transport.reset();
}

void tst_Ethernet::bytesFlowBothWays()
{
    QSignalSpy data(m_transport.get(), &sc_link::Data);
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    const auto controller = connectedController(m_port);
    QVERIFY(controller);
    QVERIFY(connected.wait(Timeout));

    controller->write("\x01\x02\x03");
    QTRY_VERIFY_WITH_TIMEOUT(!data.isEmpty(), Timeout);
    QByteArray received;
    for (const QList<QVariant> &arguments : qAsConst(data))
        received += arguments.at(0).toByteArray();
    QCOMPARE(received, QByteArray("\x01\x02\x03"));

    m_transport->send("\xaa\x55");
    QTRY_COMPARE_WITH_TIMEOUT(controller->bytesAvailable(), qint64(2), Timeout);
    QCOMPARE(controller->readAll(), QByteArray("\xaa\x55"));
}

void tst_Ethernet::connectionReportsItsAddresses()
{
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    const auto controller = connectedController(m_port);
    QVERIFY(controller);
    QVERIFY(connected.wait(Timeout));
    QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(connected.at(0).at(1).toString(), QStringLiteral("127.0.0.1"));
    QString loopbackMac;
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : networkInterface.addressEntries()) {
            if (entry.ip() == QHostAddress(QHostAddress::LocalHost))
                loopbackMac = networkInterface.hardwareAddress().toUpper();
        }
    }
    QCOMPARE(connected.at(0).at(2).toString(), loopbackMac);
}

void tst_Ethernet::newestConnectionTakesOver()
{
    MessageCapture messages;
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    QSignalSpy errors(m_transport.get(), &sc_link::Error);
    const auto first = connectedController(m_port);
    QVERIFY(first);
    const quint16 firstPort = first->localPort();
    QVERIFY(connected.wait(Timeout));
    const auto second = connectedController(m_port);
    QVERIFY(second);
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, Timeout);
    QTRY_COMPARE_WITH_TIMEOUT(first->state(), QAbstractSocket::UnconnectedState, Timeout);
    // The first link is lost even though its controller never closed it (a
    // controller that restarted leaves it so), and the takeover is logged
    // with both peers.
    QCOMPARE(errors.count(), 1);
    const QString takeover =
        QStringLiteral("SC_Ethernet::newConnection 127.0.0.1:%1 takes the link over from 127.0.0.1:%2")
            .arg(second->localPort())
            .arg(firstPort);
    QVERIFY2(messages.warnings().contains(takeover), qPrintable(messages.warnings().join(QLatin1Char('\n'))));

    m_transport->send("xyz");
    QTRY_COMPARE_WITH_TIMEOUT(second->bytesAvailable(), qint64(3), Timeout);
}

void tst_Ethernet::sendWithoutControllerIsDropped()
{
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    QSignalSpy errors(m_transport.get(), &sc_link::Error);
    m_transport->send("lost");
    const auto controller = connectedController(m_port);
    QVERIFY(controller);
    QVERIFY(connected.wait(Timeout));
    m_transport->send("kept");
    QTRY_COMPARE_WITH_TIMEOUT(controller->bytesAvailable(), qint64(4), Timeout);
    QCOMPARE(controller->readAll(), QByteArray("kept"));
    QCOMPARE(errors.count(), 0);
}

void tst_Ethernet::peerCloseIsAnError()
{
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    QSignalSpy errors(m_transport.get(), &sc_link::Error);
    auto controller = connectedController(m_port);
    QVERIFY(controller);
    QVERIFY(connected.wait(Timeout));
    controller->disconnectFromHost();
    QVERIFY(errors.wait(Timeout));
}

// A controller that closes and connects again before the engine has looked
// at either socket: the close still counts as a failure, and before the new
// connection, so the link goes down and up again.
void tst_Ethernet::closedThenReconnectedIsAnErrorFirst()
{
    LinkEvents link(m_transport.get());
    auto first = connectedController(m_port);
    QVERIFY(first);
    QTRY_COMPARE_WITH_TIMEOUT(link.seen, QStringList{QStringLiteral("connected")}, Timeout);

    first->abort();
    const auto second = connectedController(m_port);
    QVERIFY(second);
    QTRY_COMPARE_WITH_TIMEOUT(link.seen.count(QStringLiteral("connected")), 2, Timeout);
    QCOMPARE(link.seen, (QStringList{"connected", "error", "connected"}));
    m_transport->send("xyz");
    QTRY_COMPARE_WITH_TIMEOUT(second->bytesAvailable(), qint64(3), Timeout);
}

// As above, but the old connection's last bytes are still unread when the
// new one comes: they are handed on, then the close counts as a failure,
// then the new connection is taken.
void tst_Ethernet::lastBytesThenReconnectedAreReadBeforeTheError()
{
    LinkEvents link(m_transport.get());
    auto first = connectedController(m_port);
    QVERIFY(first);
    QTRY_COMPARE_WITH_TIMEOUT(link.seen, QStringList{QStringLiteral("connected")}, Timeout);

    first->write("last");
    QVERIFY(first->waitForBytesWritten(Timeout));
    first->abort();
    const auto second = connectedController(m_port);
    QVERIFY(second);
    QTRY_COMPARE_WITH_TIMEOUT(link.seen.count(QStringLiteral("connected")), 2, Timeout);
    QCOMPARE(link.seen, (QStringList{"connected", "last", "error", "connected"}));
}

// A controller that closes while the link does not read (its backlog is
// full): its last bytes come before the loss and nothing of it after, so a
// heartbeat among them cannot bring the link up again with nobody there.
void tst_Ethernet::lastBytesOfAConnectionLostUnreadComeBeforeTheError()
{
    MessageCapture messages;
    LinkEvents link(m_transport.get());
    auto controller = connectedController(m_port);
    QVERIFY(controller);
    QTRY_COMPARE_WITH_TIMEOUT(link.seen, QStringList{QStringLiteral("connected")}, Timeout);
    m_transport->setReceiving(false);

    controller->write("last");
    QVERIFY(controller->waitForBytesWritten(Timeout));
    controller->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(link.seen.contains(QStringLiteral("error")), Timeout);
    m_transport->setReceiving(true);
    QCoreApplication::processEvents();

    QCOMPARE(link.seen, (QStringList{"connected", "last", "error"}));
    // The closed socket is read, never waited on.
    const QStringList warnings = messages.warnings();
    QVERIFY2(warnings.size() == 1 && warnings.first().startsWith(QLatin1String("SC_Ethernet::displayError")),
             qPrintable(warnings.join(QLatin1Char('\n'))));
}

// Far more than a socket takes in one write: the whole frame arrives.
void tst_Ethernet::largeFrameLeavesWhole()
{
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    const auto controller = connectedController(m_port);
    QVERIFY(controller);
    QVERIFY(connected.wait(Timeout));
    QByteArray frame(16 * 1024 * 1024, '\0');
    for (int i = 0; i < frame.size(); ++i)
        frame[i] = char(i * 7);
    m_transport->send(frame);
    QByteArray received;
    QTRY_VERIFY_WITH_TIMEOUT((received += controller->readAll()).size() >= frame.size(), 30000);
    QCOMPARE(received.size(), frame.size());
    QVERIFY(received == frame);
}

void tst_Ethernet::controllerThatNeverReadsIsDropped()
{
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    QSignalSpy errors(m_transport.get(), &sc_link::Error);
    const auto silent = connectedController(m_port);
    QVERIFY(silent);
    QVERIFY(connected.wait(Timeout));
    MessageCapture messages;
    const QByteArray frame(64 * 1024, '\x55');
    // Far more than the bound; the frames stay queued until it is reached.
    for (int i = 0; i < 1024 && errors.isEmpty(); ++i)
        m_transport->send(frame);
    QCOMPARE(errors.count(), 1);
    QVERIFY2(messages.contains(QStringLiteral("unread; the connection is dropped")),
             qPrintable(messages.warnings().join('\n')));
    QTRY_COMPARE_WITH_TIMEOUT(silent->state(), QAbstractSocket::UnconnectedState, Timeout);

    const auto next = connectedController(m_port);
    QVERIFY(next);
    QVERIFY(connected.wait(Timeout));
    m_transport->send("\xaa");
    QTRY_COMPARE_WITH_TIMEOUT(next->bytesAvailable(), qint64(1), Timeout);
}

void tst_Ethernet::framesForALostConnectionAreDroppedOnce_data()
{
    QTest::addColumn<bool>("readingPaused");
    QTest::addColumn<bool>("framesUnwritten");
    // The engine finds the loss writing, and the socket is closed under it.
    QTest::newRow("reset while reading is paused") << true << true;
    // It finds the loss reading, and the socket stays open, unconnected.
    QTest::newRow("reset") << false << true;
    QTest::newRow("closed") << false << false;
}

// The link layer goes on sending what was queued for the controller before
// it heard of the loss: none of it reaches the lost socket, and the whole
// lot makes one line. The next controller's connection carries the link.
void tst_Ethernet::framesForALostConnectionAreDroppedOnce()
{
    QFETCH(bool, readingPaused);
    QFETCH(bool, framesUnwritten);
    MessageCapture messages;
    QSignalSpy connected(m_transport.get(), &sc_link::Connected);
    QSignalSpy errors(m_transport.get(), &sc_link::Error);
    auto lost = connectedController(m_port);
    QVERIFY(lost);
    const quint16 lostPort = lost->localPort();
    QVERIFY(connected.wait(Timeout));
    if (readingPaused) {
        // A full read buffer keeps the socket from reading, and so from
        // hearing of the reset, until it writes.
        m_transport->setReceiving(false);
        lost->write(QByteArray(1024 * 1024, '\x01'));
        const auto *engineSide = m_transport->findChild<QTcpSocket *>();
        QVERIFY(engineSide);
        QTRY_VERIFY_WITH_TIMEOUT(engineSide->bytesAvailable() >= 64 * 1024, Timeout);
    }
    if (framesUnwritten) {
        // More than loopback holds while the controller does not read.
        m_transport->send(QByteArray(16 * 1024 * 1024, '\x55'));
        lost->abort();
    } else {
        lost->disconnectFromHost();
    }
    QVERIFY(errors.wait(Timeout));

    constexpr int QueuedFrames = 300;
    for (int i = 0; i < QueuedFrames; ++i)
        m_transport->send("late");
    const auto next = connectedController(m_port);
    QVERIFY(next);
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, Timeout);
    m_transport->send("\xaa\x55");
    QTRY_COMPARE_WITH_TIMEOUT(next->bytesAvailable(), qint64(2), Timeout);
    QCOMPARE(next->readAll(), QByteArray("\xaa\x55"));

    const QString log = messages.warnings().join(QLatin1Char('\n'));
    QVERIFY2(!messages.contains(QStringLiteral("device not open")), qPrintable(log));
    QVERIFY2(!messages.contains(QStringLiteral("not queued")), qPrintable(log));
    const QStringList dropped = messages.warnings().filter(QStringLiteral("dropped"));
    QVERIFY2(dropped.size() == 1, qPrintable(log));
    QCOMPARE(dropped.at(0), QStringLiteral("SC_Ethernet::dropClient %1 frames (%2 bytes) for the lost connection "
                                           "from 127.0.0.1:%3 dropped")
                                .arg(QueuedFrames)
                                .arg(QueuedFrames * 4)
                                .arg(lostPort));
}

void tst_Ethernet::factoryStartsOnce()
{
    m_transport.reset();
    SC_EthernetLinkLayerFactory factory;
    QCOMPARE(factory.port(), quint16(56789));
    factory.setPort(0);
    factory.Stop();
    QSignalSpy started(&factory, &SC_EthernetLinkLayerFactory::Started);
    factory.Start();
    QCOMPARE(started.count(), 1);
    SC_LinkLayer *layer = factory.linkLayer();
    QVERIFY(layer);
    QVERIFY(factory.transport());
    factory.Start();
    QCOMPARE(started.count(), 1);
    QCOMPARE(factory.linkLayer(), layer);

    // Listening: a controller's heartbeat is answered.
    const auto controller = connectedController(factory.transport()->listeningPort());
    QVERIFY(controller);
    controller->write(QByteArray::fromHex("aa55aa5500000000010102"));
    QTRY_COMPARE_WITH_TIMEOUT(controller->bytesAvailable(), qint64(11), Timeout);
    QCOMPARE(controller->readAll().toHex(), QByteArray("aa55aa55000000000281 01").replace(' ', ""));

    factory.Stop();
    QVERIFY(!factory.linkLayer());
    QVERIFY(!factory.transport());
    factory.Stop();
}

// A transport asked for port 0 listens where the system chose, and says
// where, so that whoever started it can point a controller there.
void tst_Ethernet::chosenPortIsNamed()
{
    m_transport.reset();
    MessageCapture messages;
    SC_Ethernet transport(0);
    QCOMPARE(transport.listeningPort(), quint16(0));
    transport.start();
    const quint16 port = transport.listeningPort();
    QVERIFY(port != 0);
    QVERIFY2(messages.contains(QStringLiteral("SC_Ethernet::start listening on port %1").arg(port)),
             qPrintable(messages.messages().join(QLatin1Char('\n'))));
    QVERIFY(connectedController(port));
    transport.stop();
    QCOMPARE(transport.listeningPort(), quint16(0));
}

QTEST_GUILESS_MAIN(tst_Ethernet)
#include "tst_ethernet.moc"
