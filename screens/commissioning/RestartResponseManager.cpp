/*
 * Links the restart executor to its progress popup and to the screen that lists the loops.
 * Progress signals move the popup on, while a cancel or the end of the work is passed to the base
 * class and then to the screen.
 */
#include "screens/commissioning/RestartResponseManager.h"

#include "screens/commissioning/AUK_30032.h"
#include "screens/commissioning/RestartLoopsExecutor.h"
#include "screens/popups/AUK_40008.h"

RestartResponseManager::RestartResponseManager(RestartLoopsExecutor *executor, AUK_40008 *popup, AUK_30032 *screen,
                                               QObject *parent)
    : ResponseManager(executor, popup, true, parent)
    , m_restart(executor)
    , m_progress(popup)
    , m_screen(screen)
{
    connect(m_restart, &TaskExecutor::progressUpdated, this, &RestartResponseManager::updatePopup);
    connect(m_restart, &RestartLoopsExecutor::userCancelled, this, &RestartResponseManager::updateModels);
}

// Moves on one step per signal and ignores the value carried. The base's guarded pointer turns
// null when the popup is deleted, while m_progress would be left dangling, so the former is tested
// first.
void RestartResponseManager::updatePopup(const QVariant &)
{
    // The popup is the page stack's: it may be gone already.
    if (popup())
        m_progress->tasksCompleted(1);
}

void RestartResponseManager::updateModels()
{
    m_screen->refreshLoopModels();
}

void RestartResponseManager::onUserCanceled()
{
    // Disconnected first, so the loop still under way no longer moves the popup when it completes.
    disconnect(m_restart, &TaskExecutor::progressUpdated, this, &RestartResponseManager::updatePopup);
    m_restart->requestCancel();
    emit m_restart->userCancelled();
    ResponseManager::onUserCanceled();
    m_screen->refreshLoopModels();
}

void RestartResponseManager::onFinishedExecution(const QVariant &value)
{
    ResponseManager::onFinishedExecution(value);
    m_screen->loopOperationFinished();
}
