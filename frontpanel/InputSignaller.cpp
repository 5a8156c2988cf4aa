/*
 * Decides what each front-panel key does, from the page on top, the GUI mode, the access level and
 * the state of the panel. Summary keys do not act at once: they leave a function in
 * m_pendingSummary that runs from the event loop, and a further summary press before then replaces
 * it. The other working key handlers first run a waiting summary, so that the screens change in
 * the order of the keys. Commands to the controller leave from the confirm functions and the
 * buzzer key; the other keys only change pages or emit signals.
 */
#include "frontpanel/InputSignaller.h"

#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/GlobalShortcuts.h"
#include "frontpanel/KeyDispatchEnvironment.h"
#include "frontpanel/Rbus.h"
#include "link/InvestigateDelayTimer.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"


using namespace GUICONSTS;

namespace {

// Shared by the static functions, so one switch serves the whole process. It is read when a key is
// handled, and for summaries when the queued function runs.
bool s_keysEnabled = true;
// Not owned. The handlers check for null, so keys may arrive before an environment is set or after
// it is taken away.
KeyDispatchEnvironment *s_environment = nullptr;

constexpr int KeySwitchLevel = TESKEnumHolder::EN54_KEY_IN;
constexpr int MonitoredBus = 1;
// Kinds of the front-panel action popup.
constexpr int ConfirmResetKind = 1;
constexpr int ConfirmSilenceKind = 2;
constexpr int NotAvailableKind = 3;

bool isTop(const KeyDispatchEnvironment &engine, const QString &name)
{
    // The last name is the page on top. The empty check has to come first, because constLast must
    // not be called on an empty list.
    const QStringList pages = engine.pageNames();
    return !pages.isEmpty() && pages.constLast() == name;
}

bool contains(const KeyDispatchEnvironment &engine, const QString &name)
{
    return engine.pageNames().contains(name);
}

} // namespace

InputSignaller::InputSignaller()
{
    // Registering the name lets the enum travel through queued connections, which need to copy it
    // as a metatype.
    qRegisterMetaType<GUICONSTS::eKeyTypes>("GUICONSTS::eKeyTypes");
    connect(this, &InputSignaller::keyPressed, GlobalShortcuts::instance(), &GlobalShortcuts::keyPressed);
}

void InputSignaller::setKeysEnabled(bool enabled)
{
    s_keysEnabled = enabled;
}

bool InputSignaller::keysEnabled()
{
    return s_keysEnabled;
}

void InputSignaller::setEnvironment(KeyDispatchEnvironment *environment)
{
    s_environment = environment;
}

KeyDispatchEnvironment *InputSignaller::environment()
{
    return s_environment;
}

// Null stands for both disabled keys and no environment, so a handler needs one check for the two.
KeyDispatchEnvironment *InputSignaller::enabledEngine()
{
    return s_keysEnabled ? s_environment : nullptr;
}

bool InputSignaller::isRepeater(const KeyDispatchEnvironment &engine)
{
    // Modes 0 and 1 are not repeaters; 2 and above are.
    return engine.guiMode() > 1;
}

// Used by the summary keys. The silence and reset keys test the same conditions one by one,
// because with E30 connected they show a popup instead of ignoring the press.
bool InputSignaller::isBlocked(const KeyDispatchEnvironment &engine)
{
    return isRepeater(engine) || model::instance()->isMasterPanel() || engine.isE30Connected();
}

void InputSignaller::homePressed()
{
    showPendingSummary();
    KeyDispatchEnvironment *engine = enabledEngine();
    if (engine && !engine->isTopPageHeldOpen())
        engine->showMainScreen();
    // Emitted even when the page did not change, so the key still counts in a shortcut. It comes
    // after the page change: the service menu opened by the last home press would otherwise be
    // covered by the main screen.
    emit keyPressed(HOME_KEY);
}

void InputSignaller::backPressed()
{
    showPendingSummary();
    KeyDispatchEnvironment *engine = enabledEngine();
    // Back leaves the main screen, AUK_40008 and a page held open as they are, but the press is
    // still announced below.
    if (engine && !engine->isMainScreenOnTop() && !isTop(*engine, QStringLiteral("AUK_40008"))
        && !engine->isTopPageHeldOpen()) {
        // From the walk-test summary back to the walk-test menu it came from.
        if (isTop(*engine, QStringLiteral("AUK_30065")) && contains(*engine, QStringLiteral("AUK_30061")))
            engine->popNonMatching(QStringLiteral("AUK_30061"));
        else
            engine->pop(1);
    }
    emit keyPressed(BACK_KEY);
}

void InputSignaller::helpPressed()
{
    showPendingSummary();
    KeyDispatchEnvironment *engine = enabledEngine();
    if (!engine)
        return;
    // On these pages the key does nothing, so help is not stacked on itself or over the fires.
    for (const char *helpOrFires : {"AUK_30079", "AUK_30092", "AUK_30085"}) {
        if (isTop(*engine, QLatin1String(helpOrFires)))
            return;
    }
    engine->showHelpMenu();
}

void InputSignaller::scandinavianPressed()
{
    showPendingSummary();
    KeyDispatchEnvironment *engine = enabledEngine();
    if (!engine || isRepeater(*engine))
        return;
    // The fires screen is opened only if it is nowhere in the stack; a second press does not add
    // another copy.
    if (engine->isFireActive() && !contains(*engine, QStringLiteral("AUK_30085")))
        engine->showFiresScreen();
    emit userInputReceived();
}

void InputSignaller::queueSummary(std::function<void()> show)
{
    // Replaced before the check below, so of several presses in one pass of the event loop only
    // the last is shown. Pressing general and then panel builds the panel summary alone.
    m_pendingSummary = std::move(show);
    if (m_summaryQueued)
        return;
    m_summaryQueued = true;
    QMetaObject::invokeMethod(this, &InputSignaller::showPendingSummary, Qt::QueuedConnection);
}

// Runs from the event loop, or earlier when another key needs the pages up to date. In the second
// case the queued call still arrives later, and finds nothing to show unless a new summary has
// been left meanwhile.
void InputSignaller::showPendingSummary()
{
    m_summaryQueued = false;
    // The member is emptied before the function is called, so a summary cannot be shown twice if
    // showing it leads back here.
    if (const std::function<void()> show = std::exchange(m_pendingSummary, {}))
        show();
}

void InputSignaller::summaryPressed(const char *screenName, int summary)
{
    // The checks are made when the function runs, not when the key is pressed, because pages may
    // have changed in between. The name is captured as a bare pointer, so callers must pass a
    // string that outlives the queue, such as a literal.
    queueSummary([screenName, summary] {
        KeyDispatchEnvironment *engine = enabledEngine();
        if (!engine || isBlocked(*engine) || engine->isTopPageHeldOpen() || isTop(*engine, QLatin1String(screenName)))
            return;
        // A summary is never stacked over other pages: a confirmation left
        // under it would come back on Back and block the fire reset meanwhile.
        engine->showMainScreen();
        engine->showEventsSummary(KeyDispatchEnvironment::EventsSummary(summary));
    });
}

void InputSignaller::generalPressed()
{
    summaryPressed("AUK_30074", KeyDispatchEnvironment::GeneralSummary);
}

void InputSignaller::panelPressed()
{
    summaryPressed("AUK_30075", KeyDispatchEnvironment::PanelSummary);
}

void InputSignaller::soundersPressed()
{
    summaryPressed("AUK_30076", KeyDispatchEnvironment::SoundersSummary);
}

void InputSignaller::protectionPressed()
{
    // Both summaries share one page name, so a repeated press is ignored with either template.
    summaryPressed("AUK_30078", model::instance()->isTemplate1() ? KeyDispatchEnvironment::ControlsSummary
                                                                 : KeyDispatchEnvironment::ProtectionSummary);
}

void InputSignaller::signallingPressed()
{
    // Toggles between the alarm- and the fault-signalling summary, one in
    // place of the other.
    queueSummary([] {
        KeyDispatchEnvironment *engine = enabledEngine();
        if (!engine || isBlocked(*engine) || engine->isTopPageHeldOpen())
            return;
        // Noted before the pop, which changes the top page. With AUK_30077 on top the fault
        // summary follows; with AUK_30077_F, or any other page, the alarm summary does.
        const bool alarmsOnTop = isTop(*engine, QStringLiteral("AUK_30077"));
        if (alarmsOnTop || isTop(*engine, QStringLiteral("AUK_30077_F")))
            engine->pop(1);
        else
            engine->showMainScreen();
        engine->showEventsSummary(alarmsOnTop ? KeyDispatchEnvironment::FaultSignallingSummary
                                              : KeyDispatchEnvironment::AlarmSignallingSummary);
    });
}

void InputSignaller::showActionPopup(KeyDispatchEnvironment &engine, int monitoredKind)
{
    // A confirmation makes sense only in bus mode 1; in other modes the popup of kind 3 takes its
    // place, whichever key was pressed.
    engine.showActionPopup(engine.rbusMode() == MonitoredBus ? monitoredKind : NotAvailableKind);
}

// A key the operator may not use yet asks who is there rather than doing
// nothing: the silence and reset keys are the ones pressed in a hurry.
void InputSignaller::askForLogOn(KeyDispatchEnvironment &engine)
{
    // A log-on page anywhere in the stack is enough, so repeated presses do not pile up more of
    // them.
    if (!contains(engine, QStringLiteral("AUK_40001")))
        engine.showLogOn();
}

void InputSignaller::silenceSoundersPressed()
{
    showPendingSummary();
    KeyDispatchEnvironment *engine = enabledEngine();
    if (!engine || isRepeater(*engine))
        return;
    // Tested before the model and the access level, so neither matters for the popup shown with
    // E30 connected.
    if (engine->isE30Connected()) {
        showActionPopup(*engine, ConfirmSilenceKind);
        return;
    }
    model *panels = model::instance();
    if (panels->isMasterPanel())
        return;
    // Template 1 lets the sounders key through without the keyswitch level; the fire reset below
    // makes no such exception.
    if (engine->accessLevel() < KeySwitchLevel && !panels->isTemplate1()) {
        askForLogOn(*engine);
        return;
    }
    engine->showConfirmation(panels->areSoundersSilenced() ? KeyDispatchEnvironment::ResoundSounders
                                                           : KeyDispatchEnvironment::SilenceSounders);
}

void InputSignaller::fireResetKeyPressed()
{
    showPendingSummary();
    KeyDispatchEnvironment *engine = enabledEngine();
    if (!engine || isRepeater(*engine))
        return;
    if (engine->isE30Connected()) {
        showActionPopup(*engine, ConfirmResetKind);
        return;
    }
    model *panels = model::instance();
    // AUK_40030 in the stack stops a further press from opening another confirmation.
    if (panels->isMasterPanel() || contains(*engine, QStringLiteral("AUK_40030")))
        return;
    if (engine->accessLevel() < KeySwitchLevel) {
        askForLogOn(*engine);
        return;
    }
    // Sounders still sounding in a fire must be silenced before a reset,
    // unless an investigate delay runs.
    const bool soundersSounding = panels->areSoundersActive() && !panels->areSoundersSilenced();
    // The press is dropped only if all four conditions hold. A non-zero logical address, or a
    // delay context other than 0, lets the reset go on to its confirmation with the sounders still
    // on.
    if (engine->isFireActive() && !TeskGlobalConfig::instance()->getLogicalAddr() && soundersSounding
        && InvestigateDelayTimer::instance()->currentContext() == 0)
        return;
    engine->showConfirmation(KeyDispatchEnvironment::FireReset);
}

void InputSignaller::setSilenceBuzzerPressed()
{
    showPendingSummary();
    // Takes the environment directly and not through enabledEngine, so the buzzer can be silenced
    // while the keys are disabled.
    if (KeyDispatchEnvironment *engine = s_environment) {
        if (!isRepeater(*engine)) {
            SyncClient::instance()->setSilenceBuzzer();
            // No controller will silence it.
            if (engine->isDisconnected() || engine->isE30Connected())
                engine->disableBuzzer();
        } else if (engine->isE30Connected()) {
            engine->disableBuzzer();
        } else {
            // A repeater without E30 does not switch its buzzer off itself here; it passes the
            // press on over the bus.
            Rbus::instance()->silenceBuzzerPress();
        }
    }
    emit keyPressed(SILENCE_BUZZER_KEY);
}

void InputSignaller::screenshotPressed()
{
}

void InputSignaller::cancelPopup()
{
    showPendingSummary();
    // Pops whatever page is on top without checking its name, so it must be called while the popup
    // is there. Disabled keys do not prevent it.
    if (s_environment)
        s_environment->pop(1);
}

void InputSignaller::confirmSounders()
{
    // The popup goes first, so a page opened in answer to the command is not the one popped.
    cancelPopup();
    SyncClient::instance()->setSilenceResoundSounders();
}

void InputSignaller::confirmFireReset()
{
    cancelPopup();
    SyncClient::instance()->fireResetSlot();
    // Sent right after the reset request, without waiting to learn whether the controller carried
    // it out.
    DB_TESK_FP_Interface::instance()->clearSystemFaultLED();
}
