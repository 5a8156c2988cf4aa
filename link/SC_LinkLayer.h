#pragma once

#include "link/SC_LinkFramer.h"
#include "link/SC_ReceiveBacklog.h"
#include "link/SyncPacket.h"

#include <QObject>
#include <QVector>

#include <deque>
#include <memory>

class SC_Timer;
class sc_link;

// Sits between the transport and the protocol client on the link thread:
// frames what is received and sent, answers the controller's heartbeat on
// channel 0 and reports the link down when the heartbeat stops for 42 s or
// the transport fails. Every other channel goes on as a SyncPacket.
//
// Heartbeat body (channel 0): 1, then optionally the link status and a
// toggle byte. Answer: 0x81 and the reply byte.
//
// The packets framed from one read of the transport go on together, in one
// Packets signal, so the receiver can treat a read as a unit (the event log
// stores a read's events in one transaction). A heartbeat closes the read
// so far, so that packets and link statuses arrive in the order they came.
//
// At most SC_ReceiveBacklog::Limit packets wait for the screen thread; above
// that the transport stops reading until the screen thread has caught up
// (ResumeReceiving), and what was read already waits here, framed. The
// controller must still get its heartbeats answered while the screen thread
// is stalled: every PausedReadIntervalMs the link layer reads what has
// arrived meanwhile, answers the heartbeats in it at once and keeps the rest
// here, in order, up to HeldBytesLimit; beyond that TCP holds the controller
// back. Channel-1 bodies too short for an LkSpeak header never leave the
// link thread.
class SC_LinkLayer final : public QObject
{
    Q_OBJECT

public:
    static constexpr int HeartbeatTimeoutMs = 42000;
    static constexpr quint8 LinkStatusDown = 2;
    static constexpr int PausedReadIntervalMs = 500;
    static constexpr qint64 HeldBytesLimit = 4 * 1024 * 1024;

    explicit SC_LinkLayer(sc_link *transport, QObject *parent = nullptr);

    // The receiver of Packet counts each packet it has handled here.
    std::shared_ptr<SC_ReceiveBacklog> receiveBacklog() const { return m_backlog; }

signals:
    // Never empty.
    void Packets(QVector<SyncPacket> packets);
    void LinkStatus(bool up, quint8 status);

public slots:
    void ReceivedData(QByteArray bytes);
    void HeartbeatTimeout();
    void Start();
    void Stop();
    void Send(quint8 channel, QByteArray body);
    void SendACK(quint8 channel, QByteArray body);
    // Frames every packet and hands them to the transport in one piece.
    void SendFrames(QVector<SyncPacket> packets);
    void SocketError();
    void NewConnection();
    // The screen thread has taken the backlog below its limit.
    void ResumeReceiving();

private:
    // A packet, or a link status (a packet on channel 0), that waits here
    // for the screen thread to catch up.
    struct Held
    {
        SyncPacket packet;
        bool up = false;
        quint8 status = 0;
    };
    static qint64 heldSize(const Held &item);

    void frameBufferedBytes();
    void take(const SyncPacket &frame, QVector<SyncPacket> &read);
    void takeLinkControl(const QByteArray &body, QVector<SyncPacket> &read);
    void reportLinkStatus(bool up, quint8 status, QVector<SyncPacket> &read);
    void hold(Held item);
    void passHeld(QVector<SyncPacket> &read);
    bool hasRoom(QVector<SyncPacket> &read);
    void handOver(QVector<SyncPacket> &read);
    void setReceiving(bool on);
    void readWhilePaused();
    void restartHeartbeatSupervision();

    sc_link *m_transport;
    SC_LinkFramer m_framer;
    SC_Timer *m_heartbeatTimer;
    SC_Timer *m_pausedReadTimer;
    quint8 m_replyByte = 2;
    std::shared_ptr<SC_ReceiveBacklog> m_backlog = std::make_shared<SC_ReceiveBacklog>();
    std::deque<Held> m_held;
    qint64 m_heldBytes = 0;
    bool m_receivingPaused = false;
    bool m_framing = false;
    bool m_heartbeatHeard = false;
};
