#include "app/FireTimer.h"

#include "core/SC_Timer.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/Rbus.h"
#include "link/SyncClient.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/Page.h"

#include <algorithm>

FireTimer::FireTimer()
    : m_timer(SC_Timer::create(this))
{
    m_timer->setInterval(ReshowMs);
    connect(m_timer, &SC_Timer::timeout, this, &FireTimer::fireTimeout);

    SystemState *state = SystemState::instance();
    connect(state, &SystemState::fireStarted, this, &FireTimer::fireStart);
    connect(state, &SystemState::fireReset, this, &FireTimer::fireReset);
    connect(SyncClient::instance(), &SyncClient::disconnected, this, &FireTimer::linkLost);
    connect(Rbus::instance(), &Rbus::disconnectedRbusOrE30, this, &FireTimer::fireReset);
    connect(InputSignaller::instance(), &InputSignaller::userInputReceived, this, &FireTimer::resetFireTimer);
}

bool FireTimer::isRunning() const
{
    return m_timer->isActive();
}

namespace {

bool isFireActive()
{
    const SystemState *state = SystemState::existingInstance();
    return state && state->isFireActive();
}

} // namespace

void FireTimer::fireStart()
{
    if (!isFireActive()) {
        m_timer->stop();
        return;
    }
    if (m_timer->isActive())
        return;
    PageStack::instance()->showMainScreen(false);
    m_timer->start();
}

void FireTimer::fireReset()
{
    m_timer->stop();
    PageStack::instance()->showMainScreen(false);
}

// A fire stands through the link's loss: its display comes to the front, and
// keeps coming back.
void FireTimer::linkLost()
{
    if (!isFireActive()) {
        fireReset();
        return;
    }
    PageStack::instance()->showMainScreen(false);
    m_timer->start();
}

void FireTimer::fireTimeout()
{
    PageStack::instance()->showMainScreen(false);
}

void FireTimer::resetFireTimer()
{
    if (isFireActive() && m_timer->isActive())
        m_timer->start();
}

namespace {

// A page on the screen awaits the controller's reply, or shows its answer.
bool showsWorkInHand(const PageStack &stack)
{
    const QList<Page *> pages = stack.findChildren<Page *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(pages.cbegin(), pages.cend(),
                       [&stack](const Page *page) { return stack.holds(page) && page->hasWorkInHand(); });
}

} // namespace

// The log's word of a fire reset often comes after the reset itself has
// brought the home screen back, and with it a page the fire had taken away
// that awaits the controller's reply or shows its answer: going home once
// more would delete it with its work. A fire display still standing goes,
// as the reset's own return home keeps such a page.
void FireTimer::newFireReset()
{
    PageStack *stack = PageStack::instance();
    if (stack->isMainScreenOnTop(true) || (!stack->holdsFireScreen() && showsWorkInHand(*stack)))
        return;
    stack->showMainScreen(false);
}

void FireTimer::fireNewEvent()
{
    PageStack::instance()->showMainScreen(false);
    m_timer->start();
}

// A list read before the fires changed names fires that ended, or misses a
// new one: the fire display comes over it. The fire screen on top follows
// the fires itself, and is not built again for each of a flood of them.
void FireTimer::firesChanged()
{
    if (isFireActive() && !PageStack::instance()->isFireScreenOnTop())
        fireNewEvent();
}
