#pragma once

#include "core/SC_Timer.h"

#include <QList>
#include <QPointer>

#include <memory>

// Drives every SC_Timer created while it lives: time stands still until the
// test advances it, and each timer fires exactly when it is due, in order.
// Events posted before and by each firing are delivered after it, as the
// event loop would.
class FakeClock final
{
public:
    FakeClock();
    ~FakeClock();
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    // The clock driving the timers now; null when real timers run.
    static FakeClock *active();

    qint64 now() const { return *m_now; }
    void advance(qint64 milliseconds);
    // For a factory that drives only some timers by this clock; the clock
    // is then used on the thread of those timers alone.
    SC_Timer *create(QObject *parent);

private:
    class Timer;

    QList<QPointer<Timer>> m_timers;
    std::shared_ptr<qint64> m_now = std::make_shared<qint64>(0);
};
