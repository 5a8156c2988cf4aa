#pragma once

#include "core/SC_Timer.h"

#include <QTimer>

// A real timer whose intervals run the scale times faster (1: real time),
// for a test's timer factory.
class ScaledTimer final : public SC_Timer
{
public:
    ScaledTimer(QObject *parent, int scale)
        : SC_Timer(parent)
        , m_timer(this)
        , m_scale(scale)
    {
        connect(&m_timer, &QTimer::timeout, this, &SC_Timer::timeout);
    }

    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }

protected:
    void arm(int milliseconds) override { m_timer.start(milliseconds / m_scale); }

private:
    QTimer m_timer;
    int m_scale;
};
