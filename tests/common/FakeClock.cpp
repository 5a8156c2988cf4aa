/*
 * Replaces the timers SC_Timer's factory hands out with ones that fire only inside advance(). The
 * clock and its timers share one millisecond count: arming a timer adds its delay to that count,
 * and advance() moves the count from one due time to the next.
 */
#include "FakeClock.h"

#include <QCoreApplication>

class FakeClock::Timer final : public SC_Timer
{
public:
    Timer(QObject *parent, std::shared_ptr<const qint64> now)
        : SC_Timer(parent)
        , m_now(std::move(now))
    {
    }

    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }

    void arm(int milliseconds) override
    {
        m_due = *m_now + milliseconds;
        m_active = true;
    }

    qint64 due() const { return m_due; }
    void fire()
    {
        // The state changes before the signal, so a slot that stops or re-arms the timer has the
        // last word. A repeating timer steps from its due time: armed at 0 with interval 100,
        // advance(250) fires it at 100 and 200 and leaves it due at 300.
        if (m_singleShot)
            m_active = false;
        else
            m_due += interval();
        emit timeout();
    }

private:
    // Shared, so that a timer outliving its clock stays safe: it never fires.
    std::shared_ptr<const qint64> m_now;
    qint64 m_due = 0;
    bool m_active = false;
    bool m_singleShot = false;
};

namespace {

FakeClock *s_active = nullptr;

} // namespace

FakeClock *FakeClock::active()
{
    return s_active;
}

FakeClock::FakeClock()
{
    s_active = this;
    SC_Timer::setFactory([this](QObject *parent) { return create(parent); });
}

SC_Timer *FakeClock::create(QObject *parent)
{
    auto *timer = new Timer(parent, m_now);
    m_timers << timer;
    return timer;
}

FakeClock::~FakeClock()
{
    if (s_active == this)
        s_active = nullptr;
    // The factory captured this clock, so it must not outlive it.
    SC_Timer::setFactory({});
}

void FakeClock::advance(qint64 milliseconds)
{
    const qint64 target = *m_now + milliseconds;
    // Calls already queued run at the old time, so timers they start count from there.
    QCoreApplication::sendPostedEvents();
    for (;;) {
        // Searched afresh after each firing, as slots may start, stop or delete timers.
        Timer *next = nullptr;
        for (const QPointer<Timer> &timer : qAsConst(m_timers)) {
            // On equal due times the timer created first wins.
            if (timer && timer->isActive() && timer->due() <= target && (!next || timer->due() < next->due()))
                next = timer;
        }
        if (!next)
            break;
        *m_now = next->due();
        next->fire();
        QCoreApplication::sendPostedEvents();
    }
    *m_now = target;
    m_timers.removeAll(nullptr);
}
