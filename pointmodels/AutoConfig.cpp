/*
 * Runs a loop scan as a state machine moved on by the controller's packets. A normal run goes from
 * startScan through Scanning to Results, where records are requested one by one until emitSummary;
 * commit and the replies to it then lead through Closing back to Idle. A reply that does not fit
 * the running state aborts the run. m_lastPacket links the steps: commands and record requests are
 * built from it, so it is replaced before anything is sent in answer.
 */
#include "pointmodels/AutoConfig.h"

#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/ReceivedPointManagerPacket.h"
#include "link/SyncClient.h"
#include "link/packets/SC_LoopInterrogationRecordPkt.h"
#include "link/packets/SC_LoopInterrogationRequestPkt.h"
#include "link/packets/SC_PointAutoConfigCommandPkt.h"
#include "link/packets/SC_PointAutoConfigStartPkt.h"
#include "link/packets/SC_PointAutoConfigStatusReplyPkt.h"
#include "pointmodels/AutoConfigItem.h"

#include <QDebug>

namespace {

using Command = SC_PointAutoConfigCommandPkt::Command;
using StatusReply = SC_PointAutoConfigStatusReplyPkt;
using Record = SC_LoopInterrogationRecordPkt;

constexpr quint8 ScanRunning = 1;
constexpr quint8 Done = 0;
constexpr quint8 ScanOk = 1;
constexpr quint8 AppliedRestartNeeded = 2;

void send(SC_LkSpeakBasePacket &packet)
{
    packet.serialise();
    SyncClient::instance()->sendRawPacket(SyncClient::LkSpeakChannel, packet.buffer()->getByteArray());
}

} // namespace

AutoConfig::AutoConfig(QObject *parent)
    : QObject(parent)
    , m_tickTimer(SC_Timer::create(this))
    , m_lateRecordWindow(SC_Timer::create(this))
{
    m_tickTimer->setInterval(TickIntervalMs);
    connect(m_tickTimer, &SC_Timer::timeout, this, &AutoConfig::sendTick);
    m_lateRecordWindow->setSingleShot(true);
    m_lateRecordWindow->setInterval(LateRecordWindowMs);
}

AutoConfig::~AutoConfig() = default;

QStandardItemModel *AutoConfig::results(int list)
{
    if (list < 0 || list >= ListCount)
        return nullptr;
    return &m_results[list];
}

// False again once commit or reset has left Results, though the rows themselves stay until the
// next scan.
bool AutoConfig::hasResults() const
{
    if (m_state != Results)
        return false;
    for (const QStandardItemModel &list : m_results) {
        if (list.rowCount() > 0)
            return true;
    }
    return false;
}

void AutoConfig::startScan(quint8 panel, quint8 loop, quint8 zone, bool merge)
{
    m_panel = panel;
    for (QStandardItemModel &list : m_results)
        list.clear();
    // No list has the number -1, so a device record arriving before the first request cannot
    // match.
    m_requestedList = -1;
    SC_PointAutoConfigStartPkt start(loop, zone, !merge, TeskGlobalConfig::instance()->packetHeaderLayout(), panel);
    send(start);
    m_state = StartSent;
    m_tickTimer->start();
    m_lateRecordWindow->stop();
}

void AutoConfig::commit()
{
    // States compare by number: CommitSent and Closing are the ones that block a second Apply.
    if (m_state >= CommitSent)
        return;
    sendCommand(Command::Apply, true);
    // The keep-alive ends here, and records still on their way are dropped quietly for 250 ms now
    // that the state is no longer Results.
    m_tickTimer->stop();
    m_lateRecordWindow->start();
    m_state = CommitSent;
}

void AutoConfig::reset()
{
    sendCommand(Command::Abort, false);
    endRun(Idle);
}

void AutoConfig::sendTick()
{
    // Not even the start answered by the first tick: the controller is not
    // listening, and ticking on would not change that.
    if (m_state < Scanning) {
        m_tickTimer->stop();
        return;
    }
    sendCommand(Command::KeepAlive, false);
}

void AutoConfig::processAutoconfigurationPacket(SyncPacket &packet)
{
    const QSharedPointer<StatusReply> reply = parsePointManagerReply<StatusReply>(packet);
    if (!reply)
        return;
    // Taken over before any state check, because Finish, Abort and the record requests below are
    // built from it.
    m_lastPacket = reply;
    if (m_state == Idle) {
        qWarning() << "AutoConfig::processAutoconfigurationPacket"
                   << "status reply while no run is going on";
        emit error();
        return;
    }
    // After Finish, any readable reply ends the run, whatever status it carries.
    if (m_state == Closing) {
        endRun(Idle);
        return;
    }
    // Only the low byte of the reference goes into later commands as the transaction id: 0x1234
    // gives 0x34.
    m_transactionId = reply->reference() & 0xFF;
    const quint8 status = reply->status();
    const quint8 result = reply->result();
    // Each branch accepts one operation in one state with fixed values; a mismatch in any of them
    // drops to the warning and fail below. A start acknowledged with status 0, for instance, ends
    // the run.
    if (reply->operation() == StatusReply::Acknowledged && m_state == StartSent) {
        if (status == ScanRunning && result == ScanOk) {
            m_state = Scanning;
            return;
        }
    } else if (reply->operation() == StatusReply::ScanEnded && m_state == Scanning) {
        if (status == Done && result == ScanOk) {
            m_state = Results;
            // The lists were emptied by startScan, so the summary then reports 0, 0 and 0.
            if (reply->nothingFound())
                emitSummary();
            else
                requestRecord(KnownIssues, 0);
            return;
        }
    } else if (reply->operation() == StatusReply::Acknowledged && m_state == CommitSent) {
        // Results 0, 1 and 2 count as applied, and only 2 reports a restart. The signal goes last,
        // so a slot that asks for the state already finds Closing.
        if (status == Done && result <= AppliedRestartNeeded) {
            sendCommand(Command::Finish, true);
            endRun(Closing);
            emit commitResult(result == AppliedRestartNeeded);
            return;
        }
    }
    qWarning() << "AutoConfig::processAutoconfigurationPacket"
               << "unexpected reply in state" << m_state << ": operation" << reply->operation() << "status" << status
               << "result" << result;
    fail();
}

void AutoConfig::processLoopInterrogationResultsRecord(SyncPacket &packet)
{
    if (m_state != Scanning && m_state != Results) {
        if (m_lateRecordWindow->isActive())
            return;
        qWarning() << "AutoConfig::processLoopInterrogationResultsRecord"
                   << "record while no read-back is running";
        emit error();
        return;
    }
    const QSharedPointer<Record> record = parsePointManagerReply<Record>(packet);
    if (!record) {
        // The record asked for will not come again: waiting on would hold
        // the popup for ever.
        qWarning() << "AutoConfig::processLoopInterrogationResultsRecord"
                   << "unreadable record ends the read-back";
        fail();
        return;
    }
    m_lastPacket = record;
    if (record->list() >= ListCount) {
        qWarning() << "AutoConfig::processLoopInterrogationResultsRecord"
                   << "record for list" << record->list() << "which does not exist";
        fail();
        return;
    }
    switch (record->kind()) {
    case Record::DeviceRecord:
        storeRecord(*record);
        return;
    case Record::EmptyList:
        readNextList(record->list());
        return;
    default:
        qWarning() << "AutoConfig::processLoopInterrogationResultsRecord"
                   << "record of kind" << record->kind();
        fail();
    }
}

// The caller has checked that the list number is in range. end is the number of the last record,
// not a count: with end 4, records 0 to 4 give five rows before the next list is asked for. A
// device record other than the requested one aborts the run, so no row is stored twice.
void AutoConfig::storeRecord(const SC_LoopInterrogationRecordPkt &record)
{
    if (record.list() != m_requestedList || record.record() != m_requestedRecord) {
        qWarning() << "AutoConfig::storeRecord"
                   << "record" << record.list() << record.record() << "where" << m_requestedList
                   << m_requestedRecord << "was asked for";
        fail();
        return;
    }
    m_results[record.list()].appendRow(new AutoConfigItem(record.device()));
    if (record.record() < record.end())
        requestRecord(record.list(), quint16(record.record() + 1));
    else
        readNextList(record.list());
}

// Lists are read in the order 0, 1, 2; after list 2 the summary closes the read-back.
void AutoConfig::readNextList(int list)
{
    if (list + 1 < ListCount)
        requestRecord(list + 1, 0);
    else
        emitSummary();
}

void AutoConfig::requestRecord(int list, quint16 record)
{
    // Noted before sending, as storeRecord compares the answer with it.
    m_requestedList = list;
    m_requestedRecord = record;
    if (!m_lastPacket)
        return;
    SC_LoopInterrogationRequestPkt request(*m_lastPacket, quint8(list), record);
    send(request);
}

// Before the first packet has arrived this sends nothing, so a reset at that point only changes
// local state.
void AutoConfig::sendCommand(quint8 command, bool acknowledge)
{
    if (!m_lastPacket)
        return;
    SC_PointAutoConfigCommandPkt request(*m_lastPacket, Command(command), m_transactionId, acknowledge);
    send(request);
}

void AutoConfig::emitSummary()
{
    emit summary(quint16(m_results[KnownIssues].rowCount()), quint16(m_results[Unconfigured].rowCount()),
                 quint16(m_results[Configured].rowCount()));
}

void AutoConfig::endRun(State next)
{
    m_tickTimer->stop();
    m_lateRecordWindow->start();
    m_state = next;
}

// Resets first, so a slot on error finds the object Idle and can start a new scan at once.
void AutoConfig::fail()
{
    reset();
    emit error();
}
