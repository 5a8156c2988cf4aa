#pragma once

#include "screens/popups/AUK_40060.h"

class SC_Timer;

// The reboot countdown shown when a USB stick asks for touch-screen
// calibration: ten seconds, then it stays at 0 until a touch or key aborts
// the calibration. The abort is written to the caller's flag and signalled.
class AUK_40037 final : public AUK_40060
{
    Q_OBJECT

public:
    AUK_40037(bool *abortFlag, QWidget *parent);
    ~AUK_40037() override;

    void showTimeLeft(int seconds) override;

signals:
    void skipCalibration(bool skip);

public slots:
    void TimerTick();
    void userTouchedScreen();

private:
    SC_Timer *m_timer;
    quint16 m_secondsLeft = 10;
    bool *m_abortFlag;
    bool m_aborted = false;
};
