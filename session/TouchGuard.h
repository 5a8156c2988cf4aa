#pragma once

#include "core/SC_Singleton.h"

#include <QPointer>
#include <QScopedValueRollback>

class QEvent;
class QMouseEvent;
class QObject;
class QWidget;

// A touch belongs to the page on top when it began. The application hands
// every event it delivers through the guard; a touch (a finger on the screen
// or on a key of the simulator's front) whose page goes under another while
// the finger is down ends there: the buttons it holds come up without a
// click, and its moves and its release reach nothing. What the touch's own
// press or move brings on top (the wait popup its list's selection asks
// for) is its own doing and keeps it: the change came while one of its own
// events was handled. A fire screen, a controller's answer, a page a timer
// closes come in events of their own, between the touch's. A list's tap,
// passed on to the list as a click of the application's own a moment after
// the finger lifted, is still that touch's: it reaches nothing once another
// page has come on top since.
class TouchGuard final : public SC_Singleton<TouchGuard>
{
public:
    // Hands the event on through send, the application's own delivery,
    // unless it belongs to a touch called off: that one reaches nothing and
    // counts as taken.
    template <typename Send> bool deliver(QObject *receiver, QEvent *event, Send send)
    {
        const QMouseEvent *touch = touchEvent(receiver, event);
        if (!touch)
            return send();
        if (!take(receiver, touch))
            return true;
        const QScopedValueRollback<bool> ownDoing(m_delivering, true);
        return send();
    }

    // Another page is on top: the touch going on, if any, ends here unless
    // one of its own events brought the change.
    void topChanged();

private:
    friend class SC_Singleton<TouchGuard>;

    TouchGuard() = default;

    // The event as a touch's press, move or release on a widget; else null.
    static const QMouseEvent *touchEvent(const QObject *receiver, const QEvent *event);
    // Follows the touch through one of its events; false when the event is
    // to reach nothing.
    bool take(QObject *receiver, const QMouseEvent *event);

    // The window the finger is on; null between touches.
    QPointer<QWidget> m_window;
    bool m_calledOff = false;
    bool m_delivering = false;
    // The page the last touch lifted from is still on top.
    bool m_liftedOnTop = true;
};
