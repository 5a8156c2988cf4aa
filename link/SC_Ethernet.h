#pragma once

#include "link/sc_link.h"

#include <QAbstractSocket>

class QTcpServer;
class QTcpSocket;

// The engine's side of the controller link: listens on the engine port on
// every IPv4 address and keeps the newest connection. A controller that
// reconnects takes the link over from its previous connection, which is
// reported lost first. Port 0 lets the system choose a free port; the log
// names the one it listens on.
class SC_Ethernet final : public sc_link
{
    Q_OBJECT

public:
    explicit SC_Ethernet(quint16 port, QObject *parent = nullptr);

    void start() override;
    void stop() override;
    void send(const QByteArray &frame) override;
    void setReceiving(bool on) override;
    void readWaiting() override;
    // The port it listens on; 0 while it does not.
    quint16 listeningPort() const;

private slots:
    void newConnection();
    void dataReady();
    void displayError(QAbstractSocket::SocketError error);

private:
    void dropClient();
    void retireClient();
    QByteArray readLastBytes(bool lossReported);
    void recordLinkAddresses();
    void reportDroppedFrames();

    quint16 m_port;
    QTcpServer *m_server = nullptr;
    QTcpSocket *m_client = nullptr;
    // Kept apart: a lost socket forgets its peer.
    QString m_clientPeer;
    bool m_receiving = true;
    // The link layer has been told of this connection's loss.
    bool m_clientLost = false;
    // Sent for the client after its connection was lost.
    int m_droppedFrames = 0;
    qint64 m_droppedBytes = 0;
};
