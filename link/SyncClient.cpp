/*
 * Stands between the link layer and the rest of the engine, turning received bytes into handler
 * calls and engine requests into bytes. Received batches enter at ReceivedPackets, wait in
 * m_received, and are taken one at a time by handleReceived, which passes them through RxLkSpeak
 * to the handler the dispatch table names. Requests are built on the stack, serialised, and sent
 * as a signal to queueOutgoing, which gathers them in m_outgoing until sendOutgoing passes the
 * batch to the link. That path exists once connectLinkLayer has run. The link's up flag and status
 * are kept as a pair; they decide whether the controller counts as listening, which in turn
 * governs the status reset, the reconnect signals and the copy of the event log.
 */
#include "link/SyncClient.h"

#include "core/BucketMaster.h"
#include "core/EngineFacts.h"
#include "core/LoopCfgFilter.h"
#include "core/PanelConfiguration.h"
#include "core/PointAddressKey.h"
#include "core/PointCoreConfiguration.h"
#include "core/SC_LogBudget.h"
#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/InvestigateDelayTimer.h"
#include "link/LkFunctionCode.h"
#include "link/LoopPointsFacade.h"
#include "link/SC_DispatchTable.h"
#include "link/SC_LinkEffects.h"
#include "link/SC_LinkLayer.h"
#include "link/SC_PacketBuffer.h"
#include "link/SC_PacketHandler.h"
#include "link/SC_PointsIndividual.h"
#include "link/SC_PointsWildCard.h"
#include "link/SC_ReceiveBacklog.h"
#include "link/packets/SC_AcknowledgementPkt.h"
#include "link/packets/SC_BasicPointCmdPkt.h"
#include "link/packets/SC_DigitalEnrolmentFileReqPacket.h"
#include "link/packets/SC_DisablePointPkt.h"
#include "link/packets/SC_FastFaultModeRequestPkt.h"
#include "link/packets/SC_ForcePointPkt.h"
#include "link/packets/SC_InputPointChangeStatusPkt.h"
#include "link/packets/SC_LegacyNetworkFaultRequestPkt.h"
#include "link/packets/SC_LogOffCurrUserPkt.h"
#include "link/packets/SC_LoopPointCountersSnapshotPkt.h"
#include "link/packets/SC_LoopShutdownRestartRequestPkt.h"
#include "link/packets/SC_ManualTextRequest.h"
#include "link/packets/SC_NetworkFaultRequestPkt.h"
#include "link/packets/SC_NextPointInformationPacket.h"
#include "link/packets/SC_PanelUpdateRequestPkt.h"
#include "link/packets/SC_PointInformationPacket.h"
#include "link/packets/SC_PointStatusUpdateRequestPkt.h"
#include "link/packets/SC_PrintReportActiveFaultsPkt.h"
#include "link/packets/SC_PrintReportActivePointsPkt.h"
#include "link/packets/SC_PrintReportAnalogValuesPkt.h"
#include "link/packets/SC_PrintReportCommsStats.h"
#include "link/packets/SC_PrintReportDeviceDatesPkt.h"
#include "link/packets/SC_PrintReportForcedPointsPkt.h"
#include "link/packets/SC_PrintReportLoopPointCountersPkt.h"
#include "link/packets/SC_PrintReportNetworkDetailsPkt.h"
#include "link/packets/SC_PrintReportPointDisabledPkt.h"
#include "link/packets/SC_PrintReportPointsUntestedFailedPkt.h"
#include "link/packets/SC_PrintReportSerialNumbers.h"
#include "link/packets/SC_PrintReportSoundersRSMPkt.h"
#include "link/packets/SC_ProjectDetailsRequestPkt.h"
#include "link/packets/SC_RequestConnectedServicesPkt.h"
#include "link/packets/SC_RequestDiagnosticsPkt.h"
#include "link/packets/SC_RestartPanelRequestPkt.h"
#include "link/packets/SC_ServiceToolCommandPkt.h"
#include "link/packets/SC_SetTimeDatePacket.h"
#include "link/packets/SC_SiteListReqPacket.h"
#include "link/packets/SC_StartWalktestPkt.h"
#include "link/packets/SC_StopWalktestPkt.h"
#include "link/packets/SC_SupervisionPacket.h"
#include "link/packets/SC_UpdateProcessControlPkt.h"
#include "link/packets/SC_UpdateRequestPkt.h"
#include "link/packets/SC_ValidateLogOnPkt.h"
#include "link/sc_LkEventLog.h"
#include "link/sc_LkLogManagerServices.h"
#include "link/sc_LkPointManagerServices.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// With this status the controller counts as not listening even though the link is up, and
// showBanner asks for the fault banner.
constexpr quint8 ControllerStarting = 1;

// This panel's virtual inputs: group 1 for operator actions, group 0 for the
// panel's own keys, switches and sockets.
enum VirtualInput : quint8 {
    Evacuate = 1,
    SoundersOnOff = 2,
    InvestigateDelay = 3,
    DayMode = 4,
    NightMode = 5,
    SelfTestStart = 6,
    SelfTestStop = 7,
    LogSyncFault = 8,
    KeyDepotTest = 9,
    KeyDepotReset = 10,
    SwissAlarmAcknowledge = 11,
    FireTestMode = 12,
    User2Button = 13,
    SyncComplete = 16,
    UsbStick = 40,
    Keyswitch = 41,
    SilenceBuzzer = 43,
    SilenceResoundSounders = 45,
    FireReset = 46,
    SwissSilence = 47,
    SwissReset = 48,
    SwissKeyswitch = 49,
};
constexpr quint8 PanelKeys = 0;
constexpr quint8 OperatorActions = 1;

// Tested against getLangUsage(): when the bit is set, a text request goes out for the asked
// language alone, otherwise a second one follows for the other language.
constexpr quint8 SingleLanguageOnly = 0x80;
constexpr quint8 LoopDisablementKind = 3;
// These two values serve twice: as the restart argument of the shutdown/restart request and as the
// state remembered for the loop. loopState() answers -1 for a loop with nothing remembered, so
// neither may become -1.
constexpr int LoopShutdown = 0;
constexpr int LoopRestart = 1;
// The disablement option of the global configuration marks disable requests.
constexpr quint8 DisablementOptionMark = 0x40;

// Read afresh for each request rather than kept, so a changed configuration applies from the next
// packet on.
int headerLayout()
{
    return TeskGlobalConfig::instance()->packetHeaderLayout();
}

// Gathers what the print requests have in common; the printer is the one selected in the panel
// configuration at the moment of the call.
SC_PrintReportBasePkt::Target printerTarget(quint8 parameter)
{
    SC_PrintReportBasePkt::Target target;
    target.layoutKind = headerLayout();
    target.parameter = parameter;
    PanelConfiguration::instance()->printerSelection(target.node, target.printer);
    return target;
}

// login() takes an id of exactly this many characters; text of another length counts as no id.
constexpr int UserTextLength = 2;
// Counted in the bytes that go out, which is what the controller has room for.
constexpr int MaximumPasscodeBytes = 19;
// The LED of output point 20 pulses while the link is down.

// Status word bits.
constexpr quint32 Fire = 0x0001;
constexpr quint32 Fault = 0x0004;
constexpr quint32 WalkTest = 0x0010;
constexpr quint32 Commissioning = 0x0100;
constexpr quint32 Service = 0x0200;
// A mask of several bits, any of which brings up the fault banner. It contains Fault (0x0004) and
// WalkTest (0x0010), so a walk test alone shows the banner, but not Fire, Commissioning or
// Service.
constexpr quint32 FaultBanner = 0xC09C;

// True when at least one bit of the mask is set, not when all are: 0x0010 against FaultBanner
// gives true.
bool isSet(quint32 bits, quint32 mask)
{
    return (bits & mask) != 0;
}

} // namespace

// Creates the services and the timer as children or partners of this client, but connects nothing
// to the link: that is left to connectLinkLayer(), and the timer's timeout is connected in
// initPersistence().
SyncClient::SyncClient()
    : m_eventLog(new sc_LkEventLog(this, this))
    , m_pointManagerServices(new sc_LkPointManagerServices(this, this))
    , m_logManagerServices(new sc_LkLogManagerServices(this))
    , m_persistenceTimer(SC_Timer::create(this))
{
    // Qt can copy a signal's argument into a queued call between threads only if its type is
    // registered; without that it drops the call with a warning. A new type carried by such a
    // signal needs its line here.
    qRegisterMetaType<SyncPacket>("SyncPacket");
    qRegisterMetaType<BucketCmd>("BucketCmd");
    qRegisterMetaType<eAckResponse>("eAckResponse");
    qRegisterMetaType<TESK_CONTEXT::ePanelUpdateErrorCodes>("TESK_CONTEXT::ePanelUpdateErrorCodes");
    qRegisterMetaType<QVector<LkSpeak::SiteListData>>("QVector<LkSpeak::SiteListData>");
    qRegisterMetaType<LkSpeak::panelDataMap_t>("LkSpeak::panelDataMap_t");
    qRegisterMetaType<LkSpeak::PanelUpdateOverview>("LkSpeak::PanelUpdateOverview");
    qRegisterMetaType<DisablementFunctionID>("DisablementFunctionID");
    qRegisterMetaType<SimplePointInfo>("SimplePointInfo");
    qRegisterMetaType<PointValueDetails>("PointValueDetails");
    qRegisterMetaType<eStandardReplyStatus>("eStandardReplyStatus");
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
    qRegisterMetaType<TC::channelAddressNumerical_t>("TC::channelAddressNumerical_t");
    qRegisterMetaType<TC::cs_configuration>("TC::cs_configuration");
    qRegisterMetaType<TC::cs_state>("TC::cs_state");
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
    qRegisterMetaType<TC::channelAddressNumerical_t>("TC::channelAddressNumerical_t");
}

SyncClient::~SyncClient()
{
    // A synchroniser talks to this client's event log; it cannot outlive it.
    EventLog::HistoricEventsSynchronizer::destroyInstance();
    // Empties the table of pointers; the handlers themselves are not deleted here.
    m_packetHandlers.clear();
    m_persistenceTimer->stop();
}

void SyncClient::emitBucketCommand(const BucketCmd &command)
{
    emit BucketCommand(command);
}

// Connects the store to the commands sent through emitBucketCommand(). The connection is not a
// unique one, so call this once for a store: a second call would deliver each command to it twice.
void SyncClient::feedStateStore(BucketMaster *store)
{
    connect(this, &SyncClient::BucketCommand, store, &BucketMaster::receiveSyncCommand);
}

void SyncClient::registerPacketHandler(SC_PacketHandler *handler)
{
    registerPacketHandlerAs(handler->pageId(), handler);
}

// Lets a handler serve a page other than the one its own pageId() names. A handler registered
// later for the same page takes the place of the earlier one in packetHandler().
void SyncClient::registerPacketHandlerAs(int pageId, SC_PacketHandler *handler)
{
    m_packetHandlers.insert(pageId, handler);
}

// Null when no handler is registered for the page, so the caller has to check.
SC_PacketHandler *SyncClient::packetHandler(int pageId) const
{
    return m_packetHandlers.value(pageId, nullptr);
}

void SyncClient::clearSyncPageSignature(SC_SyncPageIDS::eSyncPageInformationIDs pageId)
{
    m_syncPages.clearPage(pageId);
}

QString SyncClient::localAddress() const
{
    return m_localAddress;
}

QString SyncClient::peerAddress() const
{
    return m_peerAddress;
}

QString SyncClient::localMac() const
{
    return m_localMac;
}

QString SyncClient::peerMac() const
{
    return m_peerMac;
}

void SyncClient::setLinkAddresses(QString localAddress, QString peerAddress, QString localMac)
{
    m_localAddress = localAddress;
    m_peerAddress = peerAddress;
    m_localMac = localMac;
}

// Keeps the first count bytes, or all of them when there are fewer: a count of 4 cuts 6 bytes down
// to 4 but leaves 3 bytes as 3. The key may therefore be shorter than count.
void SyncClient::setConnectionKey(quint8 count, const QByteArray &bytes)
{
    m_connectionKey = bytes.left(count);
}

// Loads the stored sync pages and publishes the link status before any timed save is set up. The
// unique connection keeps a repeated call from saving more than once per timeout.
void SyncClient::initPersistence()
{
    m_syncPages.load();
    writeLinkStatusKey();
    connect(m_persistenceTimer, &SC_Timer::timeout, this, &SyncClient::PersistenceTimeout, Qt::UniqueConnection);
    m_persistenceTimer->setInterval(PersistenceIntervalMs);
}

void SyncClient::stopPersistenceTimer()
{
    m_persistenceTimer->stop();
}

// Saves the state store, the sync pages and the event log in turn. A sync-page file that cannot be
// written is logged and does not hold back the event log.
void SyncClient::PersistenceTimeout()
{
    BucketMaster::instance()->save();
    if (!m_syncPages.save())
        qWarning() << "SyncClient::PersistenceTimeout"
                   << " Cannot write" << sc_syncPages::FileName;
    EL_EventLogDBbase::instance()->kickOffPersist();
}

// Wires both directions between the client and the link layer. The connections to the link itself
// are not unique, so a second call with the same link would handle its packets twice; those to
// queueOutgoing() are unique and may be repeated.
void SyncClient::connectLinkLayer(SC_LinkLayer *link)
{
    m_receiveBacklog = link->receiveBacklog();
    m_receiveBacklog->attachReceiver();
    m_eventLog->watchForFires(m_receiveBacklog);
    connect(link, &SC_LinkLayer::Packets, this, &SyncClient::ReceivedPackets);
    connect(link, &SC_LinkLayer::LinkStatus, this, &SyncClient::LinkStatus);
    // The client listens to its own sending signals, and to those of the point manager services,
    // so that packets from these sources pass through one queue and leave in the order they were
    // emitted.
    connect(this, &SyncClient::SendPacket, this, &SyncClient::queueOutgoing, Qt::UniqueConnection);
    connect(this, &SyncClient::SendACKPacket, this, &SyncClient::queueOutgoing, Qt::UniqueConnection);
    connect(m_pointManagerServices, &sc_LkPointManagerServices::SendPacket, this, &SyncClient::queueOutgoing,
            Qt::UniqueConnection);
    // Packets and SendPackets both carry this type, so it must be registered before the first
    // batch crosses between the threads.
    qRegisterMetaType<QVector<SyncPacket>>("QVector<SyncPacket>");
    connect(this, &SyncClient::SendPackets, link, &SC_LinkLayer::SendFrames);
    connect(this, &SyncClient::receiveBacklogDrained, link, &SC_LinkLayer::ResumeReceiving);
}

// While m_holdingOutgoing is set, packets gather here and leave together; otherwise a packet goes
// out at once as a batch of one.
void SyncClient::queueOutgoing(quint8 channel, const QByteArray &bytes)
{
    m_outgoing.append(SyncPacket{channel, bytes});
    if (!m_holdingOutgoing)
        sendOutgoing();
}

void SyncClient::sendOutgoing()
{
    if (m_outgoing.isEmpty())
        return;
    // The exchange empties the queue before any receiver of the signal runs, so a packet queued by
    // a receiver lands in the fresh list and is neither lost nor sent twice.
    emit SendPackets(std::exchange(m_outgoing, {}));
}

// The single entry for received packets. They are added to what is already held, since an earlier
// call may have stopped short to wait for a high-priority status.
void SyncClient::ReceivedPackets(QVector<SyncPacket> packets)
{
    const int highPriorityStatuses = m_received.append(packets);
    // The backlog is told what has arrived before the loop asks it whether a status is still on
    // its way; in the other order the loop could stop to wait for a status it already holds.
    if (m_receiveBacklog)
        m_receiveBacklog->highPriorityTaken(highPriorityStatuses);
    handleReceived(WaitForHighPriority);
}

// While a high-priority status is on its way from the link thread, what is
// held here waits for it: the event loop brings the reads before it, and
// then it, which goes ahead of the point-name pages held (SC_ReceiveQueue).
void SyncClient::handleReceived(ReceivedOrder order)
{
    // Read before sendTogether() starts, so it tells whether a caller further out was already
    // holding packets back. If so, the loop must not send early, as that would break up the outer
    // caller's batch.
    const bool holdingAlready = m_holdingOutgoing;
    sendTogether([this, order, holdingAlready] {
        m_eventLog->beginRead();
        while (!m_received.isEmpty()) {
            // Asked before each packet, so a status announced in the middle of a batch stops the
            // rest, which stay in m_received for the next call. With AllHeld the question is
            // skipped and the queue is emptied.
            if (order == WaitForHighPriority && m_receiveBacklog && m_receiveBacklog->isHighPriorityOnItsWay())
                break;
            const SyncPacket packet = m_received.takeNext();
            // A packet of another channel is taken and dropped, but it still counts as handled
            // below.
            if (packet.channel == LkSpeakChannel)
                RxLkSpeak(packet);
            // Counted for each packet taken, whatever became of it, because the count is about
            // room in the backlog and not about success. When handled() answers true, the signal
            // leads to the link layer's ResumeReceiving().
            if (m_receiveBacklog && m_receiveBacklog->handled())
                emit receiveBacklogDrained();
            // Only what waits for held events' commit waits: a fire's
            // acknowledgement, or a sync page's, goes at once.
            if (!holdingAlready && !m_eventLog->holdsEvents())
                sendOutgoing();
        }
        m_eventLog->endRead();
    });
}

// Takes the same way as a batch, so a single packet cannot overtake those already held.
void SyncClient::ReceivedPacket(SyncPacket packet)
{
    ReceivedPackets({packet});
}

// Checks a packet in steps, each relying on the one before: whole header, sub-code where the
// function code has them, an entry in the dispatch table, and a long enough payload. A packet that
// fails a step is logged and dropped without an answer to the sender.
void SyncClient::RxLkSpeak(const SyncPacket &packet)
{
    const auto buffer = QSharedPointer<SC_PacketBuffer>::create(packet.body);
    if (!buffer->hasWholeHeader()) {
        qWarning().nospace() << "SyncClient::RxLkSpeak Packet of " << packet.body.size()
                             << " bytes is shorter than its header; dropped";
        return;
    }
    const int functionCode = buffer->header().functionCode;
    int subCode = SC_DispatchEntry::WholeFunctionCode;
    // The first payload byte is read just to choose the entry, then the buffer is rewound, because
    // a packet class built over it, such as an SC_SubCodePacket, reads the sub-code again itself.
    // Without the rewind it would take the next byte instead.
    if (SC_DispatchTable::hasSubCodes(functionCode)) {
        subCode = buffer->readUInt8();
        buffer->rewind();
        // Asked after the rewind, so rewind() must leave a failed read standing; this catches a
        // packet that ends right after its header.
        if (buffer->isBad()) {
            qWarning().nospace() << "SyncClient::RxLkSpeak Function code " << functionCode
                                 << " without its sub-code; dropped";
            return;
        }
    }
    const SC_DispatchEntry *entry = SC_DispatchTable::find(functionCode, subCode);
    if (!entry) {
        qWarning().nospace() << "SyncClient::RxLkSpeak Unhandled function code " << functionCode << " sub-code "
                             << subCode << "; dropped";
        return;
    }
    // A handler can count on the entry's minimum length and no more; it has to check for itself
    // any field that lies beyond it.
    if (buffer->payloadLength() < entry->minimumPayload) {
        qWarning().nospace() << "SyncClient::RxLkSpeak Short " << entry->name << " packet (" << buffer->payloadLength()
                             << " payload bytes); dropped";
        return;
    }
    // Event log packets in a row may share one commit. Any other packet ends the run, so that its
    // handler finds the events received before it already committed.
    if (entry->functionCode != LkFunctionCode::EventLogData)
        m_eventLog->commitHeldEvents();
    entry->handler(*this, packet, buffer, *entry);
}

// Nothing in this client listens to SendPacket before connectLinkLayer() has run, so bytes sent
// earlier are not kept for later.
void SyncClient::sendRawPacket(quint8 channel, const QByteArray &bytes)
{
    emit SendPacket(channel, bytes);
}

// The acknowledgement is built from the request, which supplies the address it goes back to.
void SyncClient::sendAcknowledgement(const SC_LkSpeakBasePacket &request, quint8 answer)
{
    SC_AcknowledgementPkt acknowledgement(request, answer);
    acknowledgement.serialise();
    sendRawPacket(LkSpeakChannel, acknowledgement.buffer()->getByteArray());
}

// Passes the flag on at each call, changed or not; the installed effects learn it before the
// signal's listeners do.
void SyncClient::setCompatibilityFlag(bool compatible)
{
    m_compatible = compatible;
    SC_LinkEffects::installed()->setCompatible(compatible);
    emit compatibilityUpdated(compatible);
}

// Spreads one status over the effects. The panel status and the banner are refreshed each time,
// while fault and walk test are reported only when they change. For example, flags of 0x0011 set
// fire, announce a walk test if none was active, and ask for both banners, as 0x0010 lies within
// FaultBanner.
void SyncClient::applyHighPriorityStatus(quint32 statusFlags, quint32 footerFlags)
{
    SC_LinkEffects *effects = SC_LinkEffects::installed();
    // Stored first because showBanner(), called at the end, reads the member and not the argument.
    m_statusFlags = statusFlags;
    SC_LinkEffects::PanelStatus status;
    status.fire = isSet(statusFlags, Fire);
    status.commissioning = isSet(statusFlags, Commissioning);
    status.service = isSet(statusFlags, Service);
    status.extinguishRelease = isSet(footerFlags, 0x01);
    status.extinguishFault = isSet(footerFlags, 0x02);
    effects->showPanelStatus(status);
    if (isSet(statusFlags, Fault) != m_faultActive) {
        m_faultActive = isSet(statusFlags, Fault);
        effects->setFaultActive(m_faultActive);
    }
    if (isSet(statusFlags, WalkTest) != m_walkTestActive) {
        m_walkTestActive = isSet(statusFlags, WalkTest);
        emit walkTestUpdatedReceived();
    }
    showBanner();
}

// Works from the stored flags and link status, so it can be called whenever either may have
// changed, without a new status from the controller.
void SyncClient::showBanner()
{
    SC_LinkEffects::installed()->showBanner(isSet(m_statusFlags, Fire),
                                            isSet(m_statusFlags, FaultBanner) || m_linkStatus == ControllerStarting);
}

void SyncClient::notifyWalkTestUpdated()
{
    showBanner();
    emit walkTestUpdatedReceived();
}

// The caller keeps the answer and must not pass the same one again, as it is serialised here.
void SyncClient::sendSupervisionReply(SC_SupervisionPacket *answer)
{
    answer->serialise();
    sendRawPacket(LkSpeakChannel, answer->buffer()->getByteArray());
}

// A link status came after every packet held here: they go first.
void SyncClient::LinkStatus(bool up, quint8 status)
{
    // AllHeld overrides the wait for a high-priority status: packets left in the queue would
    // otherwise be handled after the link change they came before.
    if (!m_received.isEmpty())
        handleReceived(AllHeld);
    // Done for each report of a lost link, even a repeated one that linkStateChanged() ignores.
    // The pending flag makes fetchConnectionCopy() refuse, so the link coming up again does not
    // start the copy while the flag stands.
    if (!up) {
        SC_LinkEffects::installed()->linkLost();
        m_configurationPending = true;
    }
    linkStateChanged(up, status);
}

// Link up alone is not enough: up with status 1 gives false, up with status 0 gives true.
bool SyncClient::controllerHears() const
{
    return m_linkUp && m_linkStatus != ControllerStarting;
}

// Tells the engine about a change of link or status. Going down, then up with status 1, then up
// with status 0 emits disconnected, then disconnected and reconnectedInStartup, then reconnected,
// with updateEnetConnectedToPanel closing each step. Listeners must therefore accept disconnected
// twice in a row.
void SyncClient::linkStateChanged(bool up, quint8 status)
{
    // A repeated report ends here, so the resets and signals below follow real changes only.
    if (up == m_linkUp && status == m_linkStatus)
        return;
    // Both members must be set before the rest, since writeLinkStatusKey(), controllerHears() and
    // fetchConnectionCopy() read them.
    m_linkUp = up;
    m_linkStatus = status;
    // What is so now: in a busy second the last going down and the last
    // coming up each follow the log's count.
    const QString change = QStringLiteral("SyncClient::linkStateChanged link %1").arg(up ? "up" : "down");
    SC_LogBudget::writeLatest(change, QStringLiteral("%1 status %2").arg(change).arg(int(status)));
    writeLinkStatusKey();
    if (!controllerHears()) {
        // Allows one new copy of the event log once the controller listens again.
        m_connectionCopyAsked = false;
        // A banner worked out before the next status must not bring back
        // the fire or fault of a controller that is gone.
        m_statusFlags = 0;
        // The stored counts and the record of their sync page go together; a record left behind
        // would stand for counts the store no longer has.
        BucketMaster::instance()->clear(SC_SyncPageIDS::ePanelStatusCounts);
        m_syncPages.clearPage(SC_SyncPageIDS::ePanelStatusCounts);
        SC_LinkEffects::installed()->controllerLost();
        emit disconnected();
        if (up)
            emit reconnectedInStartup();
        emit updateEnetConnectedToPanel(up);
        return;
    }
    // Does nothing if the configuration is still pending; a later call can then start the copy, as
    // the refusal leaves no mark.
    fetchConnectionCopy();
    emit reconnected();
    emit updateEnetConnectedToPanel(true);
}

// This and the panel-update requests after it live on the stack: sendPacket() serialises them and
// passes on their bytes, so nothing refers to the packet once the function returns.
void SyncClient::sendSiteListRequest()
{
    LkSpeak::PanelUpdate::SC_SiteListReqPacket request(headerLayout());
    sendPacket(request);
}

void SyncClient::sendProjectDetailsRequest(const QString &site)
{
    LkSpeak::PanelUpdate::SC_ProjectDetailsRequestPkt request(site, headerLayout());
    sendPacket(request);
}

void SyncClient::sendUpdateRequest(quint8 panel, const QString &site, quint16 operations)
{
    LkSpeak::PanelUpdate::SC_UpdateRequestPkt request(panel, site, operations, headerLayout());
    sendPacket(request);
}

void SyncClient::sendPanelUpdateRequest()
{
    LkSpeak::PanelUpdate::SC_PanelUpdateRequestPkt request(headerLayout());
    sendPacket(request);
}

void SyncClient::sendUpdateProcessControl(quint8 control)
{
    LkSpeak::PanelUpdate::SC_UpdateProcessControlPkt request(control, headerLayout());
    sendPacket(request);
}

void SyncClient::sendDigitalEnrolmentFileRequest(const QString &file, quint8 value)
{
    LkSpeak::PanelUpdate::SC_DigitalEnrolmentFileReqPacket request(file, value, headerLayout());
    sendPacket(request);
}

// The copy the clear asks for starts as soon as the clear is handled (its
// registration follows the re-synchronisation request), and replaces the
// stored log once it is complete: until then the screens keep naming the
// fires that stand, and the usual delay would only keep them waiting.
void SyncClient::clearEventLogAndRequestReSync()
{
    fetchHistoricEvents();
    m_eventLog->requestReSync();
}

// Called at start-up and after each change, so the store follows m_linkStatus. Whether the link is
// up is not part of the value.
void SyncClient::writeLinkStatusKey()
{
    emitBucketCommand({BucketCmd::SetValue, 0, QStringLiteral("mstrstat"), QString::number(m_linkStatus)});
}

// Checks the id and the passcode before anything is sent. The id "7 " is trimmed to "7" and read
// as 7, while " 7" fails the digit test and "123" has the wrong length, so both give 0. A refused
// log-on is only logged: loginRequestSent is not emitted for it.
void SyncClient::login(QString user, QString passcode)
{
    // The id field is two characters; a one-digit id typed on the log-on
    // popup leaves a blank behind it, which the decimal reading ignores.
    QString digits = user.size() == UserTextLength ? user : QString();
    while (digits.endsWith(QLatin1Char(' ')))
        digits.chop(1);
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
    const int number = allDigits ? digits.toInt() : 0;
    // The passcode is measured in UTF-8, where one character can take several bytes: ten letters
    // "é" make 20 bytes and are refused, though nineteen plain ASCII letters pass.
    if (number < FirstUser || number > LastUser || passcode.toUtf8().size() > MaximumPasscodeBytes) {
        qWarning() << "SyncClient::login"
                   << " Log-on not sent: user or passcode not valid";
        return;
    }
    SC_ValidateLogOnPkt request(quint8(number), passcode, TeskGlobalConfig::instance()->packetHeaderLayout());
    request.serialise();
    sendRawPacket(LkSpeakChannel, request.buffer()->getByteArray());
    emit loginRequestSent();
}

// The log-off takes effect on the panel at once, without waiting for an answer from the
// controller.
void SyncClient::logout()
{
    SC_LogOffCurrUserPkt request(TeskGlobalConfig::instance()->packetHeaderLayout());
    request.serialise();
    sendRawPacket(LkSpeakChannel, request.buffer()->getByteArray());
    SC_LinkEffects::installed()->loggedOff();
}

// Commands to the controller.

void SyncClient::sendPacket(SC_LkSpeakBasePacket &packet)
{
    // The bytes are taken after serialise(), which in SC_RequestPacket appends the fields and
    // writes the length. A packet may pass here only once, as a second serialise() would append
    // its fields again.
    packet.serialise();
    sendRawPacket(LkSpeakChannel, packet.buffer()->getByteArray());
}

// The controller answers every print request with the print's result, which
// is for the page that asked.
void SyncClient::sendPrintRequest(SC_LkSpeakBasePacket &request)
{
    // Noted before the packet goes, so that the asking page is known by the time the result can
    // arrive.
    SC_LinkEffects::installed()->printRequested();
    sendPacket(request);
}

// Splits a point list over as many packets as it needs. If the first packet takes entries 0 to 29,
// its nextStart() gives 30 and the second begins there; 0 means that nothing is left. nextStart()
// is asked after the packet has been serialised. An empty list still sends one packet, because the
// test comes at the end.
template <typename MakePacket> void SyncClient::sendPointList(MakePacket makePacket)
{
    int start = 0;
    do {
        auto packet = makePacket(start);
        sendPacket(packet);
        start = packet.nextStart();
    } while (start != 0);
}

void SyncClient::sendInputPointChange(quint8 group, quint8 input)
{
    sendInputChange(group, input, true, true);
}

// Reports a lasting state, such as a switch position: one change, on or off, without a request for
// an acknowledgement.
void SyncClient::sendInputPointChangeValue(quint8 group, quint8 input, bool on)
{
    sendInputChange(group, input, false, on);
}

// A pulse goes active, then inactive, and asks for an acknowledgement.
void SyncClient::sendInputChange(quint8 group, quint8 input, bool pulse, bool on)
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    const quint8 panel = config->getPanelNumber();
    // An input with no device configured on this panel is skipped silently, so callers need not
    // check for it, but they are not told either.
    if (PointCoreConfiguration::instance()->pointDeviceType(panel, quint8(config->getInputPointChannel()), group,
                                                            quint8(config->getRbusAddress()), input)
        == PointAddressKey::NoDevice)
        return;
    using Packet = SC_InputPointChangeStatusPkt;
    // The state travels in the same byte as the input number, so input numbers must stay clear of
    // the Active bit. For Evacuate as a pulse the list is {1, 1 | Active} followed by {1, 1}, both
    // in one packet, so the two halves cannot be parted.
    QVector<Packet::Change> changes{{group, quint8(on ? input | Packet::Active : input)}};
    if (pulse)
        changes.append({group, input});
    Packet packet(changes, SC_RequestAddress{headerLayout(), panel, pulse});
    sendPacket(packet);
}

// Like the operator actions after it, this pulses an input of group 1; whether anything is sent
// depends on the configuration check in sendInputChange().
void SyncClient::selfTest(bool start)
{
    sendInputPointChange(OperatorActions, start ? SelfTestStart : SelfTestStop);
}

// The countdown is stopped first and in any case, even if the input turns out not to be configured
// and nothing is sent.
void SyncClient::evacuate()
{
    InvestigateDelayTimer::instance()->stopCountdown();
    sendInputPointChange(OperatorActions, Evacuate);
}

void SyncClient::soundersOnOff()
{
    sendInputPointChange(OperatorActions, SoundersOnOff);
}

void SyncClient::swissAlarmAcknowledge()
{
    sendInputPointChange(OperatorActions, SwissAlarmAcknowledge);
}

void SyncClient::setInvestigateDelay()
{
    sendInputPointChange(OperatorActions, InvestigateDelay);
}

void SyncClient::sendDayNightMode(bool day)
{
    sendInputPointChange(OperatorActions, day ? DayMode : NightMode);
}

void SyncClient::setLogSyncFault()
{
    sendInputPointChange(OperatorActions, LogSyncFault);
}

void SyncClient::sendKeyDepotTest()
{
    sendInputPointChange(OperatorActions, KeyDepotTest);
}

void SyncClient::sendKeyDepotReset()
{
    sendInputPointChange(OperatorActions, KeyDepotReset);
}

void SyncClient::setFireTestMode()
{
    sendInputPointChange(OperatorActions, FireTestMode);
}

void SyncClient::sendUser2ButtonPressed()
{
    sendInputPointChange(OperatorActions, User2Button);
}

void SyncClient::sendSyncCompletePulse()
{
    sendInputPointChange(OperatorActions, SyncComplete);
}

// A fetch still under way when the controller has synchronised the engine
// again, or cleared its log, may be one the controller has given up (it
// answers nothing more until the quiet time ends it): its client is
// de-registered and its synchroniser goes, which ends its copy as cut, and
// the new fetch takes its place at once.
void SyncClient::fetchHistoricEvents()
{
    if (EventLog::HistoricEventsSynchronizer::instance()->isRunning()) {
        m_eventLog->deRegisterHistoricClient();
        EventLog::HistoricEventsSynchronizer::destroyInstance();
    }
    // The instance is asked for again because the one above may just have been destroyed; a
    // pointer kept from before would dangle.
    EventLog::HistoricEventsSynchronizer::instance()->launchNow();
}

// Starts at most one copy per connection. The mark is set only once all conditions hold, so a call
// that comes too early can be repeated, and linkStateChanged() clears it when the controller stops
// listening.
void SyncClient::fetchConnectionCopy()
{
    if (m_connectionCopyAsked || m_configurationPending || !controllerHears())
        return;
    m_connectionCopyAsked = true;
    EventLog::HistoricEventsSynchronizer::instance()->launchNow();
}

void SyncClient::setSilenceResoundSounders()
{
    sendInputPointChange(PanelKeys, SilenceResoundSounders);
}

// Needs just the link, not a controller that has finished starting, so the silence request also
// goes out with status 1.
void SyncClient::setSilenceBuzzer()
{
    if (m_linkUp)
        sendInputPointChange(PanelKeys, SilenceBuzzer);
}

void SyncClient::fireResetSlot()
{
    sendInputPointChange(PanelKeys, FireReset);
}

// Both positions of the switch are reported, as a state and not as a pulse; with keyswitch access
// disabled neither is.
void SyncClient::keyswitchUpdateSlot(bool on)
{
    if (EngineFacts::installed()->isKeyswitchAccessEnabled())
        sendInputPointChangeValue(PanelKeys, Keyswitch, on);
}

void SyncClient::usbStickUpdateSlot(bool inserted)
{
    sendInputPointChangeValue(PanelKeys, UsbStick, inserted);
}

// Common gate of the Swiss inputs: outside Swiss mode their changes are ignored.
void SyncClient::sendSwissInput(quint8 input, bool on)
{
    if (TeskGlobalConfig::instance()->isSwissModeEnabled())
        sendInputPointChangeValue(PanelKeys, input, on);
}

void SyncClient::swissSilenceUpdateSlot(bool on)
{
    sendSwissInput(SwissSilence, on);
}

void SyncClient::swissResetUpdateSlot(bool on)
{
    sendSwissInput(SwissReset, on);
}

void SyncClient::swissKeyswitchUpdateSlot(bool on)
{
    sendSwissInput(SwissKeyswitch, on);
}

void SyncClient::powerStatusUpdateSlot(uint)
{
}

// Differs from sendForcePointsAction() only in the GUI command written to the packet; both split a
// long list through sendPointList().
void SyncClient::sendForcePoints(quint8 action, const SC_PointsIndividual &points)
{
    sendPointList([&](int start) {
        return SC_ForcePointPkt(SC_GUICommandPacket::ForcePoints, action, points, start, headerLayout());
    });
}

void SyncClient::sendForcePointsAction(quint8 action, const SC_PointsIndividual &points)
{
    sendPointList([&](int start) {
        return SC_ForcePointPkt(SC_GUICommandPacket::ForcePointsAction, action, points, start, headerLayout());
    });
}

void SyncClient::sendBasicPointCommand(const SC_PointsIndividual &points, quint8 command, bool acknowledgeRequest)
{
    sendPointList(
        [&](int start) { return SC_BasicPointCmdPkt(points, command, start, headerLayout(), acknowledgeRequest); });
}

// Sends up to the given number of packets from where the cursor stands and moves the cursor on, so
// a long list can go out in several calls. Returns how many were sent. The result can equal the
// limit even when the list has just ended, so ask cursor.done, and not the result, whether
// anything is left.
template <class List>
int SyncClient::sendDisablement(quint8 kind, DisablementFunctionID function, const List &points,
                                DisablementCursor &cursor, int packets)
{
    // Only disable requests carry the mark, never enable ones: with the option on, kind 3 becomes
    // 0x43.
    if (function == DISABLEMENT_DISABLE && TeskGlobalConfig::instance()->getDisablementFlag())
        kind |= DisablementOptionMark;
    const int layout = headerLayout();
    const int entries = points.count();
    int sent = 0;
    for (; sent < packets && !cursor.done; ++sent) {
        // Sequence numbers run from 1 to 255 and skip 0: after 255 the cursor wraps to 0, which is
        // turned into 1 here. A first sequence of 0 likewise starts at 1.
        const quint8 packetSequence = cursor.sequence == 0 ? 1 : cursor.sequence;
        SC_DisablePointPkt<List> packet(quint8(function), kind, points, cursor.start, layout, packetSequence);
        packet.serialise();
        const int next = packet.nextStart();
        // Emitted before the bytes go, so a listener knows the sequence number before an answer to
        // it can arrive. With 70 points, a packet from 0 to the next start 30 reports 30 entries;
        // the last, from 60 with next 0, reports 70 - 60 = 10.
        emit disablementSent(packetSequence, quint16((next != 0 ? next : entries) - cursor.start), function);
        sendRawPacket(LkSpeakChannel, packet.buffer()->getByteArray());
        cursor.sequence = quint8(packetSequence + 1);
        cursor.start = next;
        cursor.done = next == 0;
    }
    return sent;
}

// Sends the whole list in one call. The result is the sequence number to pass to the next call; it
// may be 0 after a wrap, which the next call reads as 1, and for an empty list it is firstSequence
// unchanged.
quint8 SyncClient::sendDisablePoints(quint8 kind, DisablementFunctionID function, const SC_PointsIndividual &points,
                                     quint8 firstSequence)
{
    DisablementCursor cursor{0, firstSequence, false};
    sendDisablePointsPart(kind, function, points, cursor, INT_MAX);
    return cursor.sequence;
}

quint8 SyncClient::sendDisableWildCard(quint8 kind, DisablementFunctionID function, const SC_PointsWildCard &points,
                                       quint8 firstSequence)
{
    DisablementCursor cursor{0, firstSequence, false};
    sendDisableWildCardPart(kind, function, points, cursor, INT_MAX);
    return cursor.sequence;
}

int SyncClient::sendDisablePointsPart(quint8 kind, DisablementFunctionID function, const SC_PointsIndividual &points,
                                      DisablementCursor &cursor, int packets)
{
    // Without this the loop would send one packet naming no points.
    if (points.count() == 0)
        cursor.done = true;
    return sendDisablement(kind, function, points, cursor, packets);
}

// A wildcard names its points by pattern and is never empty, whatever
// number of mapping offsets it carries.
int SyncClient::sendDisableWildCardPart(quint8 kind, DisablementFunctionID function, const SC_PointsWildCard &points,
                                        DisablementCursor &cursor, int packets)
{
    return sendDisablement(kind, function, points, cursor, packets);
}

// Collects the loop's points through the facade, which is given the list and the filter before
// run(). A loop without matching points sends nothing, as the list stays empty.
void SyncClient::sendLoopDisablement(quint8 loop, quint8 panel, bool disable)
{
    SC_PointsIndividual points;
    points.setPanel(panel);
    LoopPointsFacade facade(panel, &points);
    facade.setFilter(QSharedPointer<SimplePointFilter>(new LoopCfgFilter(loop, false)));
    facade.run();
    sendDisablePoints(LoopDisablementKind, disable ? DISABLEMENT_DISABLE : DISABLEMENT_ENABLE, points, 1);
}

void SyncClient::sendStartWalktest(quint8 mode, const SC_PointsWildCard &scope)
{
    SC_StartWalktestPkt request(mode, scope, headerLayout());
    sendPacket(request);
}

void SyncClient::sendStopWalktest(quint8 first, quint8 second)
{
    SC_StopWalktestPkt request(first, second, headerLayout());
    sendPacket(request);
}

void SyncClient::sendLoopPointCountersSnapshotRequest(quint8 first, quint8 second)
{
    SC_LoopPointCountersSnapshotPkt request(first, second, headerLayout());
    sendPacket(request);
}

// The panel's current language goes along with the command, read at the time of sending.
void SyncClient::sendServiceToolCommand(quint8 command, quint8 argument, bool acknowledgeRequest)
{
    SC_ServiceToolCommandPkt request(command, argument, quint8(TeskGlobalConfig::instance()->getCurrentLang()),
                                     headerLayout(), acknowledgeRequest);
    sendPacket(request);
}

void SyncClient::sendSetTimeDate(quint32 panelTime)
{
    SC_SetTimeDatePacket request(panelTime, headerLayout());
    sendPacket(request);
}

void SyncClient::sendRestartPanelRequest(quint8 panel)
{
    SC_RestartPanelRequestPkt request(panel, headerLayout());
    sendPacket(request);
}

void SyncClient::sendLoopShutdownRestartRequest(quint8 panel, quint8 loop, quint8 restart)
{
    SC_LoopShutdownRestartRequestPkt request(panel, loop, restart, headerLayout());
    sendPacket(request);
}

void SyncClient::requestLoopShutdown(quint8 panel, quint8 loop)
{
    // Remembered before the request leaves, so that applyLoopDisableFlags() finds the state when
    // the panel's flags come in.
    recordLoopState(panel, loop, LoopShutdown);
    sendLoopShutdownRestartRequest(panel, loop, LoopShutdown);
}

void SyncClient::requestLoopRestart(quint8 panel, quint8 loop)
{
    recordLoopState(panel, loop, LoopRestart);
    sendLoopShutdownRestartRequest(panel, loop, LoopRestart);
}

void SyncClient::sendFastFaultModeRequest(quint8 panel, quint8 mode)
{
    SC_FastFaultModeRequestPkt request(panel, mode, headerLayout());
    sendPacket(request);
}

void SyncClient::sendPointStatusUpdateRequest(quint8 first, quint8 panel, quint8 second)
{
    SC_PointStatusUpdateRequestPkt request(first, panel, second, headerLayout());
    sendPacket(request);
}

void SyncClient::sendPointInformationRequest(quint8 panel, quint8 channelKind, quint8 channelAddress,
                                             quint8 channelNumber)
{
    SC_PointInformationPacket request(panel, channelKind, channelAddress, channelNumber, headerLayout());
    sendPacket(request);
}

void SyncClient::sendPointInformationRequestExt(quint8 panel, quint8 channelKind, quint8 channelAddress,
                                                quint8 channelNumber, quint8 point)
{
    SC_PointInformationPacket request(panel, channelKind, channelAddress, channelNumber, point, headerLayout());
    sendPacket(request);
}

// The address goes before the channel number here, the reverse of the struct's own order. All the
// values are quint8, so the compiler would not notice a swap.
void SyncClient::sendPointInformationRequestFor(const SimplePointInfo &point)
{
    sendPointInformationRequestExt(point.panel, point.channelKind, point.channelAddress, point.channelNumber,
                                   point.point);
}

void SyncClient::sendNextPointInformationRequest(quint8 panel, quint16 cursor)
{
    SC_NextPointInformationPacket request(panel, cursor, headerLayout());
    sendPacket(request);
}

// Unpacks the address from the top byte down: 0x01120305 is panel 1, channel byte 0x12, channel
// address 3 and point 5. ChannelAddress then splits the channel byte into kind and number.
void SyncClient::sendPointTextRequest(quint32 pointAddress, int language)
{
    const quint8 panel = quint8(pointAddress >> 24);
    const quint8 channelByte = quint8(pointAddress >> 16);
    const quint8 channelAddress = quint8(pointAddress >> 8);
    const quint8 point = quint8(pointAddress);
    const ChannelAddress channel(channelByte, channelAddress);
    SC_ManualTextRequest first(panel, channel.kind(), channel.address(), channel.number(), point, language,
                               headerLayout());
    sendPacket(first);
    if (TeskGlobalConfig::instance()->getLangUsage() & SingleLanguageOnly)
        return;
    // Asks for the same text in the other language: 1 becomes 2, and any other value becomes 1.
    SC_ManualTextRequest other(panel, channel.kind(), channel.address(), channel.number(), point, language == 1 ? 2 : 1,
                               headerLayout());
    sendPacket(other);
}

// Follows the same two-language rule as the point texts, with the zone in place of the channel and
// point.
void SyncClient::sendZoneTextRequest(quint8 panel, quint8 zone, int language)
{
    SC_ManualTextRequest first(panel, zone, language, headerLayout());
    sendPacket(first);
    if (TeskGlobalConfig::instance()->getLangUsage() & SingleLanguageOnly)
        return;
    SC_ManualTextRequest other(panel, zone, language == 1 ? 2 : 1, headerLayout());
    sendPacket(other);
}

void SyncClient::sendRbusCommsStatsRequest(quint8 panel, quint8 node, bool reset)
{
    SC_RequestDiagnosticsPkt request(SC_RequestDiagnosticsPkt::RbusCommsStats, panel, node, reset, headerLayout());
    sendPacket(request);
}

// Shares its packet type with the Rbus statistics, so node and reset are filled with 0 and false.
void SyncClient::sendFlashInfoRequest(quint8 panel)
{
    SC_RequestDiagnosticsPkt request(SC_RequestDiagnosticsPkt::FlashInfo, panel, 0, false, headerLayout());
    sendPacket(request);
}

void SyncClient::sendConnectedServicesRequest(quint8 panel, quint8 request)
{
    SC_RequestConnectedServicesPkt packet(panel, request, headerLayout());
    sendPacket(packet);
}

void SyncClient::sendNetworkFaultRequest(quint8 node, quint8 kind)
{
    const int layout = headerLayout();
    // Layout 1 has a request that carries the kind; under any other layout the legacy request goes
    // out and the kind is left unsent.
    if (layout == 1) {
        SC_NetworkFaultRequestPkt request(layout, node, kind);
        sendPacket(request);
    } else {
        SC_LegacyNetworkFaultRequestPkt request(layout, node);
        sendPacket(request);
    }
}

// The print requests from here on differ only in their own fields. Each takes its printer from
// printerTarget() when called and leaves through sendPrintRequest(), so a new report must use both
// to reach the chosen printer and have its result shown.
void SyncClient::sendPrintReportPointDisabled(quint8 parameter, quint8 selection)
{
    SC_PrintReportPointDisabledPkt request(selection, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportPointsUntestedFailed(quint8 parameter)
{
    SC_PrintReportPointsUntestedFailedPkt request(printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportForcedPoints(quint8 parameter, quint8 kind)
{
    SC_PrintReportForcedPointsPkt request(kind, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportAnalogValues(quint8 parameter, quint8 channelKind, quint8 channelAddress, quint8 first,
                                             quint8 second)
{
    SC_PrintReportAnalogValuesPkt request(channelKind, channelAddress, first, second, 0, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportActiveFaults(quint8 parameter, quint8 filter)
{
    SC_PrintReportActiveFaultsPkt request(filter, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportLoopPointCounters(quint8 parameter, quint8 loop, quint8 option)
{
    SC_PrintReportLoopPointCountersPkt request(loop, option, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportActivePoints(quint8 parameter, quint8 reportCode, quint8 selection, quint8 listKind,
                                             quint8 state, quint8 forced)
{
    SC_PrintReportActivePointsPkt request(reportCode, selection, listKind, state, forced, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportDeviceDates(quint8 parameter, quint8 selection, quint8 dateFilter)
{
    SC_PrintReportDeviceDatesPkt request(selection, dateFilter, printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportNetworkDetails(quint8 parameter)
{
    SC_PrintReportNetworkDetailsPkt request(printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportSoundersRSM(quint8 parameter, quint8 channelKind, quint8 channelAddress,
                                            quint8 listKind)
{
    // The list has a single entry, of which only the last value is the caller's.
    SC_PrintReportSoundersRSMPkt request(channelKind, channelAddress, {{0, 255, 0, 255, listKind}},
                                         printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportSerialNumbers(quint8 parameter, quint8 channelKind, quint8 channelAddress,
                                              quint8 mismatchedOnly)
{
    SC_PrintReportSerialNumbers request(channelKind, channelAddress, {{0, 255, 0, 255, mismatchedOnly}},
                                        printerTarget(parameter));
    sendPrintRequest(request);
}

void SyncClient::sendPrintReportCommsStats(quint8 parameter, quint8 kind, quint8 node)
{
    SC_PrintReportCommsStats request(kind, node, printerTarget(parameter));
    sendPrintRequest(request);
}

// A later request for the same loop overwrites the earlier one, so a shutdown followed by a
// restart leaves the restart.
void SyncClient::recordLoopState(quint8 panel, quint8 loop, int state)
{
    m_loopStates[panel][loop] = state;
}

void SyncClient::clearLoopStates(quint8 panel)
{
    m_loopStates.remove(panel);
}

// Looks up without creating entries, so asking about an unknown panel or loop leaves the table as
// it was.
int SyncClient::loopState(quint8 panel, quint8 loop) const
{
    return m_loopStates.value(panel).value(loop, -1);
}

// Disables or enables the points of loops whose requested shutdown or restart the flags confirm.
// The character at the loop's number is its flag: with "0010", loop 2 reads '1', so a remembered
// shutdown disables its points, while a remembered restart does nothing.
void SyncClient::applyLoopDisableFlags(quint8 panel, const QString &flags)
{
    // take() removes all the panel's states at once, so a request is acted on at most once; loops
    // whose flag does not match yet are forgotten too.
    const QHash<quint8, int> loops = m_loopStates.take(panel);
    for (auto loop = loops.cbegin(); loop != loops.cend(); ++loop) {
        // The loop number is used as an index, so a text that is too short must be caught before
        // at().
        if (loop.key() >= flags.size()) {
            qWarning() << "SyncClient::applyLoopDisableFlags"
                       << " No state for loop" << loop.key() << "of panel" << panel;
            continue;
        }
        const QChar state = flags.at(loop.key());
        if (loop.value() == LoopShutdown && state == QLatin1Char('1'))
            sendLoopDisablement(loop.key(), panel, true);
        else if (loop.value() == LoopRestart && state == QLatin1Char('0'))
            sendLoopDisablement(loop.key(), panel, false);
    }
}

// Like the two functions after it, this only raises the signal; nothing is stored, so a listener
// connected later does not learn of it.
void SyncClient::emitAcknowledgementStatus(eAckResponse status)
{
    emit acknowledgementStatus(status);
}

void SyncClient::emitLoopScanCompleted(TC::channelAddressNumerical_t loop, bool completed)
{
    emit loopScanCompleted(loop, completed);
}

void SyncClient::emitServiceToolStatusUpdateReceived()
{
    emit serviceToolStatusUpdateReceived();
}
