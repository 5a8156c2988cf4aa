#include "session/TouchGuard.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QWidget>

void TouchGuard::topChanged()
{
    if (m_delivering)
        return;
    m_liftedOnTop = false;
    if (!m_window || m_calledOff)
        return;
    m_calledOff = true;
    // Raised without a click: a button drawn down on a page under another
    // would show a press that can no longer end on it.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        if (button->isDown())
            button->setDown(false);
    }
}

const QMouseEvent *TouchGuard::touchEvent(const QObject *receiver, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return receiver->isWidgetType() ? static_cast<const QMouseEvent *>(event) : nullptr;
    default:
        return nullptr;
    }
}

bool TouchGuard::take(QObject *receiver, const QMouseEvent *event)
{
    // A tap a list passes on after the finger lifted: neither a touch of its
    // own nor part of one going on.
    if (event->source() == Qt::MouseEventSynthesizedByApplication)
        return m_liftedOnTop;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A new touch comes from the window system, or after the last one
        // ended; a press posted meanwhile is the same touch's.
        if (event->spontaneous() || !m_window) {
            m_window = static_cast<QWidget *>(receiver)->window();
            m_calledOff = false;
        }
        return !m_calledOff;
    case QEvent::MouseMove:
        return !(m_window && m_calledOff && event->buttons() != Qt::NoButton);
    default: {
        const bool calledOff = m_window && m_calledOff;
        if (event->buttons() == Qt::NoButton) {
            m_liftedOnTop = !calledOff;
            m_window = nullptr;
            m_calledOff = false;
        }
        return !calledOff;
    }
    }
}
