#pragma once

#include "LinkFrameStream.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

// The controller's TCP connection to the engine. It keeps trying until the
// engine listens, and frames what goes both ways. When the engine goes away
// it tries again at the reconnect interval, as a controller does, until the
// engine is back; closed on purpose it stays closed.
class ControllerLink final : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultReconnectMs = 1000;

    ControllerLink(const QString &host, quint16 port, QObject *parent = nullptr);
    ~ControllerLink() override;

    // 0: a link the engine dropped stays down until open().
    void setReconnectInterval(int intervalMs) { m_reconnectMs = intervalMs; }

    // Where the next connection goes; the present one stays.
    void setPort(quint16 port) { m_port = port; }
    void open();
    // As open(), for a controller coming back from a drop of its own (its
    // restart): the connection is announced by reconnected() too.
    void reopen();
    void close();
    // Closes the connection and connects again at once, as a controller
    // that restarts its link does; reconnected() follows.
    void reconnect();
    bool isConnected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // A try to connect is under way; attemptEnded() follows.
    bool isConnecting() const;
    // "127.0.0.1:56789".
    QString address() const;
    // Bytes sent while not connected are dropped; this counts them, so a
    // command can say that it reached nobody.
    int droppedSends() const { return m_droppedSends; }
    void send(quint8 channel, const QByteArray &body);
    void sendRaw(const QByteArray &bytes);
    // Every byte written since the program started, for timing lines.
    qint64 bytesSent() const { return m_bytesSent; }
    // Written to the socket and not yet taken by the connection.
    qint64 queuedBytes() const { return m_socket.bytesToWrite(); }
    // Hands what is queued to the connection now, as far as it takes it,
    // rather than once the event loop comes round to it: a controller busy
    // with the engine's acknowledgements of a copy still sends a fire's
    // statuses at once.
    void flush();

signals:
    // Once when it starts trying, and once when a try fails (it then goes
    // on trying quietly until it connects).
    void connecting();
    void retrying(const QString &reason, int intervalMs);
    void connected();
    // After connected(), when the link came back by itself after the
    // engine went away, or after the controller dropped it itself
    // (reconnect(), reopen()).
    void reconnected();
    void disconnected();
    // The engine went away and the link tries again every so often.
    void reconnecting(int intervalMs);
    // A try to connect succeeded or failed.
    void attemptEnded();
    void frameReceived(const LinkFrame &frame);
    void bytesWritten();

private:
    void readFrames();
    void onDisconnected();

    QString m_host;
    quint16 m_port;
    QTcpSocket m_socket;
    QTimer m_retry;
    LinkFrameStream m_stream;
    bool m_wanted = false;
    bool m_retryReported = false;
    bool m_flushing = false;
    bool m_writtenInFlush = false;
    int m_reconnectMs = DefaultReconnectMs;
    // Set while the link comes back by itself after a loss.
    bool m_restoring = false;
    // Set while it comes back after the controller dropped it itself.
    bool m_renewing = false;
    int m_droppedSends = 0;
    qint64 m_bytesSent = 0;
};
