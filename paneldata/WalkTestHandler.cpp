/*
 * Tracks the walk test of up to 100 nodes. Each report passes through updateSummary, which
 * compares it with the stored record to keep the count of active nodes, the times and the
 * selection in step, then replaces the record and signals. Sending a walk-test command arms two
 * independent flags: one passes the next answer on as walkTestAnswered, the other blocks stops
 * until the single-shot timer fires. The requested node links a command to the later report that
 * makes that node the selection.
 */
#include "paneldata/WalkTestHandler.h"

#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_PointsWildCard.h"
#include "link/SyncClient.h"

#include <QDebug>

namespace {

// Walk-test command codes the controller knows.
constexpr quint8 StartCode = 1;
constexpr quint8 NoCommand = 6;

} // namespace

WalkTestHandler::WalkTestHandler()
    : m_stopGuard(SC_Timer::create(this))
{
    m_stopGuard->setSingleShot(true);
    m_stopGuard->setInterval(StopGuardMs);
    connect(m_stopGuard, &SC_Timer::timeout, this, &WalkTestHandler::clearBlockStopWalktest);
}

WalkTestHandler::~WalkTestHandler() = default;

bool WalkTestHandler::updateSummary(quint8 node, quint8 zoneSelector, int status, quint8 groupMask,
                                    const WalkTestSummary::Counters &counters, const QBitArray &zones, int extraValue)
{
    // Status 6 and above is refused, so a stored 6 only comes from a default record. Listeners are
    // signalled even for a refused report.
    if (node >= Nodes || status >= WalkTestSummary::NoWalkTest) {
        emit walkTestSummaryChanged();
        return false;
    }

    // This refers into the table, so everything needed from the old record must be read before the
    // assignment at the end overwrites it.
    const WalkTestSummary &stored = m_summaries[node];
    WalkTestSummary updated(zoneSelector, status, groupMask, counters, zones, extraValue);
    const QDateTime now = QDateTime::currentDateTime();
    const bool wasActive = stored.isActive();
    // An unchanged status still brings new counters and zones, so the record is replaced and the
    // change time moves, but the start time and node count stay.
    if (status == stored.getStatus()) {
        m_lastChangeTimes[node] = now;
        updated.keepPrevious(stored, false);
    } else if (status >= 1) {
        m_startTimes[node] = now;
        m_lastChangeTimes[node] = now;
        // Only a node coming from 0 or 6 is counted. A move from 1 to 2 leaves the count alone,
        // which keeps it matched by the single decrement at the stop.
        if (stored.getStatus() == WalkTestSummary::StoppedStatus || stored.getStatus() == WalkTestSummary::NoWalkTest)
            ++m_nodesInWalkTest;
        if (node == m_requestedNode)
            m_selectedNode = node;
        updated.keepPrevious(stored, false);
    } else if (wasActive) {
        // The stop is the one moment when the current values become the previous ones: stored
        // status 3 followed by a report of 0 gives previous status 3.
        updated.keepPrevious(stored, true);
        m_lastChangeTimes[node] = now;
        --m_nodesInWalkTest;
        if (node == m_requestedNode) {
            m_selectedNode = NoNode;
            m_requestedNode = NoRequest;
        }
    } else {
        // A first report of 0 after no walk test was never counted, so nothing is subtracted, but
        // it still ends a pending request for the node.
        updated.keepPrevious(stored, false);
        if (node == m_requestedNode) {
            m_selectedNode = NoNode;
            m_requestedNode = NoRequest;
        }
    }
    m_summaries[node] = updated;
    emit walkTestSummaryChanged();
    return true;
}

// A panel whose pages the controller drops loses its walk test; the other
// panels keep theirs.
void WalkTestHandler::resetNode(quint8 node)
{
    if (node >= Nodes)
        return;
    // Must be tested before the record is cleared, or the count would keep a node that is gone.
    if (m_summaries[node].isActive())
        --m_nodesInWalkTest;
    m_summaries[node] = WalkTestSummary();
    m_startTimes[node] = QDateTime();
    m_lastChangeTimes[node] = QDateTime();
    if (m_selectedNode == node)
        m_selectedNode = NoNode;
    emit walkTestSummaryChanged();
}

void WalkTestHandler::reset()
{
    m_summaries.fill(WalkTestSummary());
    m_startTimes.fill(QDateTime());
    m_lastChangeTimes.fill(QDateTime());
    m_nodesInWalkTest = 0;
    m_selectedNode = NoNode;
    m_requestedNode = NoRequest;
    // A command sent before the link went will never be answered.
    m_answerAwaited = false;
}

// Scope matters for kinds 1 and 4 only: kind 1 with scope 2 gives 5, while kind 3 gives 4 for any
// scope.
quint8 WalkTestHandler::commandCode(int kind, int scope)
{
    switch (kind) {
    case 1:
    case 4:
        switch (scope) {
        case 0:
            return 2;
        case 1:
            return 4;
        case 2:
            return 5;
        default:
            return NoCommand;
        }
    case 2:
        return StartCode;
    case 3:
        return 4;
    default:
        return NoCommand;
    }
}

void WalkTestHandler::requestStopWalkTest(int kind, int scope, const SC_PointsWildCard &address)
{
    SyncClient::instance()->sendStartWalktest(commandCode(kind, scope), address);
    m_answerAwaited = true;
    holdStop(address.panel());
}

void WalkTestHandler::requestStop(quint8 panel)
{
    SyncClient::instance()->sendStopWalktest(0, panel);
    m_answerAwaited = true;
}

void WalkTestHandler::answerReceived(eAckResponse status)
{
    // One flag serves all walk-test commands, so two sent before any answer produce a single
    // walkTestAnswered.
    if (!m_answerAwaited)
        return;
    m_answerAwaited = false;
    emit walkTestAnswered(status);
}

void WalkTestHandler::holdStop(quint8 requestedNode)
{
    m_requestedNode = requestedNode;
    m_stopBlocked = true;
    m_stopGuard->start();
}

void WalkTestHandler::clearBlockStopWalktest()
{
    m_stopBlocked = false;
    // No summary changed, but canStop of every summary depends on the flag just cleared, so views
    // must ask again.
    emit walkTestSummaryChanged();
}

void WalkTestHandler::setSelectedNode(quint8 node)
{
    // Node 0 stands for the configured panel number. Values from 100 to 253 are ignored and leave
    // the selection as it was.
    if (node == 0)
        m_selectedNode = TeskGlobalConfig::instance()->getPanelNumber();
    else if (node == NoNode || node < Nodes)
        m_selectedNode = node;
}

quint8 WalkTestHandler::getCurrentNode() const
{
    // The selection may name a node whose walk test is not active, which is reported as no node.
    // The range test keeps 254 from indexing the table.
    if (m_selectedNode < Nodes && !m_summaries[m_selectedNode].isActive())
        return NoNode;
    return m_selectedNode;
}

const WalkTestSummary &WalkTestHandler::summary(quint8 node) const
{
    // Static, because the method returns a reference that must outlive the call.
    static const WalkTestSummary none;
    if (node >= Nodes) {
        qWarning() << "WalkTestHandler::summary"
                   << " Bad node " << node;
        return none;
    }
    return m_summaries[node];
}

QDateTime WalkTestHandler::startTime(quint8 node) const
{
    return node < Nodes ? m_startTimes[node] : QDateTime();
}

QDateTime WalkTestHandler::lastChangeTime(quint8 node) const
{
    return node < Nodes ? m_lastChangeTimes[node] : QDateTime();
}

quint16 WalkTestHandler::totalZoneCount() const
{
    quint16 total = 0;
    for (const WalkTestSummary &summary : m_summaries) {
        if (summary.isActive())
            total += summary.zoneCount();
    }
    return total;
}

quint16 WalkTestHandler::totalCounter6() const
{
    quint16 total = 0;
    for (const WalkTestSummary &summary : m_summaries) {
        if (summary.isActive())
            total += summary.counter6();
    }
    return total;
}
