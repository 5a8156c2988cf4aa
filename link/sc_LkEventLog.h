#pragma once

#include "eventlog/HistoricLogClient.h"
#include "link/RegistrationAnswers.h"
#include "link/SyncPacket.h"
#include "link/packets/SC_EventLogAckPacket.h"
#include "link/packets/SC_EventLogDataPacket.h"

#include <QPointer>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class EL_EventLogDBbase;
class SC_ReceiveBacklog;
class SyncClient;
namespace LkSpeak {
namespace EventLog {
class HistoricalDataReceivedEmitter;
}
} // namespace LkSpeak

// The engine's client of the controller's event-log service. Live events
// (function code 139) go into the event log and, once stored, are
// acknowledged; those of one read of the link share one transaction and are
// acknowledged after its commit (a fire is stored and acknowledged at once,
// before the screens are told of it). What lies outside the controller's
// log goes with the copy each connection asks for. Data for the registered
// historic client goes to the synchroniser instead, which stores and
// acknowledges it itself; data for a historic client given up on this
// connection is dropped. Acknowledgements from the
// controller (146) are passed on to the synchroniser, but for the answer to
// a registration it has given up, whose client is de-registered; type 15
// asks for events to be acknowledged.
//
// The synchroniser's packets travel as QVariants holding an
// SC_ELConstAckPacketPtr or a LkSpeak::SC_ELConstDataPacketPtr.
class sc_LkEventLog final : public EventLog::HistoricLogClient
{
    Q_OBJECT

public:
    static constexpr quint8 LiveDataStatus = 1;
    static constexpr quint8 HistoricDataStatus = 0;

    sc_LkEventLog(SyncClient *client, QObject *parent);

    // False when the packet is too short for its fields; it is then dropped
    // unacknowledged, so the controller sends it again.
    bool handleDataPacket(const SyncPacket &packet, bool noAck);
    // Around the packets of one read: the live events between are held in
    // the log and acknowledged once endRead() or commitHeldEvents() has
    // committed them. A packet of another kind commits them first, so that
    // it sees, and acts after, what came before it.
    void beginRead() { m_inRead = true; }
    void endRead();
    void commitHeldEvents();
    // Live events wait for the commit of the read.
    bool holdsEvents() const;
    bool handleAckPacket(const SyncPacket &packet);
    // The acknowledgement, in its turn behind the historic data before it,
    // to the synchroniser, unless it answers a registration given up.
    void handOnAck(const SC_ELConstAckPacketPtr &ack, std::optional<RegistrationAnswers::Registration> answered);

    void sendRegistrationRequest(quint8 first, quint16 second, quint8 third, quint8 fourth,
                                 const EventLog::RegistrationFilter &filter) override;
    void sendDeRegistrationRequest(quint16 clientId) override;
    void setClientId(quint16 clientId) override;
    void clearHistoricClient() override;
    void sendRequestAck(quint8 ackType, quint8 status, const QVariant &ack) override;
    void sendDataAck(const QVariant &data, quint8 status) override;
    bool isDataAckExpected() const override;
    bool isConnected() const override;

    bool isHistoricClientRegistered() const { return m_historicRegistered; }
    quint16 historicClientId() const { return m_historicClientId; }
    // Historic data is stored a slice at a time, and a slice ends early
    // while the link has a high-priority status on its way: the fire's
    // packets are handled first. It ends early too, once it has stored a
    // few, while the link has handed over a read not taken yet: what the
    // controller sent since, a fire behind a flood of live events among it,
    // does not wait for historic data.
    void watchForFires(std::shared_ptr<const SC_ReceiveBacklog> backlog) { m_receiveBacklog = std::move(backlog); }
    bool isFireOnItsWay() const;
    bool isReadOnItsWay() const;
    // Runs the work with what it sends held, and sends that in one write
    // once it is done: a slice's acknowledgements of historic data.
    void sendTogether(const std::function<void()> &work);

    // Only while a synchronisation runs: its registered client is
    // de-registered, and the data the controller still sends it is dropped;
    // the answer to a registration still unanswered is not the next run's.
    void deRegisterHistoricClient();
    void sendAck(const SC_LkSpeakBasePacket &request, quint16 first, quint16 second, quint8 status, quint8 ackType);
    void sendAcceptLogEvent(quint8 node, quint8 channel, quint8 channelAddress, quint16 seqNo, quint16 eventCode,
                            quint16 clientId);
    // Asks the controller for its events again and stops acknowledging
    // them until it says so.
    void requestReSync();

public slots:
    void handleDisconnection();

private:
    void acknowledgeData(const SC_EventLogDataPacket &data, quint8 status);
    void storeLiveEvent(const LkSpeak::SC_ELDataPacketPtr &data, bool noAck);
    void listenTo(EL_EventLogDBbase *log);
    void retire(quint16 clientId);

    SyncClient *m_client;
    bool m_historicRegistered = false;
    quint16 m_historicClientId = 0;
    // The historic clients de-registered on this connection, the latest
    // few: a fetch stopped while the controller still streams it leaves its
    // data on the way, and that data is no live event.
    static constexpr int RetiredClientsKept = 8;
    QVector<quint16> m_retiredHistoricClients;
    RegistrationAnswers m_registrationAnswers;
    bool m_unusableLogTold = false;
    bool m_inRead = false;
    // The log this client listens to; a log made anew is connected again.
    QPointer<EL_EventLogDBbase> m_listenedLog;
    LkSpeak::EventLog::HistoricalDataReceivedEmitter *m_emitter;
    std::shared_ptr<const SC_ReceiveBacklog> m_receiveBacklog;
};
