/*
 * Tracks whether a task runs and how it ended. cancel() and finish() store the new state before
 * they emit, so a directly connected slot that queries the executor already sees the outcome.
 */
#include "screens/commissioning/TaskExecutor.h"

TaskExecutor::TaskExecutor(QObject *parent)
    : QObject(parent)
{
}

void TaskExecutor::execute()
{
    m_running = true;
}

bool TaskExecutor::isRunning() const
{
    return m_running;
}

bool TaskExecutor::isFinished() const
{
    return m_endState == EndState::Finished;
}

bool TaskExecutor::isCancelable() const
{
    return false;
}

bool TaskExecutor::isCanceled() const
{
    return m_endState == EndState::Canceled;
}

void TaskExecutor::cancel()
{
    m_running = false;
    m_endState = EndState::Canceled;
    emit canceled(QVariant());
}

void TaskExecutor::finish()
{
    m_running = false;
    m_endState = EndState::Finished;
    emit finished(QVariant());
}
