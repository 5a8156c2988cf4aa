/*
 * Keeps the last status byte and the last counter record of each network node and gives them out
 * as flags and column values. Requests leave through SyncClient, on demand or from the refresh
 * timer; setNodeStatus() and setNodeStatistics() store what is reported. One bit per node marks a
 * request still open. A new request to a node whose bit is still set drops its status, so a silent
 * node turns unknown after one missed answer. Counter records stay until newer ones replace them.
 */
#include "link/LkNetworkStats.h"

#include "core/DateTime.h"
#include "core/GlobalConstants.h"
#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"

namespace {

const QVariant Unknown = QStringLiteral("-");

} // namespace

// The bit array has one bit per panel, so node numbers must be below cPanelCount before they index
// it.
LkNetworkStats::LkNetworkStats()
    : m_requested(TC::cPanelCount)
    , m_refreshTimer(SC_Timer::create(this))
{
    m_refreshTimer->setInterval(RefreshIntervalMs);
    connect(m_refreshTimer, &SC_Timer::timeout, this, &LkNetworkStats::refreshAll);
}

void LkNetworkStats::setEthernetConnectedQuery(std::function<bool()> query)
{
    m_ethernetConnected = std::move(query);
    startStopRefreshTimer();
}

void LkNetworkStats::toggleRefresh()
{
    m_refreshEnabled = !m_refreshEnabled;
    startStopRefreshTimer();
}

void LkNetworkStats::startStopRefreshTimer()
{
    // The connection is checked here, not on each timeout. A query that was never set counts as
    // not connected. The first refresh goes out at once instead of after a full interval.
    if (m_refreshEnabled && m_ethernetConnected && m_ethernetConnected()) {
        refreshAll();
        m_refreshTimer->start();
    } else {
        m_refreshTimer->stop();
    }
}

void LkNetworkStats::refreshAll()
{
    requestStats(AllNodes, FullRequest);
}

// Drops the status only while the previous request is open. Request, answer, request keeps it;
// request, silence, request removes it, and nodeFlag() then gives 2. Listeners hear of it only if
// there was a status to remove.
void LkNetworkStats::forgetStatus(quint8 node)
{
    if (m_requested.testBit(node) && m_statusBytes.remove(node) != 0)
        emit nodeUpdated(node);
}

void LkNetworkStats::requestStats(quint8 node, quint8 kind)
{
    // Without a positive network node number nothing is sent and no status is forgotten.
    if (TeskGlobalConfig::instance()->getNetworkNodeNumber() <= 0)
        return;
    SyncClient *client = SyncClient::instance();
    if (node < TC::cPanelCount) {
        // Must come before the bit is set: the other way round, every request would look
        // unanswered and drop a good status.
        forgetStatus(node);
        m_requested.setBit(node);
        client->sendNetworkFaultRequest(node, kind);
    } else if (node == AllNodes) {
        for (quint8 each = 0; each < TC::cPanelCount; ++each)
            forgetStatus(each);
        // Marked only after the loop, for the same reason as with a single node. A number that is
        // neither a panel nor AllNodes falls through and does nothing.
        m_requested.fill(true);
        // The controller answers for the network's other nodes; node 0 is its own.
        client->sendNetworkFaultRequest(AllNodes, kind);
        client->sendNetworkFaultRequest(0, kind);
    }
}

void LkNetworkStats::store(quint8 node, quint8 status)
{
    m_requested.clearBit(node);
    m_statusBytes.insert(node, status);
}

// Refuses numbers outside the panel range and rewrites node 0, in the caller's variable, to the
// configured panel number. With panel number 5, a report for node 0 is stored and signalled under
// 5.
bool LkNetworkStats::storedNode(quint8 &node)
{
    if (node >= TC::cPanelCount)
        return false;
    if (node == 0)
        node = TeskGlobalConfig::instance()->getPanelNumber();
    return true;
}

void LkNetworkStats::setNodeStatus(quint8 node, quint8 status)
{
    if (!storedNode(node))
        return;
    // Only the status changes; counters from an earlier report stay readable.
    store(node, status);
    emit nodeUpdated(node);
}

void LkNetworkStats::setNodeStatistics(quint8 node, quint8 status, quint8 nextActiveNode, quint8 flowControl,
                                       quint64 leftGoodFrames, quint32 leftSerialErrors, quint32 leftFrameErrors,
                                       quint32 leftChecksumErrors, quint64 rightGoodFrames, quint32 rightSerialErrors,
                                       quint32 rightFrameErrors, quint32 rightChecksumErrors, quint64 messagesSent,
                                       quint64 messagesReceived, quint32 timeSinceZeroed, quint32 timeSinceStartup,
                                       quint16 leftAdcAverage, quint16 rightAdcAverage, quint16 groundAdcAverage,
                                       quint16 extendedFaultMap)
{
    if (!storedNode(node))
        return;
    // The fault map comes in 16 bits so that NoExtendedFaultMap can mark its absence; the record
    // keeps a flag for that beside the low byte. The time stamp is the moment of storing.
    const QSharedPointer<LkNodeStatistics> statistics(new LkNodeStatistics{nextActiveNode,
                                                                           flowControl,
                                                                           leftGoodFrames,
                                                                           leftSerialErrors,
                                                                           leftFrameErrors,
                                                                           leftChecksumErrors,
                                                                           rightGoodFrames,
                                                                           rightSerialErrors,
                                                                           rightFrameErrors,
                                                                           rightChecksumErrors,
                                                                           messagesSent,
                                                                           messagesReceived,
                                                                           timeSinceZeroed,
                                                                           timeSinceStartup,
                                                                           leftAdcAverage,
                                                                           rightAdcAverage,
                                                                           groundAdcAverage,
                                                                           true,
                                                                           extendedFaultMap != NoExtendedFaultMap,
                                                                           quint8(extendedFaultMap),
                                                                           DateTime::panelDateTime()});
    // Status and counters are both in place before the signal, so a listener reading back gets one
    // report's values.
    store(node, status);
    m_statistics.insert(node, statistics);
    emit nodeUpdated(node);
}

// Three answers: 2 with no status stored, 1 if at least one bit of the mask is set, else 0. Status
// 0x05 gives 1 for mask 0x04 and 0 for mask 0x02.
int LkNetworkStats::nodeFlag(TC::panel_t node, int mask) const
{
    const auto status = m_statusBytes.constFind(node);
    if (status == m_statusBytes.constEnd())
        return 2;
    return (*status & mask) ? 1 : 0;
}

QVariant LkNetworkStats::statValue(TC::panel_t node, int column) const
{
    const QSharedPointer<const LkNodeStatistics> record = m_statistics.value(node);
    if (!record)
        return Unknown;
    const LkNodeStatistics &s = *record;
    // The extended fault map has its own flag, so it can be shown even when a record has no
    // counters.
    if (!s.hasCounters && column != ExtendedFaultMapColumn)
        return Unknown;
    switch (column) {
    case 0:
        return s.leftGoodFrames;
    case 1:
        return s.leftSerialErrors;
    case 2:
        return s.leftFrameErrors;
    case 3:
        return s.leftChecksumErrors;
    case 4:
        return s.rightGoodFrames;
    case 5:
        return s.rightSerialErrors;
    case 6:
        return s.rightFrameErrors;
    case 7:
        return s.rightChecksumErrors;
    case 8:
        return s.messagesSent;
    case 9:
        return s.messagesReceived;
    case 10:
        return s.timeSinceZeroed;
    case 11:
        return s.timeSinceStartup;
    case 12:
        return uint(s.leftAdcAverage);
    case 13:
        return uint(s.rightAdcAverage);
    case 14:
        return uint(s.groundAdcAverage);
    case 15:
        return uint(s.nextActiveNode);
    case 16:
        return uint(s.flowControl);
    case TimeStampColumn:
        return DateTime::formatDateTime(s.timeStamp, QLatin1String(GlobalConstants::dateTimeFormat));
    case ExtendedFaultMapColumn:
        return s.hasExtendedFaultMap ? QVariant(int(s.extendedFaultMap)) : Unknown;
    // A column number without a case shows the same dash as a missing record.
    default:
        return Unknown;
    }
}
