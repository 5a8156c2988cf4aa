#include "link/sc_LkEventLog.h"

#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/HistoricalDataReceivedEmitter.h"
#include "link/SC_ReceiveBacklog.h"
#include "link/SyncClient.h"
#include "link/packets/SC_AcceptLogEventPacket.h"
#include "link/packets/SC_EventLogDeRegistrationReqPkt.h"
#include "link/packets/SC_EventLogRegistrationReqPkt.h"

#include <QDebug>

namespace {

constexpr quint8 RegistrationService = 50;
constexpr quint8 DeRegistrationService = 1;
constexpr quint8 ReSyncService = 20;
constexpr quint8 AcceptService = 50;
// The registration acknowledgement answers on this service.
constexpr quint8 RegistrationAckService = 1;
constexpr quint16 AnyClient = 65535;
constexpr quint8 ReSyncStatus = 2;

SC_RequestAddress requestAddress(bool acknowledgeRequest, quint8 secondService)
{
    SC_RequestAddress address;
    address.layoutKind = TeskGlobalConfig::instance()->packetHeaderLayout();
    address.acknowledgeRequest = acknowledgeRequest;
    address.secondService = secondService;
    return address;
}

template <typename Pointer> Pointer packetIn(const QVariant &value)
{
    return value.canConvert<Pointer>() ? value.value<Pointer>() : Pointer();
}

} // namespace

sc_LkEventLog::sc_LkEventLog(SyncClient *client, QObject *parent)
    : HistoricLogClient(parent)
    , m_client(client)
{
    connect(m_client, &SyncClient::disconnected, this, &sc_LkEventLog::handleDisconnection);
    connect(m_client, &SyncClient::disconnected, this, &HistoricLogClient::disconnected);
    qRegisterMetaType<SC_ELAckPacketPtr>("SC_ELAckPacketPtr");
    qRegisterMetaType<SC_ELConstAckPacketPtr>("SC_ELConstAckPacketPtr");
    qRegisterMetaType<LkSpeak::SC_ELDataPacketPtr>("LkSpeak::SC_ELDataPacketPtr");
    qRegisterMetaType<LkSpeak::SC_ELDataPacketPtr>("EL_DataPacketPtr");
    qRegisterMetaType<LkSpeak::SC_ELConstDataPacketPtr>("LkSpeak::SC_ELConstDataPacketPtr");
    qRegisterMetaType<LkSpeak::SC_ELConstDataPacketPtr>("EL_ConstDataPacketPtr");
    m_emitter = new LkSpeak::EventLog::HistoricalDataReceivedEmitter(this);
}

bool sc_LkEventLog::handleDataPacket(const SyncPacket &packet, bool noAck)
{
    const auto buffer = QSharedPointer<SC_PacketBuffer>::create(packet.body);
    const auto data = LkSpeak::SC_ELDataPacketPtr::create(buffer);
    if (buffer->isBad()) {
        qWarning() << "sc_LkEventLog::handleDataPacket Truncated event-log data packet dropped";
        return false;
    }
    const quint16 clientId = data->record().clientID;
    if (m_historicRegistered && clientId == m_historicClientId) {
        listenTo(EL_EventLogDBbase::instance());
        m_emitter->postHistoricalData(data);
        return true;
    }
    // Stored as live, an old reset of the given-up copy would end the fires
    // that stand; the controller, told the client is gone, awaits no
    // acknowledgement of it.
    if (m_retiredHistoricClients.contains(clientId)) {
        qDebug() << "sc_LkEventLog::handleDataPacket event" << data->record().seqNo
                 << "for the given-up historic client" << clientId << "dropped";
        return true;
    }
    storeLiveEvent(data, noAck);
    return true;
}

// A log not made yet holds nothing, and is not made for that.
void sc_LkEventLog::endRead()
{
    m_inRead = false;
    if (EL_EventLogDBbase *log = EL_EventLogDBbase::existingInstance())
        log->endRead();
}

void sc_LkEventLog::commitHeldEvents()
{
    if (EL_EventLogDBbase *log = EL_EventLogDBbase::existingInstance())
        log->commitHeld();
}

bool sc_LkEventLog::holdsEvents() const
{
    const EL_EventLogDBbase *log = EL_EventLogDBbase::existingInstance();
    return log && log->holdsEvents();
}

// An event that could not be stored is not acknowledged: the controller
// sends it again, and it is never reported as stored. A log whose database
// never opened can store nothing, ever: holding every event back would keep
// the controller sending them for good, so they are acknowledged and the
// controller's own log stays the record.
void sc_LkEventLog::storeLiveEvent(const LkSpeak::SC_ELDataPacketPtr &data, bool noAck)
{
    const EventLog::EventData &record = data->record();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const bool acknowledged = !noAck && m_client->isEventAckEnabled();
    if (!log->isUsable()) {
        if (!m_unusableLogTold)
            qWarning() << "sc_LkEventLog::storeLiveEvent"
                       << "the event log is unusable: live events are acknowledged without being stored";
        m_unusableLogTold = true;
        if (acknowledged)
            acknowledgeData(*data, LiveDataStatus);
    } else {
        listenTo(log);
        const auto commit = m_inRead ? EL_EventLogDBbase::Commit::Held : EL_EventLogDBbase::Commit::AtOnce;
        EL_EventLogDBbase::Acknowledge acknowledge;
        if (acknowledged)
            acknowledge = [this, data] { acknowledgeData(*data, LiveDataStatus); };
        if (!log->insertData(&record, true, commit, std::move(acknowledge))) {
            qWarning() << "!!! Insertion of event log data failed !!!";
            return;
        }
    }
    if (acknowledged && record.isRestoral()) {
        log->afterCommit([data, log](bool committed) {
            if (committed)
                emit log->outstandingEventSettled(&data->record());
        });
    }
}

// A read's acknowledgements leave together at its end, but those of a
// commit that tells the screens of a fire must not wait for the redraw. A
// copy the log wants for an event sent from behind is asked for at once,
// and one it stores gives way to what the link brings.
void sc_LkEventLog::listenTo(EL_EventLogDBbase *log)
{
    if (m_listenedLog == log)
        return;
    connect(log, &EL_EventLogDBbase::acknowledgementsHandedOver, m_client, &SyncClient::sendOutgoing);
    connect(log, &EL_EventLogDBbase::historicCopyWanted, this,
            [] { EventLog::HistoricEventsSynchronizer::instance()->launchNow(); });
    log->giveWayWhen([this] { return isFireOnItsWay() || isReadOnItsWay(); });
    m_listenedLog = log;
}

bool sc_LkEventLog::handleAckPacket(const SyncPacket &packet)
{
    const auto buffer = QSharedPointer<SC_PacketBuffer>::create(packet.body);
    const auto ack = SC_ELAckPacketPtr::create(buffer, m_client);
    if (buffer->isBad()) {
        qWarning() << "sc_LkEventLog::handleAckPacket Truncated event-log acknowledgement dropped";
        return false;
    }
    ack->handlePacketData();
    const bool registrationAnswer = ack->ackType() == SC_EventLogAckPacket::RegistrationAccepted;
    m_emitter->passAck(ack, registrationAnswer ? m_registrationAnswers.arrived() : std::nullopt);
    return true;
}

// Taken for its own, the answer to a registration given up would have the
// run acknowledge a client the controller does not stream to, and wait in
// vain; the controller keeps that client until told.
void sc_LkEventLog::handOnAck(const SC_ELConstAckPacketPtr &ack,
                              std::optional<RegistrationAnswers::Registration> answered)
{
    switch (m_registrationAnswers.fateOf(answered)) {
    case RegistrationAnswers::Fate::Taken:
        emit ackReceived(ack->clientId(), ack->ackType(), QVariant::fromValue(ack));
        return;
    case RegistrationAnswers::Fate::DeRegistered:
        qDebug() << "sc_LkEventLog::handOnAck historic client" << ack->clientId()
                 << "answers a registration given up: de-registered";
        sendDeRegistrationRequest(ack->clientId());
        retire(ack->clientId());
        return;
    case RegistrationAnswers::Fate::Dropped:
        return;
    }
}

void sc_LkEventLog::sendRegistrationRequest(quint8 first, quint16 second, quint8 third, quint8 fourth,
                                            const EventLog::RegistrationFilter &filter)
{
    SC_EventLogRegistrationReqPkt request({first, second, third, fourth}, filter,
                                          requestAddress(true, RegistrationService));
    // One the controller cannot hear gets no answer.
    if (isConnected())
        m_registrationAnswers.sent();
    m_client->sendPacket(request);
}

void sc_LkEventLog::sendDeRegistrationRequest(quint16 clientId)
{
    SC_EventLogDeRegistrationReqPkt request(clientId, requestAddress(false, DeRegistrationService));
    m_client->sendPacket(request);
}

void sc_LkEventLog::setClientId(quint16 clientId)
{
    if (m_historicRegistered)
        qWarning() << "sc_LkEventLog::setClientId"
                   << "! Replacing 'historic event log' client ID with a new one";
    m_historicClientId = clientId;
    m_historicRegistered = true;
    m_retiredHistoricClients.removeAll(clientId);
}

// The run no longer waits for a registration's answer either: it has left
// its registering, or never got there.
void sc_LkEventLog::clearHistoricClient()
{
    m_historicRegistered = false;
    m_registrationAnswers.giveUp();
}

// The controller streams the client's data until it has read the
// de-registration: what is on its way by then belongs to no fetch. Only a
// client given up while the link is up is kept: the live client of this
// connection coexists with it, so never shares its number.
void sc_LkEventLog::deRegisterHistoricClient()
{
    if (!EventLog::HistoricEventsSynchronizer::instance()->isRunning())
        return;
    m_registrationAnswers.giveUp();
    if (!m_historicRegistered)
        return;
    sendDeRegistrationRequest(m_historicClientId);
    m_historicRegistered = false;
    retire(m_historicClientId);
}

void sc_LkEventLog::retire(quint16 clientId)
{
    m_retiredHistoricClients.append(clientId);
    if (m_retiredHistoricClients.size() > RetiredClientsKept)
        m_retiredHistoricClients.removeFirst();
}

void sc_LkEventLog::sendRequestAck(quint8 ackType, quint8 status, const QVariant &ack)
{
    const SC_ELConstAckPacketPtr request = packetIn<SC_ELConstAckPacketPtr>(ack);
    if (!request) {
        qWarning() << "sc_LkEventLog::sendRequestAck"
                   << "no acknowledgement to answer";
        return;
    }
    SC_EventLogAckPacket answer(
        {request->clientId(), request->sequenceNumber(), status, ackType},
        SC_LkSpeakBasePacket::makeReplyAs(*request, SC_EventLogAckPacket::FunctionCode, RegistrationAckService, false));
    m_client->sendPacket(answer);
}

void sc_LkEventLog::sendDataAck(const QVariant &data, quint8 status)
{
    const LkSpeak::SC_ELConstDataPacketPtr packet = packetIn<LkSpeak::SC_ELConstDataPacketPtr>(data);
    if (!packet) {
        qWarning() << "sc_LkEventLog::sendDataAck"
                   << "no data packet to acknowledge";
        return;
    }
    acknowledgeData(*packet, status);
}

void sc_LkEventLog::acknowledgeData(const SC_EventLogDataPacket &data, quint8 status)
{
    sendAck(data, data.record().clientID, data.record().seqNo, status, SC_EventLogAckPacket::DataAck);
}

void sc_LkEventLog::sendAck(const SC_LkSpeakBasePacket &request, quint16 first, quint16 second, quint8 status,
                            quint8 ackType)
{
    SC_EventLogAckPacket answer({first, second, status, ackType},
                                SC_LkSpeakBasePacket::makeReply(request, SC_EventLogAckPacket::FunctionCode, false));
    m_client->sendPacket(answer);
}

bool sc_LkEventLog::isDataAckExpected() const
{
    return m_client->isEventAckEnabled();
}

bool sc_LkEventLog::isConnected() const
{
    return m_client->controllerHears();
}

void sc_LkEventLog::sendAcceptLogEvent(quint8 node, quint8 channel, quint8 channelAddress, quint16 seqNo,
                                       quint16 eventCode, quint16 clientId)
{
    SC_AcceptLogEventPacket request({node, channel, channelAddress, seqNo, eventCode, clientId},
                                    requestAddress(false, AcceptService));
    m_client->sendPacket(request);
}

void sc_LkEventLog::requestReSync()
{
    SC_EventLogAckPacket request({AnyClient, 0, ReSyncStatus, SC_EventLogAckPacket::ReSyncRequest},
                                 requestAddress(true, ReSyncService));
    m_client->sendPacket(request);
    m_client->setEventAckEnabled(false);
}

bool sc_LkEventLog::isFireOnItsWay() const
{
    return m_receiveBacklog && m_receiveBacklog->isHighPriorityOnItsWay();
}

bool sc_LkEventLog::isReadOnItsWay() const
{
    return m_receiveBacklog && m_receiveBacklog->isReadWaiting();
}

void sc_LkEventLog::sendTogether(const std::function<void()> &work)
{
    m_client->sendTogether(work);
}

// A new connection's clients are numbered anew, and the registrations of
// the lost one are answered on it no more.
void sc_LkEventLog::handleDisconnection()
{
    m_retiredHistoricClients.clear();
    m_registrationAnswers.connectionLost();
}
