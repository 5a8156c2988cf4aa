/*
 * Starts the request from the base constructor and, when it finishes, lets the base remove the
 * popup before the task list is repainted.
 */
#include "screens/commissioning/CommissioningResponseManager.h"

#include "widgets/AUK_90048.h"

// The base starts the executor before m_taskList is set, so a task that finishes during
// construction brings no repaint.
CommissioningResponseManager::CommissioningResponseManager(TaskExecutor *executor, BasePopup *popup,
                                                           AUK_90048 *taskList, QObject *parent)
    : ResponseManager(executor, popup, true, parent)
    , m_taskList(taskList)
{
    m_taskList->setShortListview(true);
}

void CommissioningResponseManager::onFinishedExecution(const QVariant &value)
{
    ResponseManager::onFinishedExecution(value);
    m_taskList->update();
}
