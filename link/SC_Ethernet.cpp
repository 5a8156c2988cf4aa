#include "link/SC_Ethernet.h"

#include "core/SC_LogBudget.h"

#include <QDebug>
#include <QNetworkInterface>
#include <QSignalBlocker>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr qint64 ReadBufferBytes = 64 * 1024;
// A controller reads every frame at once; one that has left this much
// unread has stopped reading, and holding more for it would only grow the
// engine's memory without end.
constexpr qint64 MaxUnsentBytes = 8 * 1024 * 1024;
// A replaced connection's unread bytes are read up to this much: its
// controller's last frames fit many times over, and a peer that goes on
// sending cannot hold the new connection back.
constexpr qint64 LastBytesLimit = 4 * 1024 * 1024;

QString peerText(const QTcpSocket &socket)
{
    return QStringLiteral("%1:%2").arg(socket.peerAddress().toString()).arg(socket.peerPort());
}

} // namespace

SC_Ethernet::SC_Ethernet(quint16 port, QObject *parent)
    : sc_link(parent)
    , m_port(port)
{
}

void SC_Ethernet::start()
{
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &SC_Ethernet::newConnection);
    }
    if (m_server->isListening())
        return;
    if (!m_server->listen(QHostAddress::AnyIPv4, m_port)) {
        qWarning().nospace().noquote() << "SC_Ethernet::start"
                                       << " cannot listen on port " << m_port << ": " << m_server->errorString()
                                       << "; no controller can reach this engine";
        return;
    }
    // Whoever starts the engine learns its port from this line: a busy
    // start-up may count it with the others, and then it follows the count.
    SC_LogBudget::writeLatest(QStringLiteral("SC_Ethernet::start"),
                              QStringLiteral("SC_Ethernet::start listening on port %1").arg(m_server->serverPort()));
}

quint16 SC_Ethernet::listeningPort() const
{
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

void SC_Ethernet::stop()
{
    if (m_server)
        m_server->close();
    dropClient();
}

void SC_Ethernet::dropClient()
{
    if (!m_client)
        return;
    reportDroppedFrames();
    m_client->disconnect(this);
    m_client->close();
    m_client->deleteLater();
    m_client = nullptr;
}

// The socket keeps whatever the kernel does not take at once and writes it
// as the connection drains, so a frame always leaves whole.
//
// The protocol client on the other thread goes on queueing frames until it
// hears of a loss, hundreds of them in a burst: a lost socket, which Qt may
// have closed already, is not written to, and they are counted instead.
void SC_Ethernet::send(const QByteArray &frame)
{
    if (!m_client)
        return;
    if (m_client->state() != QAbstractSocket::ConnectedState) {
        ++m_droppedFrames;
        m_droppedBytes += frame.size();
        return;
    }
    if (m_client->bytesToWrite() > MaxUnsentBytes) {
        qWarning().nospace().noquote() << "SC_Ethernet::send " << m_clientPeer << " has left "
                                       << m_client->bytesToWrite()
                                       << " bytes unread; the connection is dropped (a new one is taken)";
        dropClient();
        emit Error();
        return;
    }
    if (m_client->write(frame) != frame.size()) {
        qWarning().nospace().noquote() << "SC_Ethernet::send"
                                       << " frame of " << frame.size()
                                       << " bytes not queued: " << m_client->errorString();
    }
}

void SC_Ethernet::newConnection()
{
    QTcpSocket *next = m_server->nextPendingConnection();
    if (!next)
        return;
    // Whoever can reach the port replaces the controller: say so.
    if (m_client) {
        qWarning().nospace().noquote() << "SC_Ethernet::newConnection " << peerText(*next)
                                       << " takes the link over from " << m_clientPeer;
    }
    retireClient();
    m_client = next;
    m_clientPeer = peerText(*next);
    m_clientLost = false;
    // Bounded, so that the socket stops taking bytes from the kernel while
    // the link does not read them and TCP holds the sender back.
    m_client->setReadBufferSize(ReadBufferBytes);
    m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_client, &QAbstractSocket::errorOccurred, this, &SC_Ethernet::displayError);
    connect(m_client, &QIODevice::readyRead, this, &SC_Ethernet::dataReady);
    recordLinkAddresses();
}

// A new connection is a new link, and the one it replaces is lost, whether
// its controller closed it, restarted without closing it or is still there:
// what the engine knew through the old link must not pass for the new one's.
// The new connection is often seen before the old socket's close and its
// last bytes: those go first, then the loss, as when the old socket is
// looked at first.
void SC_Ethernet::retireClient()
{
    if (!m_client)
        return;
    const bool lossReported = m_clientLost;
    const QByteArray lastBytes = readLastBytes(lossReported);
    dropClient();
    if (!lastBytes.isEmpty())
        emit Data(lastBytes);
    if (!lossReported)
        emit Error();
}

// Quietly: what the socket's own signals would tell is told by the caller.
// A socket that failed a write was closed with its buffers: nothing is left.
// One that reported its loss holds all it will get, and its closed device
// is not to be waited on.
QByteArray SC_Ethernet::readLastBytes(bool lossReported)
{
    if (!m_client->isOpen())
        return {};
    const QSignalBlocker quiet(m_client);
    QByteArray bytes = m_client->readAll();
    while (!lossReported && bytes.size() < LastBytesLimit && m_client->waitForReadyRead(0))
        bytes += m_client->readAll();
    return bytes;
}

void SC_Ethernet::dataReady()
{
    if (m_receiving)
        readWaiting();
}

// At most the socket's read buffer: the sender stays held back. A lost
// connection's bytes were read with its loss.
void SC_Ethernet::readWaiting()
{
    if (m_client && !m_clientLost && m_client->bytesAvailable() > 0)
        emit Data(m_client->readAll());
}

// What arrived meanwhile is read from the event loop, not from inside the
// link layer that turned receiving back on.
void SC_Ethernet::setReceiving(bool on)
{
    m_receiving = on;
    if (on)
        QMetaObject::invokeMethod(this, &SC_Ethernet::dataReady, Qt::QueuedConnection);
}

// The lost connection's last bytes go before its loss, as when a new
// connection retires it, even while the link does not read: read after the
// loss, a heartbeat among them would bring the link up again with no
// controller there.
void SC_Ethernet::displayError(QAbstractSocket::SocketError error)
{
    qWarning().nospace() << "SC_Ethernet::displayError " << error;
    const QByteArray lastBytes = m_clientLost ? QByteArray() : readLastBytes(true);
    m_clientLost = true;
    if (!lastBytes.isEmpty())
        emit Data(lastBytes);
    emit Error();
}

void SC_Ethernet::recordLinkAddresses()
{
    const QHostAddress local = m_client->localAddress();
    QString mac;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip() == local)
                mac = networkInterface.hardwareAddress().toUpper();
        }
    }
    emit Connected(local.toString(), m_client->peerAddress().toString(), mac);
}

// Once per lost connection, however many frames the burst held.
void SC_Ethernet::reportDroppedFrames()
{
    if (m_droppedFrames == 0)
        return;
    qWarning().nospace().noquote() << "SC_Ethernet::dropClient " << m_droppedFrames << " frames (" << m_droppedBytes
                                   << " bytes) for the lost connection from " << m_clientPeer << " dropped";
    m_droppedFrames = 0;
    m_droppedBytes = 0;
}
