/*
 * Clears the old reply before a poll starts and brings the selectors back once the user ends it.
 */
#include "screens/commissioning/PollingResponseManager.h"

#include "screens/commissioning/AUK_30033.h"
#include "screens/commissioning/PollingExecutor.h"

// The base is told not to start at once: its constructor would run only its own start() and skip
// the clearing done here.
PollingResponseManager::PollingResponseManager(PollingExecutor *executor, AUK_30033 *screen, QObject *parent)
    : ResponseManager(executor, nullptr, false, parent)
    , m_screen(screen)
{
}

void PollingResponseManager::start()
{
    m_screen->setReplyText(QString());
    ResponseManager::start();
}

void PollingResponseManager::onUserCanceled()
{
    // The base cancels the poll first; the selectors return only after that.
    ResponseManager::onUserCanceled();
    m_screen->showSelectors();
}

void PollingResponseManager::setReplyMessageText(const QVariant &text)
{
    m_screen->setReplyText(text.toString());
}
