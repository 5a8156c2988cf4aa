/*
 * Restarts a panel's shut-down loops through a queue that each commissioning update may move on by
 * one. execute() fills the queue, subscribes to the updates and sends the first request;
 * checkFinalLoopStatus() then decides on every update whether to wait, end the task or send the
 * next request. The queue holds only loops not yet asked for, so the loop under way is no longer
 * in it.
 */
#include "screens/commissioning/RestartLoopsExecutor.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "paneldata/PointAddressing.h"
#include "pointmodels/model.h"

#include <algorithm>

RestartLoopsExecutor::RestartLoopsExecutor(quint8 panel, const QSet<int> &loops, QObject *parent)
    : CommonCommissioningShutdownExecutor(panel, 0, parent)
    , m_loopsToRestart(loops)
{
}

void RestartLoopsExecutor::execute()
{
    setExpectShutDown(false);
    model *panels = model::instance();
    if (m_loopsToRestart.isEmpty()) {
        for (const int loop : panels->configuredLoops(panel()).keys())
            m_loopsToRestart.insert(loop);
    }
    const QBitArray bits = panels->loopShutdownBits(panel());
    QList<int> loops = m_loopsToRestart.values();
    std::sort(loops.begin(), loops.end());
    for (const int loop : qAsConst(loops)) {
        if (loop != TC::cAllLoops && model::loopShutdownBit(loop, bits) > 0)
            m_pendingLoops.append(loop);
    }
    m_loopsToRestart.clear();
    m_totalLoops = m_pendingLoops.size();
    if (m_pendingLoops.isEmpty()) {
        finish();
        return;
    }
    // Subscribing before the first request means no update that answers it can be missed.
    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::eCommissioning, this,
                                                   [this] { checkFinalLoopStatus(); });
    requestNextLoop();
}

void RestartLoopsExecutor::requestNextLoop()
{
    // takeFirst() needs an element, so both callers test for an empty queue first.
    setLoop(m_pendingLoops.takeFirst());
    SyncClient::instance()->requestLoopRestart(panel(), loopToChannel(quint8(loop())));
}

void RestartLoopsExecutor::checkFinalLoopStatus()
{
    if (isFinished() || !loopReachedExpectedState())
        return;
    if (m_pendingLoops.isEmpty()) {
        finish();
        return;
    }
    // With three loops, the first completion leaves two queued and reports 3 - 2 = 1; the last one
    // calls finish() without a progress signal.
    emit progressUpdated(m_totalLoops - m_pendingLoops.size());
    if (m_cancelRequested) {
        emit userCancelled();
        return;
    }
    requestNextLoop();
}
