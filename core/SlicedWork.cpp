/*
 * Runs the slice callback from a self-posted, low-priority event and posts the next one for as
 * long as the callback returns true.
 */
#include "core/SlicedWork.h"

#include <QCoreApplication>
#include <QEvent>

#include <utility>

namespace {

const QEvent::Type SlicedWorkEvent = QEvent::Type(QEvent::registerEventType());
// Behind the events of normal priority and behind painting (low priority).
constexpr int SlicedWorkPriority = -2;

} // namespace

SlicedWork::SlicedWork(Slice slice, QObject *parent)
    : QObject(parent)
    , m_slice(std::move(slice))
{
}

void SlicedWork::start()
{
    if (!std::exchange(m_posted, true))
        QCoreApplication::postEvent(this, new QEvent(SlicedWorkEvent), SlicedWorkPriority);
}

bool SlicedWork::event(QEvent *event)
{
    if (event->type() != SlicedWorkEvent)
        return QObject::event(event);
    // Cleared before the slice runs, so a start() called from inside it posts again.
    m_posted = false;
    if (m_slice())
        start();
    return true;
}
