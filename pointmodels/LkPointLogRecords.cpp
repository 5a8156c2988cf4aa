/*
 * Fetches the point log as a chain of single requests: restart asks for record 0, and each reply
 * then asks for the next record, starts over or ends the fetch. The chain advances only through
 * addPointLogRecord, which the constructor connects to the reply signal.
 */
#include "pointmodels/LkPointLogRecords.h"

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "pointmodels/model.h"

#include <QDebug>

namespace {

constexpr quint8 RecordFollows = 0x01;

} // namespace

LkPointLogRecords::LkPointLogRecords()
    : m_panel(model::instance()->localPanel())
{
    connect(SyncClient::instance()->getPointManagerServices(), &sc_LkPointManagerServices::pointLogReplyReceived, this,
            &LkPointLogRecords::addPointLogRecord);
}

LkPointLogRecords::~LkPointLogRecords() = default;

void LkPointLogRecords::restart()
{
    // Zero means the total is not known yet; the first reply that passes the checks sets it.
    m_expectedRecords = 0;
    m_records.clear();
    request(0);
}

void LkPointLogRecords::request(quint8 record)
{
    SyncClient::instance()->getPointManagerServices()->sendPointLogRecordRequest(m_panel, record);
}

void LkPointLogRecords::addPointLogRecord(TC::panel_t panel, TC::pointLogRequestedRecordId_t requestedRecord,
                                          TC::pointLogTotalAvailableRecords_t availableRecords,
                                          TC::pointLogRecordFlag_t flag, TC::sPointLogRecordDetails_t &details)
{
    if (panel != m_panel) {
        qDebug() << "LkPointLogRecords::addPointLogRecord"
                 << "reply for panel" << panel << "ignored";
        return;
    }
    if (availableRecords == 0)
        return;
    if (m_expectedRecords == 0) {
        m_expectedRecords = availableRecords;
    } else if (m_expectedRecords != availableRecords) {
        // The record in this reply is dropped too, since the numbering it belongs to may no longer
        // match the records held.
        restart();
        return;
    }
    if (!(flag & RecordFollows)) {
        m_records.clear();
        return;
    }
    m_records.append(details);
    // Record ids start at 0, so with 3 records available the reply for record 2 gives 3 and
    // completes the log.
    const quint8 next = quint8(requestedRecord + 1);
    if (next == availableRecords)
        emit allPointLogRecordsReceived();
    else
        request(next);
}
