/*
 * Compares a loop's state in the point model with the one the derived executor expects.
 */
#include "screens/commissioning/CommonCommissioningShutdownExecutor.h"

#include "pointmodels/model.h"

CommonCommissioningShutdownExecutor::CommonCommissioningShutdownExecutor(quint8 panel, int loop, QObject *parent)
    : TaskExecutor(parent)
    , m_panel(panel)
    , m_loop(loop)
{
}

bool CommonCommissioningShutdownExecutor::loopReachedExpectedState() const
{
    // A negative value means unknown and must match neither expectation: without the first test,
    // -1 would pass as "not shut down".
    const int shutDown = model::instance()->isLoopShutDown(m_panel, m_loop);
    return shutDown >= 0 && (shutDown == 1) == m_expectShutDown;
}
