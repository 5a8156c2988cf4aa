/*
 * Counts down once a second on a timer started in the constructor, while input from the signaller
 * can abort it. Each tick lowers the count and hands it to showTimeLeft(), which stops the timer
 * at 0 but leaves the popup open. An abort stops the timer, sets the caller's flag, emits the
 * signal and takes the popup off the page stack.
 */
#include "screens/popups/AUK_40037.h"

#include "core/SC_Timer.h"
#include "frontpanel/InputSignaller.h"
#include "session/PageStack.h"

#include <cstdio>

namespace {

constexpr int TickMilliseconds = 1000;
constexpr int CountdownSeconds = 10;
constexpr int TimeRemainingGeneral = 1;

} // namespace

AUK_40037::AUK_40037(bool *abortFlag, QWidget *parent)
    : AUK_40060(parent)
    , m_timer(SC_Timer::create(this))
    , m_secondsLeft(CountdownSeconds)
    , m_abortFlag(abortFlag)
{
    setObjectName(QStringLiteral("AUK_40037"));
    setGeneralText(TimeRemainingGeneral);
    setTitle(tr("_REBOOT_COUNTDOWN_POPUPTITLE"));
    setWarningText(-1);
    showTimeLeft(m_secondsLeft);
    m_timer->setInterval(TickMilliseconds);
    connect(m_timer, &SC_Timer::timeout, this, &AUK_40037::TimerTick);
    connect(InputSignaller::instance(), &InputSignaller::userInputReceived, this, &AUK_40037::userTouchedScreen);
    m_timer->start();
}

AUK_40037::~AUK_40037()
{
    m_timer->stop();
}

void AUK_40037::showTimeLeft(int seconds)
{
    if (seconds > 0) {
        // Padded to two digits: 9 gives "09".
        setTimeText(QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')));
        return;
    }
    m_timer->stop();
    setTimeText(QStringLiteral("0"));
}

void AUK_40037::TimerTick()
{
    // The count is unsigned: lowering it at 0 would wrap to 65535.
    if (m_secondsLeft > 0)
        --m_secondsLeft;
    showTimeLeft(m_secondsLeft);
}

// A touch and a key may both arrive before the page stack lets the popup
// go: the abort is reported once.
void AUK_40037::userTouchedScreen()
{
    if (m_aborted)
        return;
    m_aborted = true;
    m_timer->stop();
    std::fputs("aborting countdown\n", stdout);
    std::fflush(stdout);
    // Written before the signal, so that a directly connected receiver finds it set; a null
    // pointer is skipped.
    if (m_abortFlag)
        *m_abortFlag = true;
    emit skipCalibration(true);
    disconnect(InputSignaller::instance(), &InputSignaller::userInputReceived, this, &AUK_40037::userTouchedScreen);
    PageStack::instance()->remove(this);
}
