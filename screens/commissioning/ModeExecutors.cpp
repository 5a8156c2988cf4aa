/*
 * Switches panel modes through one shared sequence: read the flag, expect its opposite, watch the
 * page, then send. Each concrete class adds only the flag's key and the call that carries the
 * request. Both must belong to the same mode, or the executor waits for a flag its request does
 * not change.
 */
#include "screens/commissioning/ModeExecutors.h"

#include "core/BucketKeys.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "pointmodels/CommissioningModeFlags.h"

#include <QDebug>

namespace CommissioningTasks {

// Only the pointer is kept, so the flag string must outlive the executor; the classes below pass
// BucketKeys constants.
ModeFlagExecutor::ModeFlagExecutor(quint8 panel, const char *flag, QObject *parent)
    : EnableDisableExecutor(panel, parent)
    , m_flag(flag)
{
}

void ModeFlagExecutor::execute()
{
    // Read once, so that target and request rest on the same reading. With the flag on, the target
    // is off and sendMode() gets true.
    const bool state = currentState();
    setTargetState(!state);
    watchCommissioningPage();
    sendMode(state);
}

// Runs at the start and again on page updates while waiting. A missing flag counts as off, so
// execute() would then wait for on and send false.
bool ModeFlagExecutor::currentState()
{
    const std::optional<bool> state = CommissioningModeFlags::modeState(panel(), m_flag);
    if (!state) {
        qWarning() << "[EnableDisableExecutor]" << BucketKeys::commissioningFlagKey(panel(), m_flag)
                   << "value is empty";
        return false;
    }
    return *state;
}

FastLogicExecutor::FastLogicExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::fastLgc, parent)
{
}

// Passes the state on unchanged. It is the one before the switch, so inverting it here would ask
// for the opposite.
void FastLogicExecutor::sendMode(bool state)
{
    pointManager()->sendFastLogicMode(panel(), state);
}

RateOfRiseExecutor::RateOfRiseExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::rateOfRiseProc, parent)
{
}

void RateOfRiseExecutor::sendMode(bool state)
{
    pointManager()->sendRateOfRiseMode(panel(), state);
}

FastFaultModeExecutor::FastFaultModeExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::fastFlt, parent)
{
}

// Unlike the other modes, this request goes through SyncClient itself, not through the point
// manager services.
void FastFaultModeExecutor::sendMode(bool state)
{
    SyncClient::instance()->sendFastFaultModeRequest(panel(), state);
}

DevicePowerUpWarningExecutor::DevicePowerUpWarningExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::detPwrUp, parent)
{
}

void DevicePowerUpWarningExecutor::sendMode(bool state)
{
    pointManager()->sendDevicePowerUpWarningMode(panel(), state);
}

NoisyDeviceExecutor::NoisyDeviceExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::noisyDev, parent)
{
}

void NoisyDeviceExecutor::sendMode(bool state)
{
    pointManager()->sendNoisyDeviceMode(panel(), state);
}

SounderRSMTestModeExecutor::SounderRSMTestModeExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::rsmforced, parent)
{
}

void SounderRSMTestModeExecutor::sendMode(bool state)
{
    pointManager()->sendSounderRSMTestMode(panel(), state);
}

InhibitLoopNoResponsesExecutor::InhibitLoopNoResponsesExecutor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::noRespReprtngInhibitd, parent)
{
}

void InhibitLoopNoResponsesExecutor::sendMode(bool state)
{
    pointManager()->sendInhibitLoopNoResponsesMode(panel(), state);
}

// Handing the key to the base is enough: execute() and currentState() work from it and need no
// override here.
PollAddress255Executor::PollAddress255Executor(quint8 panel, QObject *parent)
    : ModeFlagExecutor(panel, BucketKeys::pollAddr255, parent)
{
}

void PollAddress255Executor::sendMode(bool state)
{
    pointManager()->sendPollAddress255Mode(panel(), state);
}

} // namespace CommissioningTasks
