/*
 * Passes the end or the cancel of a loop shutdown to the base class first and only then updates
 * the screen, so the popup has been dealt with before the screen changes its loop selector,
 * refreshes its models or reacts to the finished operation.
 */
#include "screens/commissioning/ShutdownResponseManager.h"

#include "screens/commissioning/AUK_30032.h"
#include "screens/commissioning/LoopShutdownExecutor.h"

ShutdownResponseManager::ShutdownResponseManager(LoopShutdownExecutor *executor, BasePopup *popup, AUK_30032 *screen,
                                                 QObject *parent)
    : ResponseManager(executor, popup, true, parent)
    , m_screen(screen)
{
}

void ShutdownResponseManager::onUserCanceled()
{
    ResponseManager::onUserCanceled();
    m_screen->toggleDisableEnableLoopSelector();
    m_screen->refreshLoopModels();
}

void ShutdownResponseManager::onFinishedExecution(const QVariant &value)
{
    ResponseManager::onFinishedExecution(value);
    m_screen->loopOperationFinished();
}
