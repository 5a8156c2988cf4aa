/*
 * Turns each request for the point-manager service into a packet, and drives the upload of
 * modified point settings as a small state machine. Simple requests build a packet and pass it to
 * emitRequest(), keeping nothing but the panel of the latest point log request. The upload starts
 * in startSendingModifiedPoints() and then moves on only through handleManualStatusReply() or the
 * reply timer, sharing the snapshot, the pending panels, the record number and the state. However
 * it ends, endUpload() reports the outcome.
 */
#include "link/sc_LkPointManagerServices.h"

#include "core/SC_Timer.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "link/ModifiedPointsUpload.h"
#include "link/SyncClient.h"
#include "link/packets/SC_CalibrateLoopsReqPkt.h"
#include "link/packets/SC_ChangeAddrReqPkt.h"
#include "link/packets/SC_GenericPointManagerServicesPkt.h"
#include "link/packets/SC_ManualAbortUpdatePkt.h"
#include "link/packets/SC_ManualCommitAndCompletePkt.h"
#include "link/packets/SC_ManualPointUpdateRecordPkt.h"
#include "link/packets/SC_ManualStatusReplyPkt.h"
#include "link/packets/SC_PointLogRecordReqPkt.h"
#include "link/packets/SC_PointManagerIRLinkModePkt.h"
#include "link/packets/SC_PointManagerSinglePollPkt.h"
#include "link/packets/SC_RealDevPresentReqPkt.h"
#include "link/packets/SC_SerialisationServiceInitiateReqPkt.h"
#include "link/packets/SC_SerialisationServiceLoopSetReqPkt.h"
#include "link/packets/SC_SerialisationServiceStatusReqPkt.h"
#include "link/packets/SC_SerialisationServiceSummaryReqPkt.h"

#include <QDebug>

namespace {

// The command values callers pass to sendSinglePollCommand(); they are mapped there to the
// packet's own sub-codes.
constexpr int StartPolling = 0;
constexpr int StopPolling = 1;
// Point logs are kept by networks that number this engine's connection.
constexpr int MinimumNetworkNode = 1;
// Both minimums are inclusive: network 1 with connection 4 may ask for point logs, network 1 with
// connection 3 may not.
constexpr int MinimumConnectionNode = 4;

// Read afresh for each packet rather than kept, so a layout changed in the configuration applies
// from the next request on.
int headerLayout()
{
    return TeskGlobalConfig::instance()->packetHeaderLayout();
}

} // namespace

sc_LkPointManagerServices::sc_LkPointManagerServices(SyncClient *client, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_replyTimer(SC_Timer::create(this))
{
    using namespace LkSpeak::PointManagerServices;
    // A queued connection copies its arguments and finds their types by name, so the names
    // registered here have to match the spelling in the signal declarations. A new signal argument
    // type of this class needs its line here too.
    qRegisterMetaType<SC_PointManagerSinglePollReplyPkt::SinglePollReplyType>(
        "SC_PointManagerSinglePollReplyPkt::SinglePollReplyType");
    qRegisterMetaType<SinglePollReplyCommandStatus>("LkSpeak::PointManagerServices::SinglePollReplyCommandStatus");
    qRegisterMetaType<eSerialisationReplyType>("LkSpeak::PointManagerServices::eSerialisationReplyType");
    qRegisterMetaType<eSerialisationInitiateStatus>("LkSpeak::PointManagerServices::eSerialisationInitiateStatus");
    qRegisterMetaType<eSerialisationStatus>("LkSpeak::PointManagerServices::eSerialisationStatus");
    qRegisterMetaType<eSerialisationProgress>("LkSpeak::PointManagerServices::eSerialisationProgress");
    qRegisterMetaType<eSerialisationFromFileErrorStatus>(
        "LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus");
    qRegisterMetaType<eSerialisationServiceStatus>("LkSpeak::PointManagerServices::eSerialisationServiceStatus");
    qRegisterMetaType<eSerialisationInformationType>("LkSpeak::PointManagerServices::eSerialisationInformationType");
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
    qRegisterMetaType<TC::point_t>("TC::point_t");
    qRegisterMetaType<TC::device_t>("TC::device_t");
    qRegisterMetaType<TC::channelAddress_t>("TC::channelAddress_t");
    qRegisterMetaType<TC::channelAddressNumerical_t>("TC::channelAddressNumerical_t");
    qRegisterMetaType<TC::pointLogRequestedRecordId_t>("TC::pointLogRequestedRecordId_t");
    qRegisterMetaType<TC::pointLogTotalAvailableRecords_t>("TC::pointLogTotalAvailableRecords_t");
    qRegisterMetaType<TC::pointLogRecordFlag_t>("TC::pointLogRecordFlag_t");
    // The container is a type of its own to the meta-type system; registering its element type
    // would not cover it.
    qRegisterMetaType<QVector<SerialisationServiceStatus>>(
        "QVector<LkSpeak::PointManagerServices::SerialisationServiceStatus>");
    // One wait gives at most one timeout; each step that expects a reply starts the timer again.
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &SC_Timer::timeout, this, &sc_LkPointManagerServices::uploadTimedOut);
}

// The common way out for everything but the upload's records. The packet must be serialised before
// its buffer is read, which is why it is taken by non-const reference.
void sc_LkPointManagerServices::emitRequest(SC_LkSpeakBasePacket &packet)
{
    packet.serialise();
    emit SendPacket(SyncClient::LkSpeakChannel, packet.buffer()->getByteArray());
}

// The mode requests differ only in their control id, so they share one packet type; the value is
// passed on as given.
void sc_LkPointManagerServices::sendMode(LkSpeak::ePointManagerServicesControlID controlId, quint8 panel, quint8 value)
{
    SC_GenericPointManagerServicesPkt request(controlId, panel, value, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendRateOfRiseMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eRateOfRiseMode, panel, value);
}

void sc_LkPointManagerServices::sendFastLogicMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eFastLogicMode, panel, value);
}

void sc_LkPointManagerServices::sendDevicePowerUpWarningMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eDevicePowerUpWarningMode, panel, value);
}

void sc_LkPointManagerServices::sendNoisyDeviceMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eNoisyDeviceMode, panel, value);
}

void sc_LkPointManagerServices::sendSounderRSMTestMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eSounderRSMTestMode, panel, value);
}

void sc_LkPointManagerServices::sendInhibitLoopNoResponsesMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eInhibitLoopNoResponsesMode, panel, value);
}

void sc_LkPointManagerServices::sendPollAddress255Mode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::ePollAddress255Mode, panel, value);
}

void sc_LkPointManagerServices::sendDisableNonLEDOutputsMode(quint8 panel, quint8 value)
{
    sendMode(LkSpeak::eDisableNonLEDOutputsMode, panel, value);
}

void sc_LkPointManagerServices::setIRLinkMode(quint8 panel, quint8 loop)
{
    sendIRLinkMode(1, panel, loop, loop == TC::cAllLoops);
}

void sc_LkPointManagerServices::clearIRLinkMode(quint8 panel, quint8 loop)
{
    sendIRLinkMode(0, panel, loop, loop == TC::cAllLoops);
}

// The loop counts only for modes 0 and 1 without allLoops; otherwise the request names all loops.
// Mode 1 with loop 3 goes out as mode 1, loop 3, while mode 2 with loop 3 goes out as mode 2 for
// all loops.
void sc_LkPointManagerServices::sendIRLinkMode(int mode, quint8 panel, quint8 loop, bool allLoops)
{
    const quint8 modeByte = mode == 1 || mode == 2 ? quint8(mode) : 0;
    const bool oneLoop = (mode == 0 || mode == 1) && !allLoops;
    SC_PointManagerIRLinkModePkt request(panel, modeByte, oneLoop ? loop : TC::cAllLoops, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendSinglePollCommand(int command, quint8 panel, quint8 loop, quint8 point, bool ack)
{
    switch (command) {
    case StartPolling:
        sendSinglePollRequest(SC_PointManagerSinglePollPkt::StartSubCode, panel, loop, point, ack);
        return;
    case StopPolling:
        sendSinglePollRequest(SC_PointManagerSinglePollPkt::StopSubCode, panel, loop, point, ack);
        return;
    // An unknown command is logged and nothing is sent.
    default:
        qWarning() << "sc_LkPointManagerServices"
                   << "Unknown SinglePollCommand:" << command;
    }
}

void sc_LkPointManagerServices::sendSinglePollRequest(int subCode, quint8 panel, quint8 loop, quint8 point, bool ack)
{
    SC_PointManagerSinglePollPkt request(subCode, panel, loop, point, ack, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendRealDevicePresentRequest(quint8 panel, quint8 loop, quint8 point)
{
    SC_RealDevPresentReqPkt request(panel, loop, point, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendChangeAddress(quint8 panel, quint8 loop, quint8 currentPoint, quint8 newPoint)
{
    SC_ChangeAddrReqPkt request(panel, loop, currentPoint, newPoint, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendCalibrateLoops(quint8 panel, quint8 mode, quint8 count, const QByteArray &loops)
{
    SC_CalibrateLoopsReqPkt request(panel, mode, count, loops, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendPointLogRecordRequest(quint8 panel, quint8 record)
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Returns silently, without a signal, and leaves the panel of the previous request in place.
    if (config->getNetworkNodeNumber() < MinimumNetworkNode
        || config->getConnectionNodeNumber() < MinimumConnectionNode)
        return;
    // Noted before the request leaves, so that a reply finds the right label. A second request
    // replaces it even if the first is still unanswered.
    m_pointLogPanel = panel;
    SC_PointLogRecordReqPkt request(panel, record, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendSerialisationInitiate(int fromFile, const QString &fileName, quint8 panel,
                                                          const QBitArray &loops)
{
    SC_SerialisationServiceInitiateReqPkt request(fromFile, fileName, panel, loops, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendSerialisationStatusRequest(int fromFile, quint8 panel, const QBitArray &loops)
{
    SC_SerialisationServiceStatusReqPkt request(fromFile, panel, loops, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendSerialisationSummaryRequest(int fromFile, quint8 panel, quint8 loop)
{
    SC_SerialisationServiceSummaryReqPkt request(fromFile, panel, loop, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendSerialisationLoopSet(int fromFile, quint8 panel, const QString &text)
{
    SC_SerialisationServiceLoopSetReqPkt request(fromFile, panel, text, headerLayout());
    emitRequest(request);
}

// The manual point update.

bool sc_LkPointManagerServices::startSendingModifiedPoints()
{
    // Clears the mark of an earlier failed upload, which would otherwise make
    // handleManualStatusReply() ignore every reply of this one.
    m_uploadFailed = false;
    const ModifiedPointsUpload *upload = ModifiedPointsUpload::installed();
    if (!upload->hasPointsToUpload())
        return false;
    m_pendingPanels = upload->panelsToUpload();
    upload->refreshUploadSnapshot(m_snapshot);
    if (m_pendingPanels.isEmpty())
        return false;
    m_uploading = true;
    // The first panel goes whatever its number.
    m_currentPanel = m_pendingPanels.takeFirst();
    // With nothing to send for the first panel the later ones are tried at once. If none of them
    // has anything either, pointsSettingComplete(true) is emitted before this method returns true.
    if (!beginPanel())
        finishPanel();
    return true;
}

// Sends the panel's first record; false when it has none with settings.
bool sc_LkPointManagerServices::beginPanel()
{
    // Record numbers and the update id belong to one panel, so both start again from 0.
    m_recordNumber = 0;
    m_updateId = 0;
    m_uploadState = SendingRecords;
    bool sent = false;
    const bool more = sendNextModifiedPointsRecord(sent);
    // No timer is started here, as no reply is due; the caller has to go on to another panel.
    if (!sent)
        return false;
    // A panel with a single record skips the waiting state for further ones: its first accepted
    // reply already brings the commit.
    if (!more)
        m_uploadState = LastRecordSent;
    m_replyTimer->start(UploadReplyTimeoutMs);
    return true;
}

// A record without settings is passed over at once: nothing would answer
// it. Its number is used up all the same.
bool sc_LkPointManagerServices::sendNextModifiedPointsRecord(bool &sent)
{
    // Returns whether the panel has more entries, and tells through sent whether a record went
    // out. At most one goes per call, because each has to be answered before the next.
    const quint8 wanted = m_currentPanel;
    bool more = std::any_of(m_snapshot.cbegin(), m_snapshot.cend(),
                            [wanted](const ModifiedPointEntry &entry) { return entry.panel == wanted; });
    sent = false;
    // The loop ends without a record only when the panel's entries are used up, so sent being
    // false implies that the result is false too.
    while (more && !sent) {
        // The call gets a copy, so whatever it does to its argument leaves m_currentPanel alone.
        quint8 panel = m_currentPanel;
        quint8 loop = 0;
        quint8 point = 0;
        // Declared inside the loop so that each entry starts with an empty list and cannot inherit
        // the settings of the one before.
        QVector<ModifiedPointSetting> settings;
        more = ModifiedPointsUpload::installed()->takeNextUploadEntry(m_snapshot, panel, loop, point, settings);
        if (!settings.isEmpty()) {
            SC_ManualPointUpdateRecordPkt record(m_currentPanel, m_recordNumber, loop, point, settings, headerLayout());
            m_client->sendPacket(record);
            sent = true;
        }
        // Counted after sending, so the member is one past the last number used. With three
        // entries of which the second has no settings, records 0 and 2 are sent and the commit
        // carries 3.
        ++m_recordNumber;
    }
    return more;
}

void sc_LkPointManagerServices::sendManualCommitAndComplete(quint8 panel, quint16 updateId, quint16 recordNumber)
{
    SC_ManualCommitAndCompletePkt request(panel, updateId, recordNumber, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::sendManualAbortUpdate(quint8 panel, quint16 updateId)
{
    SC_ManualAbortUpdatePkt request(panel, updateId, headerLayout());
    emitRequest(request);
}

void sc_LkPointManagerServices::handleManualStatusReply(const SC_ManualStatusReplyPkt &reply)
{
    // Catches replies that come after the upload has ended, for instance one arriving after the
    // timeout; acting on it would send packets for an upload already reported as failed.
    if (!m_uploading || m_uploadFailed) {
        qWarning() << "sc_LkPointManagerServices::handleManualStatusReply"
                   << "no upload running; reply ignored";
        return;
    }
    if (!reply.isAccepted()) {
        qWarning() << "sc_LkPointManagerServices::handleManualStatusReply"
                   << "panel" << m_currentPanel << "refused: status" << int(reply.status()) << "result"
                   << int(reply.result());
        // Also marks the upload as failed for any reply still to come; the mark stays until the
        // next start.
        m_uploadFailed = true;
        if (m_uploadState == LastRecordSent)
            sendManualAbortUpdate(m_currentPanel, m_updateId);
        endUpload(false);
        return;
    }
    // The id is kept for the commit or abort of this panel. A reply without one leaves the earlier
    // id standing.
    if (reply.carriesUpdateId())
        m_updateId = reply.id();
    // Each accepted reply answers the step the state names, so the state decides what is sent
    // next.
    switch (m_uploadState) {
    case SendingRecords:
        recordSentOrCommit();
        return;
    case LastRecordSent:
        // No record is left to number here, so the record number is the total of numbers used,
        // skipped entries included.
        sendManualCommitAndComplete(m_currentPanel, m_updateId, m_recordNumber);
        m_uploadState = CommitSent;
        m_replyTimer->start(UploadReplyTimeoutMs);
        return;
    case CommitSent:
        // An accepted reply with another result does not advance the state; it only gives the
        // controller a further full wait.
        if (reply.result() == SC_ManualStatusReplyPkt::CommitTaken)
            m_uploadState = CommitAccepted;
        m_replyTimer->start(UploadReplyTimeoutMs);
        return;
    case CommitAccepted:
        // The restart has to be requested before finishPanel(), which moves m_currentPanel on to
        // the next panel.
        if (reply.result() == SC_ManualStatusReplyPkt::PanelRestartNeeded)
            m_client->sendRestartPanelRequest(m_currentPanel);
        finishPanel();
        return;
    // The state is held as a plain int; a value outside the enumeration ends the upload as failed.
    default:
        endUpload(false);
    }
}

// The previous record was taken: the next one, or, when only records
// without settings were left, the commit at once.
void sc_LkPointManagerServices::recordSentOrCommit()
{
    bool sent = false;
    const bool more = sendNextModifiedPointsRecord(sent);
    // Without a record no reply would come to trigger the commit, and the upload would stand still
    // until the timeout.
    if (!sent) {
        sendManualCommitAndComplete(m_currentPanel, m_updateId, m_recordNumber);
        m_uploadState = CommitSent;
    } else if (!more) {
        m_uploadState = LastRecordSent;
    }
    // Whether a record or the commit was sent, one reply is now due.
    m_replyTimer->start(UploadReplyTimeoutMs);
}

// On to the next pending panel that is a panel and has something to send;
// with none left the upload is done and the cache emptied.
void sc_LkPointManagerServices::finishPanel()
{
    // With panels 5, 120 and 7 pending, 5 was taken at the start; this loop then logs and skips
    // 120 and begins 7. A panel for which beginPanel() returns false is passed over without a
    // commit.
    while (!m_pendingPanels.isEmpty()) {
        m_currentPanel = m_pendingPanels.takeFirst();
        if (m_currentPanel >= PanelLimit) {
            qWarning() << "sc_LkPointManagerServices::finishPanel"
                       << "panel" << m_currentPanel << "skipped";
            continue;
        }
        if (beginPanel())
            return;
    }
    // Reached only when no panel was refused or timed out; those paths go straight to
    // endUpload(false). It comes before the signal, so listeners find the cache already dealt
    // with.
    ModifiedPointsUpload::installed()->uploadFinished();
    endUpload(true);
}

void sc_LkPointManagerServices::endUpload(bool ok)
{
    // The flag and the timer are cleared before the signal, so that a directly connected slot may
    // start a new upload; done afterwards, this would stop the new one.
    m_uploading = false;
    m_replyTimer->stop();
    emit pointsSettingComplete(ok);
}

// No answer: the upload ends as if the step had been refused.
void sc_LkPointManagerServices::uploadTimedOut()
{
    // Ignores a timeout that arrives when no upload is running, so completion is not reported
    // twice.
    if (!m_uploading)
        return;
    qWarning() << "sc_LkPointManagerServices::uploadTimedOut"
               << "panel" << m_currentPanel << "did not answer within" << UploadReplyTimeoutMs << "ms";
    m_uploadFailed = true;
    if (m_uploadState == LastRecordSent)
        sendManualAbortUpdate(m_currentPanel, m_updateId);
    endUpload(false);
}
