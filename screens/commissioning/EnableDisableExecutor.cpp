/*
 * Remembers the state a mode should reach and finishes the task once a page update shows it.
 */
#include "screens/commissioning/EnableDisableExecutor.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "link/SyncClient.h"

namespace CommissioningTasks {

EnableDisableExecutor::EnableDisableExecutor(quint8 panel, QObject *parent)
    : SimpleExecutor(parent)
    , m_panel(panel)
{
}

void EnableDisableExecutor::commissioningBucketUpdated()
{
    // The order matters: after the end, or without a target, currentState() is not called at all,
    // which also spares the warnings some subclasses log there.
    if (!isFinished() && m_hasTarget && currentState() == m_targetState)
        finish();
}

void EnableDisableExecutor::setTargetState(bool state)
{
    m_targetState = state;
    m_hasTarget = true;
}

// Derived executors call this after setTargetState() and before sending, so the first update
// already has a target to be compared with.
void EnableDisableExecutor::watchCommissioningPage()
{
    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::eCommissioning, this,
                                                   [this] { commissioningBucketUpdated(); });
}

sc_LkPointManagerServices *EnableDisableExecutor::pointManager()
{
    return SyncClient::instance()->getPointManagerServices();
}

} // namespace CommissioningTasks
