/*
 * Decides when the panel may fall back to its idle view. Three states share one inactivity timer:
 * idle, timing and held off. Changes in the store, the event log and the bus set four flags, which
 * updateSummary() folds into one summary; its rise and fall are signals that drive the machine
 * just as those of input, log-on, link and system state do. The idle state is entered only from
 * timing, on the timer's timeout, or as the initial state; held off leads back to timing, never
 * straight to idle. isQuiescentAllowed() is the common test for leaving held off.
 */
#include "app/QuiescentStateMachine.h"

#include "app/ConditionalSignalTransition.h"
#include "app/QuiescentOffState.h"
#include "app/QuiescentState.h"
#include "app/QuiescentTimingState.h"
#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "core/SC_Timer.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/USBController.h"
#include "frontpanel/rbusEventLog.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "screens/status/SlicedLogCount.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"

namespace {

// The bucket-0 flags of conditions the operator must see, in reading order.
const char *const alarmFlagKeys[] = {BucketKeys::sndrsoff, BucketKeys::protnoff, BucketKeys::sgnlngoff,
                                     BucketKeys::extngshractv, BucketKeys::keySfDrAlrm};

SystemState *systemState()
{
    return SystemState::instance();
}

// An E30 connection counts as off line for the idle view, just like no connection:
// isQuiescentAllowed() accepts only Ethernet and Rbus.
bool isOffLine()
{
    return systemState()->isDisconnected() || systemState()->isE30Connected();
}

} // namespace

// The states take both m_timer and the address of m_machine as their parent, so these two members
// must be declared ahead of the states in the class.
QuiescentStateMachine::QuiescentStateMachine(QObject *parent)
    : QObject(parent)
    , m_timer(SC_Timer::create(this))
    , m_quiescent(new QuiescentState(m_timer, &m_machine))
    , m_timing(new QuiescentTimingState(m_timer, &m_machine))
    , m_off(new QuiescentOffState(m_timer, &m_machine))
{
    const int guiMode = systemState()->guiMode();
    watchPendingInformation(guiMode);
    m_timer->setInterval(InactivityMs);
    addTransitions(guiMode);
    connect(m_timer, &SC_Timer::timeout, PageStack::instance(), &PageStack::clear);
    connect(InputSignaller::instance(), &InputSignaller::userInputReceived, this, &QuiescentStateMachine::updateClock);
    // The machine starts idle if nothing speaks against it, otherwise held off. start() only
    // schedules the entry: the state is entered once the event loop runs, and until then
    // currentState() is empty.
    m_machine.setInitialState(isQuiescentAllowed() ? static_cast<QState *>(m_quiescent) : m_off);
    m_machine.start();
}

void QuiescentStateMachine::watchPendingInformation(int guiMode)
{
    // With a GUI mode above 1 the bus log is the only source watched: no warnings counter is
    // created, and the information text, alarm flag and warnings take no part in the summary.
    if (guiMode > 1) {
        // A repeater learns of the panel's activity from the front-panel bus.
        connect(rbusEventLog::instance(), &rbusEventLog::rbusLogUpdated, this,
                &QuiescentStateMachine::panelStatusCountsUpdated);
        return;
    }
    // Must exist before the delayed signal below is connected, as its slot starts this counter.
    // The result comes back later through warningsCounted().
    m_warningsCount = new SlicedLogCount(EventLogQueries::outstandingEventsWhere(false, 0, TC::cAllPanels), this);
    connect(m_warningsCount, &SlicedLogCount::counted, this, &QuiescentStateMachine::warningsCounted);
    BucketMaster *store = BucketMaster::instance();
    store->connectBucketUpdated(SC_SyncPageIDS::eInformationTextMessages, this, [this] { informationTextMessagesUpdated(); });
    store->connectBucketUpdated(BucketKeys::engineBucket, this, [this] { teskBucketUpdated(); });
    store->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, this, [this] { panelStatusCountsUpdated(); });
    // Connected by name, so renaming updatedWarnings() or updateWarningsCounter() still compiles
    // but breaks this link at run time. The delay keeps the count from being started straight from
    // the log's signal.
    m_warningsDelay.connectDelayed(EL_EventLogDBbase::instance(), SIGNAL(updatedWarnings()), this,
                                   SLOT(updateWarningsCounter()), DelaySignal::DefaultDelayMs);
    connect(SyncClient::instance(), &SyncClient::walkTestUpdatedReceived, this,
            &QuiescentStateMachine::panelStatusCountsUpdated);
}

void QuiescentStateMachine::addTransitions(int guiMode)
{
    using Condition = ConditionalSignalTransition::Condition;
    const Condition always;
    // Evaluated when the signal arrives, not when the table is built, so each condition sees the
    // state of that moment.
    const Condition ifAllowed = [this] { return isQuiescentAllowed(); };
    // With keyswitch access enabled, a log-on or log-off notice alone does not start the timing;
    // the key signals have rows of their own.
    const Condition ifAllowedNoKeyAccess = [this] {
        return isQuiescentAllowed() && !model::instance()->isKeyswitchAccessEnabled();
    };
    const Condition ifOffLine = isOffLine;

    const QObject *input = InputSignaller::instance();
    const QObject *usb = USBController::instance();
    const QObject *state = systemState();
    const QObject *link = SyncClient::instance();
    const QObject *security = Security::instance();
    QState *const Q = m_quiescent;
    QState *const T = m_timing;
    QState *const O = m_off;
    // Turns signals of different classes and signatures into one type, so that they fit a single
    // column of the table.
    const auto on = [](auto signal) { return QMetaMethod::fromSignal(signal); };

    // One row is one transition. With linkModesOnly set, the row is left out for GUI modes above
    // 1, so such a panel does not react to the key, log-on or SyncClient signals. A row from
    // timing to timing is no empty one: Qt leaves and enters the state again, which runs its exit
    // and entry code.
    struct Row
    {
        QState *from;
        const QObject *sender;
        QMetaMethod signal;
        Condition condition;
        QState *to;
        bool linkModesOnly;
    };
    // Tried in this order within each state.
    const Row rows[] = {
        {Q, input, on(&InputSignaller::userInputReceived), always, T, false},
        {Q, this, on(&QuiescentStateMachine::systemSummaryActivated), always, O, false},
        {Q, usb, on(&USBController::quitQuiescentState), always, T, false},
        {Q, state, on(&SystemState::fireStarted), always, O, false},
        {Q, state, on(&SystemState::faultStarted), always, O, false},
        {Q, state, on(&SystemState::evacuationStarted), always, O, false},
        {Q, link, on(&SyncClient::reconnectedInStartup), always, O, true},
        {Q, security, on(&Security::keyIn), always, O, true},
        {Q, security, on(&Security::keyState), always, T, true},
        {Q, security, on(&Security::loginNotify), ifAllowedNoKeyAccess, T, true},
        {Q, state, on(&SystemState::stateChanged), ifOffLine, O, false},
        {T, m_timer, on(&SC_Timer::timeout), always, Q, false},
        {T, input, on(&InputSignaller::userInputReceived), always, T, false},
        {T, this, on(&QuiescentStateMachine::systemSummaryActivated), always, O, false},
        {T, state, on(&SystemState::fireStarted), always, O, false},
        {T, state, on(&SystemState::faultStarted), always, O, false},
        {T, state, on(&SystemState::evacuationStarted), always, O, false},
        {T, link, on(&SyncClient::reconnectedInStartup), always, O, true},
        {T, security, on(&Security::keyIn), always, O, true},
        {T, security, on(&Security::loginNotify), always, O, true},
        {T, security, on(&Security::tempLogoutBlock), always, O, true},
        {T, state, on(&SystemState::stateChanged), ifOffLine, O, false},
        {O, link, on(&SyncClient::reconnected), ifAllowed, T, true},
        {O, security, on(&Security::keyOut), ifAllowed, T, true},
        {O, security, on(&Security::logoutNotify), ifAllowedNoKeyAccess, T, true},
        {O, security, on(&Security::tempLogoutRestart), ifAllowed, T, true},
        {O, this, on(&QuiescentStateMachine::systemSummaryDeactivated), ifAllowed, T, true},
        {O, state, on(&SystemState::fireReset), ifAllowed, T, false},
        {O, state, on(&SystemState::faultReset), ifAllowed, T, false},
        {O, state, on(&SystemState::evacuationReset), ifAllowed, T, false},
        {O, state, on(&SystemState::stateChanged), ifAllowed, T, false},
    };
    for (const Row &row : rows) {
        // The GUI mode is read once at construction, so a later change of mode does not add or
        // remove transitions.
        if (row.linkModesOnly && guiMode > 1)
            continue;
        auto *transition = new ConditionalSignalTransition(row.sender, row.signal, row.condition, row.from);
        transition->setTargetState(row.to);
    }
}

// The Ethernet rules win if both links are reported up. There the access level must be below
// EN54_LOGGED_IN, with no active fire and no summary pending.
bool QuiescentStateMachine::isQuiescentAllowed() const
{
    const SystemState *state = systemState();
    if (state->isEthernetConnected()) {
        return Security::instance()->accessLevel() < TESKEnumHolder::EN54_LOGGED_IN && !state->isFireActive()
               && !m_summaryActive;
    }
    // Over Rbus the log-on and the summary are not asked; a fire or a fault forbids the idle view.
    if (state->isRbusConnected())
        return !state->isFireActive() && !state->isFaultActive();
    return false;
}

// Gives the object name of the active state, or an empty string while the machine has not yet
// entered one. The cast is needed only because configuration() holds non-const pointers; the state
// is not changed.
QString QuiescentStateMachine::currentState() const
{
    for (const QAbstractState *state :
         {static_cast<QAbstractState *>(m_quiescent), static_cast<QAbstractState *>(m_timing),
          static_cast<QAbstractState *>(m_off)}) {
        if (m_machine.configuration().contains(const_cast<QAbstractState *>(state)))
            return state->objectName();
    }
    return QString();
}

// Replaces the InactivityMs set by the constructor.
void QuiescentStateMachine::setInactivityInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

void QuiescentStateMachine::updateClock()
{
    // Input only prolongs a wait that is already running. The idle and held-off states stop the
    // timer on entry, and starting it here would let it time out, and clear the page stack, in the
    // middle of an alarm or a log-on.
    if (m_timer->isActive())
        m_timer->start();
}

void QuiescentStateMachine::informationTextMessagesUpdated()
{
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    // Only the system-wide text in the current language is looked up; an empty text means that
    // nothing is pending.
    m_informationText = !model::instance()->informationText(TC::cSystemTotals, 0, language).isEmpty();
    updateSummary();
}

void QuiescentStateMachine::teskBucketUpdated()
{
    const BucketMaster *store = BucketMaster::instance();
    // Worked out anew from all the keys at each update, since one flag stands for all of them: if
    // sndrsoff is cleared while protnoff is still set, the loop finds protnoff and the flag stays
    // true.
    m_alarmFlag = false;
    for (const char *key : alarmFlagKeys) {
        if (store->getValue(BucketKeys::engineBucket, QLatin1String(key)) == QLatin1String(BucketKeys::one)) {
            m_alarmFlag = true;
            break;
        }
    }
    updateSummary();
}

// Serves the status count bucket, the walk test and the bus log alike; it asks the model anew, so
// it does not matter which of them called.
void QuiescentStateMachine::panelStatusCountsUpdated()
{
    m_panelActivity = model::instance()->hasPanelActivity(TC::cSystemTotals);
    updateSummary();
}

// The log holds every fire that stands: its warnings are counted a range of
// rows a turn, the summary going by the last count meanwhile, so a live fire
// goes first.
void QuiescentStateMachine::updateWarningsCounter()
{
    // The counter is missing for GUI modes above 1.
    if (m_warningsCount)
        m_warningsCount->start();
}

void QuiescentStateMachine::warningsCounted(unsigned warnings)
{
    // Only zero or not zero matters: a count that goes from 5 to 3 changes nothing in the summary.
    m_warnings = warnings != 0;
    updateSummary();
}

// Signals only the edges. If warnings come first and panel activity follows,
// systemSummaryActivated() is sent once; when the warnings go, the activity still holds the
// summary, and systemSummaryDeactivated() is sent only after both are gone. Each setter of a flag
// must end with this call, or its change goes unnoticed until another one is made.
void QuiescentStateMachine::updateSummary()
{
    const bool pending = m_informationText || m_panelActivity || m_warnings || m_alarmFlag;
    if (pending && !m_summaryActive) {
        m_summaryActive = true;
        emit systemSummaryActivated();
    } else if (!pending && m_summaryActive) {
        // The flag has to change before the signal goes out: the transition it triggers asks
        // isQuiescentAllowed(), which over Ethernet would still see the summary as pending and
        // keep the machine held off.
        m_summaryActive = false;
        emit systemSummaryDeactivated();
    }
}
