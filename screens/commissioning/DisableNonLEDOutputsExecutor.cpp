/*
 * Picks the isolation state each command should lead to, then sends the command to the panel. The
 * present state is derived from the re-enable timer, both to choose the target and to check later
 * page updates. A command with nothing to change finishes at once, yet its request is still sent.
 */
#include "screens/commissioning/DisableNonLEDOutputsExecutor.h"

#include "link/sc_LkPointManagerServices.h"
#include "pointmodels/CommissioningModeFlags.h"

#include <QDebug>

namespace CommissioningTasks {

DisableNonLEDOutputsExecutor::DisableNonLEDOutputsExecutor(quint8 panel, quint8 command, QObject *parent)
    : EnableDisableExecutor(panel, parent)
    , m_command(command)
{
}

void DisableNonLEDOutputsExecutor::execute()
{
    // Read before the request goes out, since the choices below depend on the state the command
    // starts from.
    const bool isolated = currentState();
    switch (m_command) {
    case IsolateAll:
        setTargetState(true);
        break;
    case ExtendTimeout:
        setTargetState(true);
        // Nothing isolated: nothing to extend.
        if (!isolated)
            finish();
        break;
    case DeIsolateAll:
    case DeIsolateNonActive:
        if (isolated)
            setTargetState(false);
        else
            finish();
        break;
    case NoOption:
        break;
    // Other values act as a toggle: with the outputs isolated, command 4 waits until they no
    // longer are.
    default:
        setTargetState(!isolated);
        break;
    }
    // Watching starts before the request is sent, so the update that answers it cannot slip by.
    watchCommissioningPage();
    pointManager()->sendDisableNonLEDOutputsMode(panel(), m_command);
}

// A timer that can't be read is logged and counts as not isolated. A readable 0 gives false, and
// 90 gives true.
bool DisableNonLEDOutputsExecutor::currentState()
{
    uint seconds = 0;
    switch (CommissioningModeFlags::reEnableSeconds(panel(), &seconds)) {
    case CommissioningModeFlags::TimerReading::Empty:
        qWarning() << "[DisableNonLEDOutputsExecutor]"
                   << "value in bucket is empty";
        return false;
    case CommissioningModeFlags::TimerReading::NotANumber:
        qWarning() << "[DisableNonLEDOutputsExecutor]"
                   << "unable to convert bucket val to integer!";
        return false;
    case CommissioningModeFlags::TimerReading::OutOfRange:
        qWarning() << "[DisableNonLEDOutputsExecutor]"
                   << "timer val is out of range";
        return false;
    case CommissioningModeFlags::TimerReading::Valid:
        break;
    }
    return seconds != 0;
}

} // namespace CommissioningTasks
