#include "session/TouchGuard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

TouchGuard::TouchGuard(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void TouchGuard::topChanged()
{
    if (!m_window || m_cancelled)
        return;
    m_cancelled = true;
    // Raised without a click: a button drawn down on a page under another
    // would show a press that can no longer end on it.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        if (button->isDown())
            button->setDown(false);
    }
}

void TouchGuard::beginTouch(QWidget *widget)
{
    m_window = widget->window();
    m_cancelled = false;
}

bool TouchGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    if (!watched->isWidgetType())
        return false;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press the widget left is passed on to its parents as a copy
        // that is not spontaneous: it is still the same touch. A new touch
        // comes from the window system, or after the last one ended.
        if (event->spontaneous() || !m_window)
            beginTouch(static_cast<QWidget *>(watched));
        return false;
    case QEvent::MouseMove:
        return m_window && m_cancelled && mouse->buttons() != Qt::NoButton;
    default: {
        const bool cancelled = m_window && m_cancelled;
        if (mouse->buttons() == Qt::NoButton) {
            m_window = nullptr;
            m_cancelled = false;
        }
        return cancelled;
    }
    }
}
