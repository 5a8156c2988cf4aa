/*
 * Turns what the link reports into calls on the engine's shared objects: icons, banner, LEDs,
 * event log, panel data handlers and page stack. These objects are looked up anew on each call, so
 * the only state kept here is the page that asked for the last print. The fire state goes by way
 * of the event log, which is told of a new controller status or a lost controller first and is
 * then asked whether a fire is standing.
 */
#include "app/EngineLinkEffects.h"

#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "link/LkNetworkStats.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/model.h"
#include "screens/popups/AUK_40056.h"
#include "screens/status/SystemStandbyTimer.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "session/statusIconsController.h"

namespace {

constexpr int LinkDownLed = 20;
constexpr int LedPulse = 2;

SystemState *state()
{
    return SystemState::instance();
}

} // namespace

int EngineLinkEffects::brand() const
{
    // Without a system state the answer is 0, so callers get a number either way.
    const SystemState *existing = SystemState::existingInstance();
    return existing ? existing->brand() : 0;
}

void EngineLinkEffects::setSynchronising(bool synchronising)
{
    statusIconsController::instance()->setStatusIcon(statusIconsController::BusyIcon, synchronising);
}

void EngineLinkEffects::setCompatible(bool compatible)
{
    statusIconsController *icons = statusIconsController::instance();
    if (compatible)
        icons->setStatusIcon(statusIconsController::BusyIcon, false);
    icons->setStatusIconSlowFlash(statusIconsController::IncompatibleIcon, compatible);
}

void EngineLinkEffects::connectionInitiated(quint8 controllerType)
{
    model::instance()->setControllerType(controllerType);
    // LED states, walk test, device polling and IR service data are dropped here, so nothing from
    // an earlier connection is taken for the new controller's.
    state()->ledFlasher().clearOutputStates();
    WalkTestHandler::instance()->reset();
    SingleDevicePollingHandler::instance()->clear();
    IRserviceHandler::instance()->clear();
}

void EngineLinkEffects::clearSystemFaultLed()
{
    DB_TESK_FP_Interface::instance()->clearSystemFaultLED();
}

void EngineLinkEffects::resetTextRequests()
{
    model::instance()->resetTextRequests();
}

void EngineLinkEffects::setPanelName(const QString &name)
{
    DB_TESK_FP_Interface::instance()->setPanel(name);
}

void EngineLinkEffects::showPanelStatus(const PanelStatus &status)
{
    statusIconsController *icons = statusIconsController::instance();
    icons->setFooterIcon(statusIconsController::ExtinguishReleaseIcon, status.extinguishRelease);
    icons->setFooterIcon(statusIconsController::ExtinguishFaultIcon, status.extinguishFault);
    // Network statistics that do not exist count as not refreshing.
    const LkNetworkStats *stats = LkNetworkStats::existingInstance();
    const bool refreshing = stats && stats->isRefreshEnabled();
    // Three independent causes share this icon: with status.commissioning false it is still set
    // while the buzzer is disabled or the statistics refresh.
    icons->setStatusIcon(statusIconsController::CommissioningIcon,
                         status.commissioning || state()->isBuzzerDisabled() || refreshing);
    icons->setStatusIcon(statusIconsController::ServiceIcon, status.service);
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // The log must note the status before it is asked, or the fire state would lag one report
    // behind. The system state takes the log's answer, not status.fire itself.
    log->noteControllerFireStatus(status.fire);
    state()->setFireActive(log->isFireStanding());
}

void EngineLinkEffects::setFaultActive(bool active)
{
    state()->setFaultActive(active);
}

void EngineLinkEffects::showBanner(bool fire, bool fault)
{
    TC::BANNER_STATUS banner = TC::BANNER_NORMAL;
    // Fire outranks the rest. With no fire and no fault, a running walk test still gives
    // BANNER_FAULT.
    if (fire)
        banner = TC::BANNER_FIRE;
    else if (fault || WalkTestHandler::instance()->isWalkTestActive())
        banner = TC::BANNER_FAULT;
    state()->setBannerStatus(banner);
    // Emitted after the banner is set, so directly connected listeners find the new one.
    emit statusIconsController::instance()->UI_Update();
}

void EngineLinkEffects::linkLost()
{
    // This writes the same real output point that setOutputPointState() reaches with point 20.
    state()->ledFlasher().setOutputPointState(flasher::RealOutput, LinkDownLed, LedPulse);
}

// What the controller told on this connection is no longer so; the fires
// the event log holds stand.
void EngineLinkEffects::controllerLost()
{
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    log->connectionEnded();
    state()->setFireActive(log->isFireStanding());
}

void EngineLinkEffects::loggedOff()
{
    state()->enableBuzzer();
}

void EngineLinkEffects::setPulsePatterns(quint8 first, quint8 second)
{
    flasher &leds = state()->ledFlasher();
    leds.rateA().setPulsePattern(first);
    leds.rateB().setPulsePattern(second);
}

void EngineLinkEffects::setOutputPointState(int kind, quint8 point, int ledState)
{
    state()->ledFlasher().setOutputPointState(kind, point, ledState);
}

void EngineLinkEffects::printRequested()
{
    // One asker is remembered: a second request before the first result replaces it, and both
    // results then go to the later page. The pointer turns null if the page is destroyed.
    m_printAsker = PageStack::instance()->askingPage();
}

// A fire screen that came meanwhile stays in front: the result waits for
// the page that asked.
void EngineLinkEffects::showPrintResult(int popupKind)
{
    PageStack::instance()->pushFor(m_printAsker, new AUK_40056(popupKind, nullptr));
}

void EngineLinkEffects::startStandbyCountdown(quint16 count, int standby)
{
    SystemStandbyTimer::instance()->startCountdown(count, standby);
}
