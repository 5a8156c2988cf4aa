/*
 * Clears the page stack and stops the inactivity timer on entry, and restores the home screen on
 * exit.
 */
#include "app/QuiescentState.h"

#include "core/SC_Timer.h"
#include "session/PageStack.h"
#include "session/SystemState.h"

QuiescentState::QuiescentState(SC_Timer *timer, QState *parent)
    : QTESKState(timer, QStringLiteral("QuiesentState"), parent)
{
}

void QuiescentState::onEntry(QEvent *event)
{
    QTESKState::onEntry(event);
    PageStack::instance()->clear();
    timer()->stop();
}

void QuiescentState::onExit(QEvent *event)
{
    QTESKState::onExit(event);
    // existingInstance() avoids creating the system state during shutdown; without one, no fire
    // counts as active.
    const SystemState *state = SystemState::existingInstance();
    if (!state || !state->isFireActive())
        PageStack::instance()->showMainScreen(false);
}
