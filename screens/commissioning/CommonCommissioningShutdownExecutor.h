#pragma once

#include "screens/commissioning/TaskExecutor.h"

// The loop executors' common part: the loop worked on and the shut-down
// state it must reach, as the commissioning page's loop bits show it.
class CommonCommissioningShutdownExecutor : public TaskExecutor
{
    Q_OBJECT

public:
    CommonCommissioningShutdownExecutor(quint8 panel, int loop, QObject *parent);

    quint8 panel() const { return m_panel; }
    int loop() const { return m_loop; }

protected:
    // The loop's state is known and is the one expected.
    bool loopReachedExpectedState() const;
    void setLoop(int loop) { m_loop = loop; }
    void setExpectShutDown(bool shutDown) { m_expectShutDown = shutDown; }

private:
    const quint8 m_panel;
    int m_loop;
    bool m_expectShutDown = false;
};
