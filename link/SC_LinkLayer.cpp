#include "link/SC_LinkLayer.h"

#include "core/SC_Timer.h"
#include "link/SC_PacketBuffer.h"
#include "link/SC_ReceiveQueue.h"
#include "link/SyncClient.h"
#include "link/sc_link.h"

#include <QDebug>

namespace {

constexpr quint8 LinkControlChannel = 0;
constexpr quint8 HeartbeatRequest = 1;
constexpr quint8 HeartbeatAnswer = 0x81;

} // namespace

SC_LinkLayer::SC_LinkLayer(sc_link *transport, QObject *parent)
    : QObject(parent)
    , m_transport(transport)
    , m_heartbeatTimer(SC_Timer::create(this))
    , m_pausedReadTimer(SC_Timer::create(this))
{
}

void SC_LinkLayer::Start()
{
    connect(m_transport, &sc_link::Data, this, &SC_LinkLayer::ReceivedData);
    connect(m_transport, &sc_link::Error, this, &SC_LinkLayer::SocketError);
    connect(m_transport, &sc_link::Connected, this, &SC_LinkLayer::NewConnection);
    connect(m_heartbeatTimer, &SC_Timer::timeout, this, &SC_LinkLayer::HeartbeatTimeout);
    connect(m_pausedReadTimer, &SC_Timer::timeout, this, &SC_LinkLayer::readWhilePaused);
    qRegisterMetaType<SyncPacket>("SyncPacket");
    qRegisterMetaType<QVector<SyncPacket>>("QVector<SyncPacket>");
    m_transport->start();
    m_heartbeatTimer->start(HeartbeatTimeoutMs);
}

void SC_LinkLayer::Stop()
{
    m_transport->stop();
    m_heartbeatTimer->stop();
    m_pausedReadTimer->stop();
}

void SC_LinkLayer::ReceivedData(QByteArray bytes)
{
    m_framer.append(bytes);
    frameBufferedBytes();
}

// Frames until the buffer holds no whole frame or HeldBytesLimit wait here;
// in the latter case the bytes already read wait in the framer. What waits
// here goes first. A receiver on this thread (a benchmark, a test) has
// handled a hand-over when emit returns, and asks for more from inside it:
// the loop is at it already, and goes on in order.
void SC_LinkLayer::frameBufferedBytes()
{
    if (m_framing)
        return;
    m_framing = true;
    QVector<SyncPacket> read;
    passHeld(read);
    SyncPacket frame;
    bool needMore = false;
    while (!needMore && m_heldBytes < HeldBytesLimit) {
        switch (m_framer.next(frame)) {
        case SC_LinkFramer::Result::NeedMore:
            needMore = true;
            break;
        case SC_LinkFramer::Result::Garbage:
            break;
        case SC_LinkFramer::Result::Oversized:
            qWarning().nospace() << "SC_LinkFramer::next body length " << m_framer.oversizedLength()
                                 << " above the limit: frame marker dropped";
            break;
        case SC_LinkFramer::Result::Frame:
            take(frame, read);
            break;
        }
    }
    handOver(read);
    setReceiving(needMore && m_held.empty());
    restartHeartbeatSupervision();
    m_framing = false;
}

// Once per framing pass, not per heartbeat: no time passes for the timer
// within a pass, and restarting it costs more than framing a heartbeat.
void SC_LinkLayer::restartHeartbeatSupervision()
{
    if (!m_heartbeatHeard)
        return;
    m_heartbeatHeard = false;
    m_heartbeatTimer->start(HeartbeatTimeoutMs);
}

void SC_LinkLayer::take(const SyncPacket &frame, QVector<SyncPacket> &read)
{
    if (frame.channel == LinkControlChannel) {
        takeLinkControl(frame.body, read);
        return;
    }
    if (frame.channel == SyncClient::LkSpeakChannel && !SC_PacketBuffer::holdsWholeHeader(frame.body)) {
        qWarning().nospace() << "SC_LinkLayer::ReceivedData Packet of " << frame.body.size()
                             << " bytes is shorter than its header; dropped";
        return;
    }
    if (!m_held.empty() || !hasRoom(read)) {
        hold({frame});
        return;
    }
    m_backlog->added();
    read.append(frame);
}

// The controller's supervision waits for the answer, not for the screen
// thread: a heartbeat is answered as soon as it is framed, and its link
// status takes its place among the packets.
void SC_LinkLayer::takeLinkControl(const QByteArray &body, QVector<SyncPacket> &read)
{
    if (body.isEmpty() || quint8(body.at(0)) != HeartbeatRequest)
        return;
    m_heartbeatHeard = true;
    reportLinkStatus(true, body.size() >= 2 ? quint8(body.at(1)) : LinkStatusDown, read);
    if (body.size() >= 3)
        m_replyByte = quint8(body.at(2)) == m_replyByte ? 1 : 2;
    else
        m_replyByte = 1;
    QByteArray answer;
    answer.append(char(HeartbeatAnswer));
    answer.append(char(m_replyByte));
    Send(LinkControlChannel, answer);
}

// A link status neither overtakes the packets before it nor falls behind
// those after it.
void SC_LinkLayer::reportLinkStatus(bool up, quint8 status, QVector<SyncPacket> &read)
{
    if (!m_held.empty()) {
        hold({SyncPacket{LinkControlChannel, {}}, up, status});
        return;
    }
    handOver(read);
    emit LinkStatus(up, status);
}

// What a held item costs in memory, roughly: its body, and the queue entry
// and byte array around it.
qint64 SC_LinkLayer::heldSize(const Held &item)
{
    return qint64(sizeof(Held)) + 32 + item.packet.body.size();
}

void SC_LinkLayer::hold(Held item)
{
    m_heldBytes += heldSize(item);
    m_held.push_back(std::move(item));
}

void SC_LinkLayer::passHeld(QVector<SyncPacket> &read)
{
    while (!m_held.empty()) {
        Held &item = m_held.front();
        const bool linkStatus = item.packet.channel == LinkControlChannel;
        if (!linkStatus && !hasRoom(read))
            return;
        m_heldBytes -= heldSize(item);
        if (linkStatus) {
            handOver(read);
            emit LinkStatus(item.up, item.status);
        } else {
            m_backlog->added();
            read.append(std::move(item.packet));
        }
        m_held.pop_front();
    }
}

// Hands over what was framed so far when the backlog is full, in case the
// receiver takes it at once (on this thread).
bool SC_LinkLayer::hasRoom(QVector<SyncPacket> &read)
{
    if (!m_backlog->isFull())
        return true;
    handOver(read);
    return !m_backlog->isFull();
}

void SC_LinkLayer::handOver(QVector<SyncPacket> &read)
{
    if (read.isEmpty())
        return;
    if (const int statuses = SC_ReceiveQueue::highPriorityStatusesIn(read))
        m_backlog->highPriorityHandedOver(statuses);
    emit Packets(read);
    read.clear();
}

void SC_LinkLayer::setReceiving(bool on)
{
    if (m_receivingPaused == !on)
        return;
    m_receivingPaused = !on;
    m_transport->setReceiving(on);
    if (on)
        m_pausedReadTimer->stop();
    else
        m_pausedReadTimer->start(PausedReadIntervalMs);
}

void SC_LinkLayer::readWhilePaused()
{
    if (m_heldBytes < HeldBytesLimit)
        m_transport->readWaiting();
}

void SC_LinkLayer::ResumeReceiving()
{
    frameBufferedBytes();
}

// A frame still incomplete after a whole heartbeat period never will be:
// keeping it would take every later byte, heartbeats too, as its body.
// While receiving is paused the controller's frames, its heartbeats among
// them, may wait in the framer and the socket unread: the controller is
// alive and its frames are whole, so nothing is dropped and the supervision
// starts again.
void SC_LinkLayer::HeartbeatTimeout()
{
    if (m_receivingPaused) {
        m_heartbeatTimer->start(HeartbeatTimeoutMs);
        return;
    }
    m_framer.reset();
    emit LinkStatus(false, LinkStatusDown);
}

void SC_LinkLayer::SocketError()
{
    m_framer.reset();
    QVector<SyncPacket> read;
    reportLinkStatus(false, LinkStatusDown, read);
}

// A new connection starts a new byte stream: what the previous one left
// half-framed must not swallow its first frames. Its controller gets the
// whole heartbeat time for its first heartbeat: supervision that began
// before it came would drop a link that has only just come up.
void SC_LinkLayer::NewConnection()
{
    m_framer.reset();
    m_heartbeatTimer->start(HeartbeatTimeoutMs);
}

void SC_LinkLayer::Send(quint8 channel, QByteArray body)
{
    m_transport->send(SC_LinkFramer::frame(channel, body));
}

void SC_LinkLayer::SendACK(quint8 channel, QByteArray body)
{
    Send(channel, body);
}

void SC_LinkLayer::SendFrames(QVector<SyncPacket> packets)
{
    int size = 0;
    for (const SyncPacket &packet : qAsConst(packets))
        size += SC_LinkFramer::HeaderSize + packet.body.size();
    QByteArray frames;
    frames.reserve(size);
    for (const SyncPacket &packet : qAsConst(packets))
        SC_LinkFramer::appendFrame(frames, packet.channel, packet.body);
    m_transport->send(frames);
}
