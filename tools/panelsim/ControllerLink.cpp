#include "ControllerLink.h"

#include <utility>

namespace {

constexpr int RetryMs = 200;

} // namespace

ControllerLink::ControllerLink(const QString &host, quint16 port, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_wanted && m_socket.state() == QAbstractSocket::UnconnectedState)
            m_socket.connectToHost(m_host, m_port);
    });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_stream.clear();
        m_retryReported = false;
        emit connected();
        if (m_restoring || m_renewing) {
            m_restoring = false;
            m_renewing = false;
            emit reconnected();
        }
        emit attemptEnded();
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, &ControllerLink::onDisconnected);
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The engine closing a connection is its loss, not a failed try.
        if (!m_wanted || error == QAbstractSocket::RemoteHostClosedError
            || m_socket.state() == QAbstractSocket::ConnectedState)
            return;
        if (m_restoring) {
            m_retry.start(m_reconnectMs);
        } else {
            if (!m_retryReported) {
                m_retryReported = true;
                emit retrying(m_socket.errorString(), RetryMs);
            }
            m_retry.start(RetryMs);
        }
        emit attemptEnded();
    });
    connect(&m_socket, &QIODevice::readyRead, this, &ControllerLink::readFrames);
    connect(&m_socket, &QIODevice::bytesWritten, this, [this] {
        if (m_flushing)
            m_writtenInFlush = true;
        else
            emit bytesWritten();
    });
}

// The socket, closing as it goes, must not call back into a link half gone.
ControllerLink::~ControllerLink()
{
    m_socket.disconnect(this);
}

bool ControllerLink::isConnecting() const
{
    return m_socket.state() == QAbstractSocket::HostLookupState || m_socket.state() == QAbstractSocket::ConnectingState;
}

void ControllerLink::onDisconnected()
{
    emit disconnected();
    if (!m_wanted || m_reconnectMs <= 0)
        return;
    m_restoring = true;
    emit reconnecting(m_reconnectMs);
    m_retry.start(m_reconnectMs);
}

void ControllerLink::open()
{
    m_wanted = true;
    m_restoring = false;
    m_renewing = false;
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        return;
    m_retry.stop();
    m_retryReported = false;
    emit connecting();
    m_socket.connectToHost(m_host, m_port);
}

void ControllerLink::reopen()
{
    open();
    m_renewing = true;
}

QString ControllerLink::address() const
{
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

void ControllerLink::close()
{
    m_wanted = false;
    m_restoring = false;
    m_renewing = false;
    m_retry.stop();
    m_socket.disconnectFromHost();
}

void ControllerLink::reconnect()
{
    // Dropped on purpose: no loss to recover from.
    m_wanted = false;
    m_restoring = false;
    m_retry.stop();
    m_socket.abort();
    m_wanted = true;
    m_renewing = true;
    m_socket.connectToHost(m_host, m_port);
}

void ControllerLink::send(quint8 channel, const QByteArray &body)
{
    sendRaw(LinkFrameStream::encode(channel, body));
}

void ControllerLink::sendRaw(const QByteArray &bytes)
{
    if (!isConnected()) {
        ++m_droppedSends;
        return;
    }
    m_socket.write(bytes);
    m_bytesSent += bytes.size();
}

// The socket's flush goes on while it writes, and what its bytesWritten()
// has the controller queue (a copy's next share) it writes too: told then,
// the flush of a fire would last as long as the copy. It is told once the
// flush is over, from the event loop, as the socket tells it otherwise.
void ControllerLink::flush()
{
    if (!isConnected())
        return;
    m_flushing = true;
    m_socket.flush();
    m_flushing = false;
    if (std::exchange(m_writtenInFlush, false))
        QMetaObject::invokeMethod(this, &ControllerLink::bytesWritten, Qt::QueuedConnection);
}

void ControllerLink::readFrames()
{
    m_stream.append(m_socket.readAll());
    while (const std::optional<LinkFrame> frame = m_stream.takeFrame())
        emit frameReceived(*frame);
}
