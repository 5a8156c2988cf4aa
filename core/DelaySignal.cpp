/*
 * Delays and merges signals with one single-shot timer: signalReceived() starts it and its timeout
 * emits signalReady(). connectDelayed() wires both ends in one step.
 */
#include "core/DelaySignal.h"

#include "core/SC_Timer.h"

DelaySignal::DelaySignal(QObject *parent)
    : QObject(parent)
    , m_timer(SC_Timer::create(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(DefaultDelayMs);
    connect(m_timer, &SC_Timer::timeout, this, &DelaySignal::signalReady);
}

bool DelaySignal::connectReady(const QObject *receiver, const char *member)
{
    return bool(connect(this, SIGNAL(signalReady()), receiver, member));
}

bool DelaySignal::connectDelayed(const QObject *sender, const char *signal, const QObject *receiver, const char *member,
                                 int delayMs)
{
    const QMetaObject::Connection in = connect(sender, signal, this, SLOT(signalReceived()));
    if (!in)
        return false;
    if (!connectReady(receiver, member)) {
        // Undoes the first connection, so a failed call leaves nothing wired and the delay
        // unchanged.
        disconnect(in);
        return false;
    }
    setDelay(delayMs);
    return true;
}

int DelaySignal::delay() const
{
    return m_timer->interval();
}

void DelaySignal::setDelay(int delayMs)
{
    m_timer->setInterval(delayMs);
}

void DelaySignal::signalReceived()
{
    // A running timer is not restarted. With 3000 ms, signals at 0, 1000 and 2900 give one
    // signalReady() at 3000; a signal at 3100 starts a new wait.
    if (!m_timer->isActive())
        m_timer->start();
}
