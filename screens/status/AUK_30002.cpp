/*
 * Builds the home screen, with its icon buttons, events summary and soft-key bar, and keeps it in
 * step with the link, the log-on, the language and the counters. One constructor serves a given
 * access and user level, the other a reduced screen with fewer buttons and the bar hidden. Counter
 * signals refresh the numbers at once, while recountLog starts the log counts, which return
 * through warningsCounted and outstandingCounted. Link changes enter through updatePanelConnected,
 * which on the full screen can also end the log-on by way of updateRightKey. The state of the two
 * input points and the pending language packet are statics, so they outlive a single screen.
 */
#include "screens/status/AUK_30002.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/PointCoreConfiguration.h"
#include "core/SC_LogBudget.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "frontpanel/rbusEventLog.h"
#include "link/SyncClient.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/OutstandingEventsModel.h"
#include "pointmodels/model.h"
#include "screens/control/AUK_30003.h"
#include "screens/control/AUK_30036.h"
#include "screens/control/AUK_30117.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40002.h"
#include "screens/popups/AUK_40003.h"
#include "screens/popups/AUK_40025.h"
#include "screens/popups/AUK_40042.h"
#include "screens/service/AUK_30052.h"
#include "screens/status/AUK_30015.h"
#include "screens/status/AUK_30073.h"
#include "screens/status/CustomLinks.h"
#include "screens/status/EventsSummaryScreens.h"
#include "screens/status/SlicedLogCount.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "session/Translator.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/PanelIcon.h"

#include <QCoreApplication>

namespace {

// The device type that isInputPointAvailable takes to mean that the point does not exist.
constexpr quint8 NoPoint = 128;

// Ids of the toolkit's text tables.
enum TextId : int {
    AlarmAckKey = 4,
    EvacuateKey = 21,
    LoginKey = 29,
    LogoutKey = 30,
    SoundersOnOffKey = 49,
    MainMenuTitle = 19,
    EventLogButton = 24,
    LogsMenuButton = 37,
    PanelTestButton = 44,
    ServiceSettingsButton = 58,
    SystemStatusButton = 65,
    TasksButton = 66,
};

// The fire-test and user-2 inputs of this panel's front-panel bus channel.
constexpr quint8 InputKind = 5;
constexpr quint8 InputNumber = 1;
constexpr quint8 FireTestPoint = 12;
constexpr quint8 User2Point = 13;

// Shared by every home screen: the next one shows what the last found.
bool s_languagePacketPending = false;
bool s_fireTestAvailable = false;
QString s_fireTestPointName;
bool s_user2Available = false;
QString s_user2PointName;

SystemState *state()
{
    return SystemState::instance();
}

// A flag counts as set when its stored text is exactly "1"; an empty or different value reads as
// not set.
bool isSet(const char *key)
{
    return BucketMaster::instance()->getValue(BucketKeys::engineBucket, QLatin1String(key)) == QLatin1String("1");
}

} // namespace

AUK_30002::AUK_30002(int accessLevel, int userLevel, QWidget *parent)
    : AUK_90001A(parent)
    , m_userLevel(userLevel)
    , m_outstandingModel(new OutstandingEventsModel(TC::cAllPanels, this))
{
    // Has to come before SetInfoCounters and recountLog, since recountLog starts both counts
    // without checking the pointers.
    createLogCounts();
    setRequiredAccessLevel(accessLevel);
    buildForm();
    // Must be known before retranslateTexts, which picks the button's text by it, and
    // displayRequiredLogMenu, which picks its slot. User level 11 gets the logs menu, level 10
    // goes straight to the event log.
    m_useLogsMenu = !isRepeaterMode() && userLevel > 10;
    retranslateTexts();
    m_lozengeBar->setVisible(Security::instance()->accessLevel() >= TESKEnumHolder::EN54_LOGGED_IN
                             || state()->isPanelReadyForAuthentication());
    setCounterLabels();
    m_eventsSummary->panelConnected(state()->isEthernetOrRbusConnected(), state()->isE30Connected());
    connect(state(), &SystemState::stateChanged, this, &AUK_30002::updatePanelConnected);
    SetInfoCounters();
    recountLog();
    m_eventsSummary->updateMessagesVisibility();
    m_eventsSummary->setBoxType(2);
    connectFullScreen();
    populateEventsSummaryMessages();
    if (model::instance()->isDayModeDisabled())
        m_dayNight->hide();
    setUpForAccessLevel(accessLevel);
    displayRequiredLogMenu();
    // Fills m_link1 and m_link2, which layoutButtons reads, so it has to run before the layout.
    addCustomLinks();
    applyLogsButtonRule();
    layoutButtons();
}

// Sets up the reduced screen. It connects no login, authentication or input point signals, and
// updatePanelConnected returns early in repeater mode, so the buttons hidden at the end are not
// brought back by a link change.
AUK_30002::AUK_30002(QWidget *parent)
    : AUK_90001A(parent)
    , m_outstandingModel(new OutstandingEventsModel(TC::cAllPanels, this))
{
    createLogCounts();
    buildForm();
    retranslateTexts();
    m_eventsSummary->setBoxType(2);
    setCounterLabels();
    m_eventsSummary->panelConnected(state()->isEthernetOrRbusConnected(), state()->isE30Connected());
    connect(state(), &SystemState::stateChanged, this, &AUK_30002::updatePanelConnected);
    rbusEventLog *bus = rbusEventLog::instance();
    connect(bus, &rbusEventLog::rbusLogUpdated, this, &AUK_30002::setInformationText);
    // GUI mode 3 takes nothing from the panel counters or the log database here; its text comes
    // from setInformationText and its messages from showDisconnectionFault.
    if (state()->guiMode() != 3) {
        connect(PanelCounters::instance(), &PanelCounters::counterUpdated, this, &AUK_30002::SetInfoCounters);
        SetInfoCounters();
        recountLog();
        connect(bus, &rbusEventLog::rbusSoundersEvent, this, &AUK_30002::soundersUpdated);
    }
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Qt calls slots in the order they were connected, so the packet flag is already set when
    // updateLanguage reads it. Swapping these two lines would make updateLanguage keep the old
    // slot.
    connect(config, &TeskGlobalConfig::updateLanguage, this, &AUK_30002::languagePacketReceived);
    connect(config, &TeskGlobalConfig::updateLanguage, this, &AUK_30002::updateLanguage);
    setInformationText();
    m_eventsSummary->updateMessagesVisibility();
    connect(Translator::instance(), &Translator::languageChanged, this, &AUK_30002::languageChanged);
    updateLanguage();
    assignSoftKeys();
    m_lozengeBar->hide();
    m_logs->show();
    connectPanelTest();
    displayRequiredLogMenu();
    if (state()->guiMode() == 3)
        showDisconnectionFault(!state()->isRbusConnected());
    for (QWidget *hidden : {static_cast<QWidget *>(m_dayNight), static_cast<QWidget *>(m_fireTest),
                            static_cast<QWidget *>(m_user2), static_cast<QWidget *>(m_systemStatus)})
        hidden->hide();
    applyLogsButtonRule();
    layoutButtons();
}

AUK_30002::~AUK_30002() = default;

void AUK_30002::buildForm()
{
    setObjectName(QStringLiteral("AUK_30002"));
    setHomeIcons();
    // Gives the six icon buttons their common size and parent. Their texts come later from
    // retranslateTexts, and for the two input points from showInputPointButton.
    const auto button = [this](const char *name, const char *image) {
        auto *made = new AUK_90002(this);
        made->setObjectName(QLatin1String(name));
        made->resize(110, 110);
        made->setIcon(panelIcon(image));
        return made;
    };
    m_dayNight = button("dayNight_ConfigureButton", "AUK_80057_daynight_lrg_white.png");
    m_logs = button("logsMenuButton", "AUK_80060_eventlog_lrg_white.png");
    m_systemStatus = button("systemStatusButton", "AUK_80075_sysstatus_lrg_white.png");
    m_panelTest = button("panelTest_TasksButton", "AUK_80070_paneltst_lrg_white.png");
    m_fireTest = button("fireTest", "GENERIC_missing_smll.png");
    m_user2 = button("user2", "GENERIC_missing_smll.png");
    m_eventsSummary = new AUK_90004(this);
    m_eventsSummary->setObjectName(QStringLiteral("eventsSummary"));
    m_eventsSummary->setGeometry(429, 43, 210, 338);
    m_eventsSummary->setUseCountersZeroIcon(true);
    m_eventsSummary->setText(QString());
    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    // These keys stay hidden until something claims them: assignSoftKeys, the evacuate key or the
    // language key.
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    connect(m_eventsSummary, &BaseButton::clicked, this, &AUK_30002::on_eventsSummary_clicked);

    // Signals that may change the log counts are sent through m_settleSignal, and recountLog runs
    // on its signalReady, so the database is not queried straight from each signal.
    m_settleSignal.setDelay(SettleMs);
    connect(&m_settleSignal, &DelaySignal::signalReady, this, &AUK_30002::recountLog);
}

void AUK_30002::connectFullScreen()
{
    connect(PanelCounters::instance(), &PanelCounters::counterUpdated, this, &AUK_30002::SetInfoCounters);
    connect(WalkTestHandler::instance(), &WalkTestHandler::walkTestSummaryChanged, this, &AUK_30002::SetInfoCounters);
    PointCoreConfiguration *core = PointCoreConfiguration::instance();
    // These two slots refresh the shared statics but not the buttons, which pick up the new values
    // when showInputPointButton next runs, after a link change or on a new home screen.
    connect(core, &PointCoreConfiguration::pointCoreUpdated, this, &AUK_30002::isFireTestPointAvble);
    connect(core, &PointCoreConfiguration::pointCoreUpdated, this, &AUK_30002::isUser2PointAvble);
    connect(core, &PointCoreConfiguration::pointCoreUpdated, &m_settleSignal, &DelaySignal::signalReceived);
    BucketMaster *store = BucketMaster::instance();
    // The points' names live in their own bucket, so a renamed point has to be looked up again
    // even when the point configuration itself did not change.
    store->connectBucketUpdated(SC_SyncPageIDS::ePanelPointNames, this, [this] {
        isFireTestPointAvble();
        isUser2PointAvble();
    });
    store->connectBucketUpdated(SC_SyncPageIDS::eLogicalZoneConfiguration, this,
                                [this] { m_settleSignal.signalReceived(); });
    // The flags read by isSet are kept in this bucket, so a change to it can switch the summary
    // messages on or off.
    store->connectBucketUpdated(BucketKeys::engineBucket, this, [this] { populateEventsSummaryMessages(); });
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    connect(log, &EL_EventLogDBbase::updatedWarnings, &m_settleSignal, &DelaySignal::signalReceived);
    connect(log, &EL_EventLogDBbase::outstandingEventsUpdated, &m_settleSignal, &DelaySignal::signalReceived);
    PageStack *stack = PageStack::instance();
    connect(stack, &PageStack::alreadyLoggedInAtStartupMode, this, &AUK_30002::showPanelUpdateScreen);
    connect(stack, &PageStack::loginAtStartupMode, this, &AUK_30002::showLogin);
    connect(stack, &PageStack::panelRestarted, this, &AUK_30002::panelRestarting);
    SyncClient *link = SyncClient::instance();
    connect(link, &SyncClient::panelReadyForAuthentication, this, &AUK_30002::setPanelReadyForAuthentication);
    connect(link, &SyncClient::reconnected, this, &AUK_30002::resetLoginHandlers);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // As in the other constructor, the flag setter is connected first so that updateLanguage sees
    // the new packet.
    connect(config, &TeskGlobalConfig::updateLanguage, this, &AUK_30002::languagePacketReceived);
    connect(config, &TeskGlobalConfig::updateLanguage, this, &AUK_30002::updateLanguage);
    connect(config, &TeskGlobalConfig::evacuateWithoutLoginChanged, this, &AUK_30002::evacuateWithoutLoginChanged);
    connect(link, &SyncClient::compatibilityUpdated, this, &AUK_30002::compatibilityUpdate);
    connect(link, &SyncClient::pointStringUpdated, &m_settleSignal, &DelaySignal::signalReceived);
    Translator *translator = Translator::instance();
    connect(translator, &Translator::languageChanged, this, &AUK_30002::languageChanged);
    // The point names are fetched for the current language slot, so a language change makes the
    // stored ones stale.
    connect(translator, &Translator::languageChanged, this, &AUK_30002::isFireTestPointAvble);
    connect(translator, &Translator::languageChanged, this, &AUK_30002::isUser2PointAvble);
    connect(model::instance(), &model::masterSlaveUpdate, this, &AUK_30002::masterSlaveUpdate);
}

// Connects the buttons once for the level the screen was built for. Key-in and the two logged-on
// levels share the soft keys, input points and system status; below them the middle key can swap
// the language and the right key goes through checkLogin. The clicks are connected without a
// uniqueness check, so a second call on the same screen would make one press run its slot twice.
void AUK_30002::setUpForAccessLevel(int accessLevel)
{
    if (accessLevel == TESKEnumHolder::EN54_KEY_IN || accessLevel == TESKEnumHolder::EN54_LOGGED_IN
        || accessLevel == TESKEnumHolder::EN54_ENGINEER) {
        const bool loggedOn = accessLevel != TESKEnumHolder::EN54_KEY_IN;
        assignSoftKeys();
        // May hide the right key and log out at once if there is no Ethernet link or local control
        // is not allowed.
        updateRightKey();
        m_lozengeBar->setRightButtonTextById(loggedOn ? LogoutKey : LoginKey);
        showInputPointButton(m_fireTest, s_fireTestAvailable, s_fireTestPointName);
        showInputPointButton(m_user2, s_user2Available, s_user2PointName);
        connect(m_fireTest, &BaseButton::clicked, this, &AUK_30002::startfireTest);
        connect(m_user2, &BaseButton::clicked, this, &AUK_30002::user2ButtonPressed);
        m_systemStatus->show();
        connect(m_systemStatus, &BaseButton::clicked, this, &AUK_30002::showSysStatus);
        if (!loggedOn) {
            connectPanelTest();
            m_dayNight->setDayNightModeIcon(model::instance()->isDayMode());
            connect(m_dayNight, &BaseButton::clicked, this, &AUK_30002::showDayNightMode);
            connectRightKey(&AUK_30002::showLogin);
            // Key-in stops here, so that the panel test and day/night buttons keep their own faces
            // and slots and are not turned into tasks and service settings.
            return;
        }
        // A logged-on user gets the same two widgets with other jobs: the panel test button opens
        // the tasks, and the day/night button opens the service settings, shown from user level 4
        // up.
        m_dayNight->hide();
        m_panelTest->setTextById(TasksButton);
        m_panelTest->setIcon(panelIcon("AUK_80076_tasks_lrg_white.png"));
        connect(m_panelTest, &BaseButton::clicked, this, &AUK_30002::showTasks);
        setServiceSettingsFace();
        if (m_userLevel >= 4) {
            // Also undoes the constructor's hide for a disabled day mode, which does not matter to
            // the service settings face.
            m_dayNight->show();
            connect(m_dayNight, &BaseButton::clicked, this, &AUK_30002::showServiceSettings);
        }
        connectRightKey(&AUK_30002::logout);
        return;
    }
    // Runs first because it can give the middle key to SwapLanguage. The assignSoftKeys call after
    // it goes by the level held in Security, and returns at once below key-in.
    updateLanguage();
    assignSoftKeys();
    updateRightKey();
    m_lozengeBar->setRightButtonTextById(LoginKey);
    connectPanelTest();
    m_dayNight->hide();
    applyLogsButtonRule();
    m_fireTest->hide();
    m_user2->hide();
    connect(m_systemStatus, &BaseButton::clicked, this, &AUK_30002::showSysStatus);
    connectRightKey(&AUK_30002::checkLogin);
}

void AUK_30002::connectPanelTest()
{
    connect(m_panelTest, &BaseButton::clicked, this, &AUK_30002::showPanelTest);
}

void AUK_30002::connectRightKey(void (AUK_30002::*slot)())
{
    // Connecting the same slot again has no effect, but a different slot would be added beside the
    // first, not replace it. That holds together because a screen is built for one access level.
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, slot, Qt::UniqueConnection);
}

// Starts from hidden, so a point that has gone, or a user level below 2, leaves no old button on
// the screen.
void AUK_30002::showInputPointButton(AUK_90002 *button, bool available, const QString &name)
{
    button->hide();
    if (available && m_userLevel >= 2) {
        button->setText(name);
        button->show();
    }
}

// Hands out two keys among three functions, in the order evacuate, sounders, alarm acknowledge:
// the first enabled one takes the middle key and the next the left. With all three enabled,
// evacuate is in the middle, sounders on the left, and acknowledge gets no key. With sounders and
// acknowledge alone, sounders moves to the middle and acknowledge to the left.
void AUK_30002::assignSoftKeys()
{
    // Goes by the current log-on in Security, not by the level this screen was built for.
    if (Security::instance()->accessLevel() < TESKEnumHolder::EN54_KEY_IN)
        return;
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    AUK_90006 *bar = m_lozengeBar;
    const auto middle = [this, bar](int text, void (AUK_30002::*slot)()) {
        bar->setMiddleButtonTextById(text);
        bar->setMiddleButtonVisible(true);
        // This method runs again on language and master changes. Without the unique connection one
        // press would then start its action several times.
        connect(bar, &AUK_90006::middleButtonClicked, this, slot, Qt::UniqueConnection);
    };
    const auto left = [this, bar](int text, void (AUK_30002::*slot)()) {
        bar->setLeftButtonTextById(text);
        bar->setLeftButtonVisible(true);
        connect(bar, &AUK_90006::leftButtonClicked, this, slot, Qt::UniqueConnection);
    };
    if (config->isEvacuateEnabled()) {
        middle(EvacuateKey, &AUK_30002::ConfirmEvacuation);
        if (config->isSoundersOnOffEnabled())
            left(SoundersOnOffKey, &AUK_30002::StartSoundersOnOff);
        else if (config->isAlarmAckEnabled())
            left(AlarmAckKey, &AUK_30002::StartAlarmAck);
    } else if (config->isSoundersOnOffEnabled()) {
        middle(SoundersOnOffKey, &AUK_30002::StartSoundersOnOff);
        if (config->isAlarmAckEnabled())
            left(AlarmAckKey, &AUK_30002::StartAlarmAck);
    } else if (config->isAlarmAckEnabled()) {
        middle(AlarmAckKey, &AUK_30002::StartAlarmAck);
    }
}

// Takes the middle key for evacuation even when nobody is logged on, and returns whether it did.
// When the setting is off the key is left as it is.
bool AUK_30002::assignEvacuateWithoutLoginKey()
{
    if (!TeskGlobalConfig::instance()->isEvacuateWithoutLogin())
        return false;
    // Null for receiver and method drops every connection of this signal, so a press no longer
    // swaps the language or starts another function.
    disconnect(m_lozengeBar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
    m_lozengeBar->setMiddleButtonTextById(EvacuateKey);
    m_lozengeBar->setMiddleButtonVisible(true);
    m_lozengeBar->setMiddleButtonEnabled(true);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30002::ConfirmEvacuation);
    // Keeps updateLanguage from connecting the key to SwapLanguage again, and showLanguageKey from
    // hiding it when there is no second language.
    m_evacuateKeyTaken = true;
    return true;
}

void AUK_30002::evacuateWithoutLoginChanged()
{
    assignEvacuateWithoutLoginKey();
}

// Does more than set visibility: without an Ethernet link, or when local control is not allowed,
// it hides the key and logs the user out. Each caller, including languageChanged, can therefore
// end a log-on.
void AUK_30002::updateRightKey()
{
    if (state()->isEthernetConnected() && model::instance()->isLocalControlAllowed()) {
        m_lozengeBar->setRightButtonVisible(true);
        return;
    }
    m_lozengeBar->setRightButtonVisible(false);
    loggedOut();
}

// Lowers the rights held on this side first, then passes the logout on through SyncClient.
void AUK_30002::loggedOut()
{
    Security::instance()->permissionsUpdate(Security::NoUser, Security::LoggedOutLevel);
    SyncClient::instance()->logout();
}

// The logs button needs a connection that is not the E30 one and a GUI mode other than 3. Both
// constructors and updatePanelConnected apply this same rule.
void AUK_30002::applyLogsButtonRule()
{
    m_logs->setVisible(state()->isConnected() && !state()->isE30Connected() && state()->guiMode() != 3);
}

void AUK_30002::layoutButtons()
{
    arrangeIconButtons(
        {m_panelTest, m_systemStatus, m_link1, m_dayNight, m_logs, m_link2, m_eventsSummary, m_fireTest, m_user2});
}

// A new home screen comes with every change of log-on, so the buttons are
// built once, for the log-on the screen is made for.
void AUK_30002::addCustomLinks()
{
    m_links = new CustomLinks(this);
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    m_link1 = m_links->createLinkButton(config->getCustomLink1());
    m_link2 = m_links->createLinkButton(config->getCustomLink2());
    for (QWidget *link : {m_link1, m_link2}) {
        if (link) {
            // Changing the parent hides a widget in Qt, so show() has to follow.
            link->setParent(this);
            link->show();
        }
    }
}

// Rows 0 to 3 must keep the order used by SetInfoCounters: faults, warnings, disablements, walk
// tests. Otherwise a number would stand beside the wrong label.
void AUK_30002::setCounterLabels()
{
    m_eventsSummary->setMessage(0, tr("_FAULTS_INFOTEXT"), 1000);
    m_eventsSummary->setMessage(1, tr("_WARNINGS_INFOTEXT"), 1001);
    m_eventsSummary->setMessage(2, tr("_DISABLES_INFOTEXT"), 1001);
    m_eventsSummary->setMessage(3, tr("_WALK_TESTS_INFOTEXT"), 1001);
}

void AUK_30002::setServiceSettingsFace()
{
    m_dayNight->setTextById(ServiceSettingsButton);
    m_dayNight->setIcon(panelIcon("AUK_80072_serviceset_lrg_white.png"));
}

// First gives the buttons their general texts, then overwrites two of them for a logged-on user.
// languageChanged runs it again, so without the second step a language change would turn tasks and
// service settings back into panel test and day/night.
void AUK_30002::retranslateTexts()
{
    m_eventsSummary->setTitle(tr("_EVENTS_SUMMARY_INFOTITLE"));
    setCounterLabels();
    setTitleById(MainMenuTitle);
    m_systemStatus->setTextById(SystemStatusButton);
    m_logs->setTextById(m_useLogsMenu ? LogsMenuButton : EventLogButton);
    m_panelTest->setTextById(PanelTestButton);
    m_dayNight->setDayNightModeIcon(model::instance()->isDayMode());
    const int level = Security::instance()->accessLevel();
    if (!isRepeaterMode() && level >= TESKEnumHolder::EN54_LOGGED_IN) {
        m_panelTest->setTextById(TasksButton);
        setServiceSettingsFace();
    }
}

// Reads faults, disablements and walk tests directly, while the warnings shown are those of the
// last finished count. In GUI mode 3 the three direct counters stay at zero.
void AUK_30002::SetInfoCounters()
{
    m_faults = 0;
    m_disablements = 0;
    m_walkTests = 0;
    if (state()->guiMode() != 3) {
        m_faults = PanelCounters::instance()->faults(TC::cSystemTotals);
        m_disablements = PanelCounters::instance()->disablements(TC::cSystemTotals);
        m_walkTests = WalkTestHandler::instance()->getNodesInWalkTest();
    }
    m_eventsSummary->setCounterNumber(0, m_faults);
    m_eventsSummary->setCounterNumber(1, m_warnings);
    m_eventsSummary->setCounterNumber(2, m_disablements);
    m_eventsSummary->setCounterNumber(3, m_walkTests);
    logCounters();
    // Asks for a fresh log count after the settling delay. The results come back through
    // warningsCounted, which does not call this method, so the two cannot drive each other in a
    // loop.
    m_settleSignal.signalReceived();
}

void AUK_30002::createLogCounts()
{
    m_warningsCount = new SlicedLogCount(EventLogQueries::outstandingEventsWhere(false, 0, TC::cAllPanels), this);
    m_outstandingCount = new SlicedLogCount(EventLogQueries::outstandingEventsWhere(true, 0, TC::cAllPanels), this);
    connect(m_warningsCount, &SlicedLogCount::counted, this, &AUK_30002::warningsCounted);
    connect(m_outstandingCount, &SlicedLogCount::counted, this, &AUK_30002::outstandingCounted);
}

// The screen shows what it counted last at once; the counts come in later
// turns.
void AUK_30002::recountLog()
{
    setInformationText();
    m_warningsCount->start();
    m_outstandingCount->start();
}

void AUK_30002::warningsCounted(unsigned warnings)
{
    // A repeater shows no warnings, whatever the count says.
    m_warnings = isRepeaterMode() ? 0 : int(warnings);
    m_eventsSummary->setCounterNumber(1, m_warnings);
    logCounters();
}

void AUK_30002::outstandingCounted(unsigned outstanding)
{
    m_outstanding = outstanding;
    // With nothing outstanding the model is emptied before setInformationText asks it for the top
    // event, so no old event stays in the text.
    if (outstanding == 0)
        m_outstandingModel->clearOutstandingEvents();
    setInformationText();
}

// What the user sees, for whoever reads the engine's log: the counts come
// as fast as the controller sends them, and the log ends on those shown.
void AUK_30002::logCounters()
{
    const QString shown = QStringLiteral("faults %1 warnings %2 disablements %3 walk tests %4")
                              .arg(m_faults)
                              .arg(m_warnings)
                              .arg(m_disablements)
                              .arg(m_walkTests);
    // Writes only when one of the four numbers differs from the last line written, since
    // SetInfoCounters and warningsCounted both come here even when nothing changed.
    if (shown != m_countersShown) {
        m_countersShown = shown;
        SC_LogBudget::writeLatest(QStringLiteral("AUK_30002: counters"),
                                  QStringLiteral("AUK_30002: counters ") + shown);
    }
}

// Picks one source by link, in order: the outstanding events over Ethernet, then a warning from
// the bus log, then the fixed processor failure text over E30. With no link, or no matching bus
// event, the text stays empty and clears what was shown.
void AUK_30002::setInformationText()
{
    QString text;
    if (state()->isEthernetConnected()) {
        text = m_outstandingModel->topEventText(m_outstanding);
    } else if (state()->isRbusConnected()) {
        if (const RbusEvent *event = rbusEventLog::instance()->findEvent(true, RbusEvent::Warning))
            text = QStringLiteral("%1\n%2\n%3\n%4")
                       .arg(event->texts[4], event->texts[1], event->texts[2], event->texts[5]);
    } else if (state()->isE30Connected()) {
        text = tr("_PRIMARY_CPU_FAILURE_INFOTEXT");
    }
    m_eventsSummary->setText(text);
}

// A null key puts an empty text in the row, which is how a message is taken away. Callers wrap
// their keys in QT_TRANSLATE_NOOP so that the translation tools find them, as tr() here sees just
// a variable.
void AUK_30002::setMessage(int row, const char *key)
{
    m_eventsSummary->insertMessage(key ? tr(key) : QString(), row, true);
}

void AUK_30002::soundersUpdated(TC::SounderState)
{
    // The signal's argument is ignored; the state is read again from the bus log, or from the
    // bucket flags outside repeater mode.
    populateEventsSummaryMessages();
}

void AUK_30002::populateEventsSummaryMessages()
{
    // A repeater takes the sounder state from the bus log and fills row 0 only. It returns before
    // the bucket flags are read.
    if (isRepeaterMode()) {
        switch (rbusEventLog::instance()->sounderState) {
        case TC::SOUNDERS_OFF:
            setMessage(0, QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_OFF_INFOTEXT"));
            break;
        case TC::SOUNDERS_SILENCED:
            setMessage(0, QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_SILENCED_ABBREVIATED_INFOTEXT"));
            break;
        case TC::SOUNDERS_NORMAL:
        case TC::SOUNDERS_NOT_SHOWN:
            setMessage(0, nullptr);
            break;
        }
        m_eventsSummary->updateMessagesVisibility();
        return;
    }
    // Silenced wins when both sounder flags are set, because the row holds one message.
    setMessage(0, isSet("sndrsslncd") ? QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_SILENCED_ABBREVIATED_INFOTEXT")
                  : isSet("sndrsoff") ? QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_OFF_INFOTEXT")
                                      : nullptr);
    // Row 1 has two uses: template 1 shows the network master there, other templates the
    // protection-off message. Changing one branch to another row would need the same change in
    // showNetMasterMessage.
    if (model::instance()->templateId() == 1)
        showNetMasterMessage();
    else
        setMessage(1, isSet("protnoff") ? QT_TRANSLATE_NOOP("AUK_30002", "_PROTECTION_OFF_INFOTEXT") : nullptr);
    setMessage(2, isSet("sgnlngoff") ? QT_TRANSLATE_NOOP("AUK_30002", "_SIGNALLING_OFF_INFOTEXT") : nullptr);
    setMessage(3, isSet("keySfDrOpn") ? QT_TRANSLATE_NOOP("AUK_30002", "_KEYSAFE_DOOR_OPEN_INFOTEXT") : nullptr);
    setMessage(4, isSet("keySfDrAlrm") ? QT_TRANSLATE_NOOP("AUK_30002", "_KEYSAFE_ALARM_INFOTEXT") : nullptr);
    m_eventsSummary->updateMessagesVisibility();
}

// Writes row 1 from the network role. In role 0 the number 255 means there is no current master,
// and this panel's own number is appended instead. Master 7 is shown as "07" and master 123 as
// "123", since two digits is a minimum width. Master 0, or a role other than 0 and 2, gives an
// empty text and so clears the row.
void AUK_30002::showNetMasterMessage()
{
    const model *panels = model::instance();
    const auto twoDigits = [](int number) { return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')); };
    QString text;
    if (panels->networkRole() == 0) {
        const int master = panels->currentNetMaster();
        if (master == 255)
            text = tr("_NO_CURRENT_NET_MASTER_INFOTEXT") + twoDigits(panels->localPanel());
        else if (master >= 1 && master <= 254)
            text = tr("_MASTER_IS_PANEL_INFOTEXT") + twoDigits(master);
    } else if (panels->networkRole() == 2) {
        text = tr("_TEMP_MASTER_INFOTEXT");
    }
    m_eventsSummary->insertMessage(text, 1, true);
}

// Uses rows 0 and 1 for one message in two parts, and empties both when the bus link is back.
void AUK_30002::showDisconnectionFault(bool show)
{
    setMessage(0, show ? QT_TRANSLATE_NOOP("AUK_30002", "_DISCONNECTION_FAULT_INFOTEXT") : nullptr);
    setMessage(1, show ? QT_TRANSLATE_NOOP("AUK_30002", "_DISCONNECTION_FAULT_CONTINUE_INFOTEXT") : nullptr);
    m_eventsSummary->updateMessagesVisibility();
}

void AUK_30002::masterSlaveUpdate()
{
    assignSoftKeys();
    updateRightKey();
    // With another template row 1 belongs to the protection message, which must not be overwritten
    // here.
    if (model::instance()->templateId() == 1)
        showNetMasterMessage();
    updateRightKey();
}

// Applies a link change in steps: texts and messages first, then which buttons are visible, and
// the layout last so that it works from the final visibility.
void AUK_30002::updatePanelConnected()
{
    setInformationText();
    if (state()->guiMode() == 3)
        showDisconnectionFault(!state()->isRbusConnected());
    m_eventsSummary->panelConnected(state()->isEthernetOrRbusConnected(), state()->isE30Connected());
    applyLogsButtonRule();
    // The reduced screen stops here, as the rules below would show buttons its constructor hid.
    if (isRepeaterMode()) {
        layoutButtons();
        return;
    }
    // A lost Ethernet link logs the user out here. The rules below still use the level the screen
    // was built for, not the one in Security.
    updateRightKey();
    m_systemStatus->setVisible(state()->isEthernetConnected());
    // The access level's own button rules, not a blanket hide: a screen built
    // for a logged-on user keeps its buttons across a link change.
    const int level = requiredAccessLevel();
    const bool keyIn = level == TESKEnumHolder::EN54_KEY_IN;
    const bool loggedOn = level >= TESKEnumHolder::EN54_LOGGED_IN;
    // The button has two jobs, so it has two rules. At key-in it is day/night and needs day mode
    // to be enabled; logged on it is service settings, so user level 3 does not see it and level 4
    // does.
    m_dayNight->setVisible((keyIn && !model::instance()->isDayModeDisabled()) || (loggedOn && m_userLevel >= 4));
    if (keyIn || loggedOn) {
        showInputPointButton(m_fireTest, s_fireTestAvailable, s_fireTestPointName);
        showInputPointButton(m_user2, s_user2Available, s_user2PointName);
    }
    layoutButtons();
}

// Looks up one input of this panel and writes its name in the current language. If the point does
// not exist it returns false and leaves the name untouched, so callers must check the result
// before using the name, which must not be null.
bool AUK_30002::isInputPointAvailable(quint8 point, QString *name)
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    const int busAddress = config->getRbusAddress();
    // Addresses outside 1 to 8 fall back to 1: a configured 0 or 9 is looked up as 1, while 5
    // stays 5.
    const quint8 address = busAddress >= 1 && busAddress <= 8 ? quint8(busAddress) : quint8(1);
    const quint8 panel = config->getPanelNumber();
    model *panels = model::instance();
    if (panels->pointDeviceType(panel, InputKind, InputNumber, address, point) == NoPoint)
        return false;
    *name = panels->pointName(panel, InputKind, InputNumber, address, point, config->getCurrentLang());
    return true;
}

void AUK_30002::isFireTestPointAvble()
{
    s_fireTestAvailable = isInputPointAvailable(FireTestPoint, &s_fireTestPointName);
}

void AUK_30002::isUser2PointAvble()
{
    s_user2Available = isInputPointAvailable(User2Point, &s_user2PointName);
}

void AUK_30002::languagePacketReceived()
{
    // Stays set until an updateLanguage call consumes it, even if that happens on a later home
    // screen.
    s_languagePacketPending = true;
}

// Works out which of the two language slots is active, loads both languages and offers the other
// one on the middle key. Without a new packet the current slot is kept, so building a new home
// screen does not undo a user's swap.
void AUK_30002::updateLanguage()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    int slot = config->getCurrentLang();
    if (s_languagePacketPending) {
        // The low two bits of the usage value name the slot and bit 0x80 is tested in
        // showLanguageKey. A value of 0x82 gives slot 2 and no swap key.
        slot = config->getLangUsage() & 3;
        s_languagePacketPending = false;
    }
    const int other = config->getLanguage(slot == 1 ? 2 : 1);
    showLanguageKey(other);
    // No swap is offered without a second language, and a key already given to evacuation is not
    // taken back.
    if (!m_evacuateKeyTaken && other > 0) {
        disconnect(m_lozengeBar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
        connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30002::SwapLanguage, Qt::UniqueConnection);
    }
    // The slot is stored before the translator switches, because languageChanged and the point
    // name lookups read it to choose their texts.
    config->setCurrentLang(slot);
    // Both languages are loaded here; SwapLanguage depends on that, as it just selects one.
    Translator::instance()->loadLanguages(config->getLanguage(slot), other);
    Translator::instance()->setLanguage(config->getLanguage(slot));
    if (isRepeaterMode())
        model::instance()->setLanguage(config->getLanguage(slot));
}

// Labels the middle key with the language a press would switch to, not the one in use. An id of 0
// or less means there is no other language.
void AUK_30002::showLanguageKey(int languageId)
{
    if (languageId > 0 && !(TeskGlobalConfig::instance()->getLangUsage() & 0x80)) {
        m_lozengeBar->setMiddleButtonText(Translator::instance()->languageName(languageId));
        m_lozengeBar->setMiddleButtonVisible(true);
        m_lozengeBar->setMiddleButtonEnabled(true);
    } else if (!m_evacuateKeyTaken) {
        m_lozengeBar->setMiddleButtonVisible(false);
    }
}

void AUK_30002::SwapLanguage()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Slot 1 goes to 2, and any other value goes to 1.
    const int slot = config->getCurrentLang() == 1 ? 2 : 1;
    config->setCurrentLang(slot);
    Translator::instance()->setLanguage(config->getLanguage(slot));
}

// Rewrites the texts in the new language. The soft keys are assigned after showLanguageKey because
// both write the middle key, and from key-in up an enabled function must end up with its own label
// there.
void AUK_30002::languageChanged()
{
    retranslateTexts();
    SetInfoCounters();
    populateEventsSummaryMessages();
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    showLanguageKey(config->getLanguage(config->getCurrentLang() == 1 ? 2 : 1));
    updateTextAlignment();
    if (!isRepeaterMode()) {
        assignSoftKeys();
        updateRightKey();
        m_lozengeBar->setRightButtonTextById(requiredAccessLevel() >= TESKEnumHolder::EN54_LOGGED_IN ? LogoutKey
                                                                                                     : LoginKey);
    }
    setInformationText();
}

void AUK_30002::displayRequiredLogMenu()
{
    // Drops this screen's earlier slots on the button, so a click opens one log screen, not two,
    // if this runs again.
    disconnect(m_logs, &BaseButton::clicked, this, nullptr);
    if (m_useLogsMenu)
        connect(m_logs, &BaseButton::clicked, this, &AUK_30002::showLogsMenu);
    else
        connect(m_logs, &BaseButton::clicked, this, &AUK_30002::showEventsLogMenu);
}

void AUK_30002::showDayNightMode()
{
    model *panels = model::instance();
    // Sends the opposite of the mode now in the model. The icon is then taken from the model
    // again, not from the mode just requested.
    SyncClient::instance()->sendDayNightMode(!panels->isDayMode());
    m_dayNight->setDayNightModeIcon(panels->isDayMode());
}

void AUK_30002::StartSoundersOnOff()
{
    SyncClient::instance()->soundersOnOff();
}

void AUK_30002::StartAlarmAck()
{
    SyncClient::instance()->swissAlarmAcknowledge();
}

void AUK_30002::logout()
{
    loggedOut();
}

void AUK_30002::on_eventsSummary_clicked()
{
    // Without a connection, or with the E30 one, a press on the summary does nothing.
    if (!state()->isConnected() || state()->isE30Connected())
        return;
    PageStack *stack = PageStack::instance();
    switch (state()->guiMode()) {
    case 3:
        // Without the panel link the summary is the bus log's list.
        stack->push(
            new AUK_30073(QCoreApplication::translate("AUK_30002", "_EVENTS_SUMMARY_LOGTITLE"), 0, false, this));
        return;
    case 2:
        // GUI mode 2 opens the summary with fixed levels 1 and 0, whereas the default case passes
        // the levels of the current log-on.
        stack->push(EventsSummaryScreens::create(KeyDispatchEnvironment::GeneralSummary, 1, 0));
        return;
    default:
        const Security *security = Security::instance();
        stack->push(EventsSummaryScreens::create(KeyDispatchEnvironment::GeneralSummary, security->accessLevel(),
                                                 security->userLevel()));
    }
}

// The right key's action below key-in: with keyswitch access enabled it opens AUK_40025, otherwise
// it goes on to showLogin. Without an Ethernet link it does nothing.
void AUK_30002::checkLogin()
{
    if (!state()->isEthernetConnected())
        return;
    if (model::instance()->isKeyswitchAccessEnabled())
        PageStack::instance()->push(new AUK_40025(nullptr));
    else
        showLogin();
}

void AUK_30002::showLogin()
{
    // On the master a log-on has to wait until the panel is ready. The bar and system status are
    // hidden meanwhile, and setPanelReadyForAuthentication shows them again and opens the log-on
    // itself.
    if (model::instance()->isMasterPanel() && !state()->isPanelReadyForAuthentication()) {
        m_lozengeBar->hide();
        m_systemStatus->hide();
        return;
    }
    if (model::instance()->isMasterPanel()) {
        m_lozengeBar->show();
        m_systemStatus->show();
    }
    pushLogOn();
}

void AUK_30002::setPanelReadyForAuthentication()
{
    state()->setPanelReadyForAuthentication(true);
    m_lozengeBar->show();
    m_systemStatus->show();
    // Nobody is asked to log on again if they already are, and only the master opens the log-on
    // unprompted.
    if (Security::instance()->accessLevel() >= TESKEnumHolder::EN54_LOGGED_IN || !model::instance()->isMasterPanel())
        return;
    pushLogOn();
}

void AUK_30002::panelRestarting()
{
    // Cleared so that showLogin on the master holds back until the restarted panel reports ready
    // again.
    state()->setPanelReadyForAuthentication(false);
    m_lozengeBar->hide();
    m_systemStatus->hide();
    loggedOut();
}

void AUK_30002::resetLoginHandlers()
{
    // Undoes the connection made in pushLogOn, so a log-on after a reconnection does not lead to
    // the update screen unless pushLogOn connects it anew.
    disconnect(Security::instance(), &Security::loginNotify, this, &AUK_30002::showPanelUpdateScreen);
}

// On the network master a log-on at start-up leads on to the panel update
// screen; elsewhere the log-on only changes the access level.
void AUK_30002::pushLogOn()
{
    // Connected before the log-on opens, so its notification cannot be missed. It is unique
    // because the log-on can be opened several times, and each extra connection would start the
    // panel update once more.
    if (model::instance()->isMasterPanel())
        connect(Security::instance(), &Security::loginNotify, this, &AUK_30002::showPanelUpdateScreen,
                Qt::UniqueConnection);
    AUK_40001::pushLogOn();
}

void AUK_30002::compatibilityUpdate(bool flag)
{
    if (flag) {
        PageStack::instance()->showMainScreen(false);
        // A red page keeps its colour, so yellow never covers it here.
        if (flavour() != RED)
            setFixedFlavour(1, YELLOW);
    } else {
        setFixedFlavour(0, flavour());
    }
}

void AUK_30002::showPanelTest()
{
    AUK_40003::showStarted();
}

void AUK_30002::showTasks()
{
    PageStack::instance()->push(new AUK_30003(m_userLevel, nullptr));
}

void AUK_30002::showSysStatus()
{
    PageStack::instance()->push(new AUK_30015(requiredAccessLevel(), m_userLevel));
}

void AUK_30002::showServiceSettings()
{
    PageStack::instance()->push(new AUK_30036(m_userLevel, nullptr));
}

void AUK_30002::showLogsMenu()
{
    if (!isRepeaterMode())
        PageStack::instance()->push(new AUK_30117(m_userLevel, nullptr));
}

void AUK_30002::showEventsLogMenu()
{
    PageStack::instance()->push(AUK_30117::eventLogScreen(m_userLevel, this));
}

void AUK_30002::startfireTest()
{
    PageStack::instance()->push(new AUK_40042(s_fireTestPointName, true));
    SyncClient::instance()->setFireTestMode();
}

void AUK_30002::user2ButtonPressed()
{
    PageStack::instance()->push(new AUK_40042(s_user2PointName, true));
    SyncClient::instance()->sendUser2ButtonPressed();
}

void AUK_30002::ConfirmEvacuation()
{
    // Only opens a page and sends nothing itself, unlike the sounder and acknowledge keys, which
    // send their command on the press.
    PageStack::instance()->push(new AUK_40002);
}

void AUK_30002::showPanelUpdateScreen()
{
    AUK_30052::startPanelUpdate();
}

bool AUK_30002::isRepeaterMode()
{
    // Modes 2 and 3 count as repeaters. Mode 3 is also tested on its own where the panel's
    // counters and log are not used.
    return state()->guiMode() > 1;
}
