/*
 * Runs one executor and keeps its popup, if there is one, on the page stack meanwhile. The popup
 * goes when the task finishes or the user cancels, whichever comes first.
 */
#include "screens/commissioning/ResponseManager.h"

#include "screens/commissioning/TaskExecutor.h"
#include "session/PageStack.h"

ResponseManager::ResponseManager(TaskExecutor *executor, BasePopup *popup, bool startNow, QObject *parent)
    : QObject(parent)
    , m_executor(executor)
    , m_popup(popup)
    , m_hasPopup(popup != nullptr)
{
    // The manager becomes the executor's owner, so deleting the manager deletes the executor too.
    m_executor->setParent(this);
    connect(m_executor, &TaskExecutor::finished, this, &ResponseManager::onFinishedExecution);
    connect(m_executor, &TaskExecutor::canceled, this, &ResponseManager::onCanceledExecution);
    // An executor that finishes inside execute() does so while this
    // constructor runs: only this class's handling of the end takes part.
    if (startNow)
        ResponseManager::start();
}

ResponseManager::~ResponseManager() = default;

void ResponseManager::start()
{
    if (m_popup) {
        connect(m_popup, &BasePopup::rightButtonClicked, this, &ResponseManager::onUserCanceled);
        // Pushed before execute(), so a task that finishes right away finds its popup in place to
        // be removed.
        PageStack::instance()->push(m_popup);
    }
    m_executor->execute();
}

void ResponseManager::onUserCanceled()
{
    // A task that can't be canceled runs on without its popup, and its end is still handled by
    // onFinishedExecution().
    if (m_executor->isCancelable())
        m_executor->cancel();
    removePopup();
}

void ResponseManager::onFinishedExecution(const QVariant &)
{
    removePopup();
}

// Nothing is left to do here, as onUserCanceled() removes the popup itself.
void ResponseManager::onCanceledExecution(const QVariant &)
{
}

void ResponseManager::removePopup()
{
    if (m_popup)
        PageStack::instance()->remove(m_popup);
}
