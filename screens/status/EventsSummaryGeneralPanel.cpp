/*
 * Shows the warnings, faults, disablements and walk tests of one panel or of all, each list behind
 * a counter button, and gives the soft keys the actions that suit the list in view. A linked
 * screen fills them from the event log, the point data and the walk test handler; a repeater
 * leaves out the tests and takes the rest from the bus log. Activating a list sets the current
 * viewer before anything is refilled, because the refresh slots check it. On a linked screen
 * warnings, disablements and tests are refilled while in view, whereas faults are read again on
 * each update.
 */
#include "screens/status/EventsSummaryGeneralPanel.h"

#include "core/BucketMaster.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/EventLogTable.h"
#include "frontpanel/rbusEventLog.h"
#include "link/SyncClient.h"
#include "link/sc_LkLogManagerServices.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "pointmodels/WalkTestSummaryModel.h"
#include "pointmodels/WarningsModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
#include "screens/popups/AUK_40049.h"
#include "screens/popups/AUK_40062.h"
#include "screens/popups/AUK_40064.h"
#include "screens/status/EventsSummaryCommon.h"
#include "screens/status/SlicedLogCount.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"
#include "widgets/TextIds.h"

#include <QCoreApplication>
#include <QListView>
#include <QSqlQuery>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Given to the delayed connections for new warnings, new faults and accepted events. The point,
// zone and walk test refreshes are set up through connectReady without it.
constexpr int DelayMs = 3000;
// First argument of sendPoints when a point is enabled. The base class passes the same value when
// it disables points, so the number alone does not tell the two apart.
constexpr int Direction = 3;

// Soft-key texts.
constexpr int StopWalkTestKey = 52;

// Bus log kinds of the three repeater lists.
constexpr int BusWarnings = 1;
constexpr int BusDisablements = 3;
constexpr int BusFaults = 4;

// Panel options that send a list to the panel's printer, with the user
// level each needs.
constexpr int PrintTestsOption = 3;
// Lowest user level that gets the stop key: level 7 does not see it, level 8 does, provided the
// access level and the state of the walk test allow it as well.
constexpr int StopWalkTestLevel = 8;

// The node last handled by any summary of the process.
quint8 s_lastTestNode = 253;

using R = EventLogQueryModel;

} // namespace

// Builds the viewers, then the keys, then the connections, and last the models and the first
// activation. The activated signals are connected before activate() is called, so that the opening
// list gets its keys and rows through the same slot as a later click. What is connected after that
// depends on whether the screen is linked or a repeater.
EventsSummaryGeneralPanel::EventsSummaryGeneralPanel(int accessLevel, int userLevel, int headerId,
                                                     const QString &counterTitle, quint8 panel, QWidget *parent)
    : EventsSummaryCommon(false, accessLevel, userLevel, AllFunctions, parent, true)
    , m_warningsViewer(tr("_WARNINGS_COUNTBTN"), &m_buttonGroup, this)
    , m_faultsViewer(QCoreApplication::translate("AUK_90033", "_FAULTS_COUNTBTN"), &m_buttonGroup, this)
    , m_disablementsViewer(QCoreApplication::translate("AUK_90033", "_DISABLE_COUNTBTN"), &m_buttonGroup, this)
    , m_testsViewer(tr("_WALK_TEST_COUNTBTN"), &m_buttonGroup, this)
    , m_warningsDelegate(TeskGlobalConfig::instance()->isRestricted(TeskGlobalConfig::RestrictedInformation),
                         SystemState::instance()->isRbusConnected())
    , m_faultsDelegate(TeskGlobalConfig::instance()->isRestricted(TeskGlobalConfig::RestrictedInformation),
                       SystemState::instance()->isRbusConnected())
    , m_panel(panel)
    , m_warningsModel(new WarningsModel(panel, nullptr))
    , m_faultsModel(nullptr, {})
    , m_disablementsModel(new DisablementsAndStatusModel(nullptr))
    , m_testPointsModel(new WalkTestPointsModel(WalkTestPointsModel::UnfinishedOrFailedPoints, nullptr))
    , m_testSortProxy(this)
    , m_testSummaryModel(new WalkTestSummaryModel(nullptr))
    , m_userLevelCopy(userLevel)
{
    setObjectName(QStringLiteral("EventsSummaryGeneralPanel"));
    m_disablementsModel->setFunctionFilterOn(false);
    // Every warning, until the filter says otherwise.
    scanWarningsOf(0);

    setTitleById(headerId);
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80209_event_summary_smll_blue.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80208_event_summary_smll_yellow.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80207_event_summary_smll_red.png")));
    setCounterTitle(counterTitle);

    // Read once and used for the whole constructor: it decides on the tests viewer, the data
    // sources and the models. The other methods ask isRepeater() again when they run.
    const bool linked = !isRepeater();
    addViewer(&m_warningsViewer);
    addViewer(&m_faultsViewer);
    addViewer(&m_disablementsViewer);
    if (linked)
        addViewer(&m_testsViewer);

    AUK_90006 *bar = lozengeBar();
    // Below this access level the right key is not offered. The warnings, faults and disablements
    // lists then hide the whole bar, while the tests list shows it for its middle key alone.
    if (m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN) {
        bar->show();
        bar->setRightButtonVisible(true);
        bar->setRightButtonTextById(SaveKey);
    }
    bar->setLeftButtonVisible(false);
    // Drops whatever was connected to the left key, the base class's handlers included. The
    // activation slots connect the action of their own list afterwards.
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    m_buttonLayout->activate();

    using Self = EventsSummaryGeneralPanel;
    connect(&m_warningsViewer, &StatusViewer::activated, this, &Self::fireWarningsActivated);
    connect(&m_faultsViewer, &StatusViewer::activated, this, &Self::faultsActivated);
    connect(&m_disablementsViewer, &StatusViewer::activated, this, &Self::disablementsActivated);
    if (linked)
        connect(&m_testsViewer, &StatusViewer::activated, this, &Self::testsActivated);
    connect(&m_warningsViewer, &FireWarningsViewer::filterChanged, this, &Self::warningFilterChanged);
    connect(&m_faultsViewer, &FaultsViewer::filterChanged, this, &Self::updateFaults);
    connect(&m_testsViewer, &TestSummaryViewer::filterChanged, this, &Self::testsFilterChanged);
    connect(&m_disablementsViewer, &DisablementsViewer::filterChanged, this, &Self::setDisablementsFilter);
    // Scrolling the faults has two effects on a linked screen: this slot may read another window
    // of rows, and a connection further down works out the left key for the new middle card.
    connect(&m_faultsViewer, &FaultsViewer::listScrolled, this, &Self::updateFaultPointCard);
    connect(&m_faultsViewer, &FaultsViewer::refreshModel, this, &Self::updateFaultsWithOffset);

    if (linked) {
        EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
        m_warningsDelay.connectDelayed(log, SIGNAL(updatedWarnings()), this, SLOT(updateFireWarnings()), DelayMs);
        m_warningsDelay.connectReady(this, SLOT(getPanelStatusWarningCount()));
        m_faultsDelay.connectDelayed(log, SIGNAL(updatedFaults()), this, SLOT(updateFaults()), DelayMs);
        // Without log manager services there is no signal for accepted events, and the lists then
        // change through the other log signals.
        if (sc_LkLogManagerServices *services = SyncClient::instance()->getLogManagerServices())
            m_acceptedDelay.connectDelayed(services, SIGNAL(logEventAccepted()), this, SLOT(updateAllEventLogModels()),
                                           DelayMs);
        PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
        m_disabledPointsDelay.connectReady(this, SLOT(updateDisablementsPoints()));
        // Both pages feed one DelaySignal, so an update of either leads to the same refill of the
        // disabled points.
        for (int page : {14, 15})
            maps->connectMapUpdated(page, &m_disabledPointsDelay, [this] { m_disabledPointsDelay.signalReceived(); });
        m_disabledZonesDelay.connectReady(this, SLOT(updateDisablementsZones()));
        BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::ePanelZoneMapFirst, &m_disabledZonesDelay,
                                                       [this] { m_disabledZonesDelay.signalReceived(); });
        m_testPointsDelay.connectReady(this, SLOT(updateTestPoints()));
        for (int page : {23, 24, 25})
            maps->connectMapUpdated(page, &m_testPointsDelay, [this] { m_testPointsDelay.signalReceived(); });
        // A change in the walk tests is handled twice: once for the list, which is skipped while
        // another one is in view, and once for the counters, which are always on show.
        connect(WalkTestHandler::instance(), &WalkTestHandler::walkTestSummaryChanged, this, &Self::updateTestSummary);
        connect(WalkTestHandler::instance(), &WalkTestHandler::walkTestSummaryChanged, this,
                &Self::getPanelStatusCounts);
        connect(PanelCounters::instance(), &PanelCounters::counterUpdated, this, &Self::getPanelStatusCounts);

        // The models are attached before the first activation, because activating the warnings
        // already looks at the current list and its middle card to set the left key.
        m_warningsViewer.setModel(m_warningsModel.data(), &m_warningsDelegate, true);
        m_faultsViewer.setModel(&m_faultsModel, &m_faultsDelegate, true);
        m_disablementsViewer.setModel(m_disablementsModel.data(), &m_disabledPointsDelegate, true);
        m_testsViewer.setModel(m_testPointsModel.data(), &m_testPointsDelegate, true);
        m_warningsViewer.activate();
        // Activation starts the search for the rows to list. The number on the button comes from a
        // scan of its own, which has to be started here.
        getPanelStatusWarningCount();
        getPanelStatusCounts();

        if (AUK_90022 *view = cardViewOf(&m_disablementsViewer))
            connect(view, &AUK_90022::itemChangedSettlePeriodExpired, m_disablementsModel.data(),
                    &DisablementsAndStatusModel::uiItemChangedUpdate);
        connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
                &Self::updateDisablementsPoints);
        // The left key depends on the card in the middle, for instance on whether its loop is shut
        // down, so it is worked out again whenever one of these lists scrolls. The tests list is
        // left out because its left key follows the walk test.
        for (EventsSummaryViewer *viewer : {static_cast<EventsSummaryViewer *>(&m_warningsViewer),
                                            static_cast<EventsSummaryViewer *>(&m_faultsViewer),
                                            static_cast<EventsSummaryViewer *>(&m_disablementsViewer)})
            connect(viewer, &EventsSummaryViewer::listScrolled, this, &Self::setLeftButtonVisibility);
    } else {
        // A repeater shows rows copied from the bus log. The disablements use the faults delegate
        // here, as there is no separate points or zones model behind them.
        m_warningsViewer.setModel(&m_busWarnings, &m_warningsDelegate, true);
        m_faultsViewer.setModel(&m_busFaults, &m_faultsDelegate, true);
        m_disablementsViewer.setModel(&m_busDisablements, &m_faultsDelegate, true);
        // Filled before the first activation, so that the opening list and the counters already
        // have their rows.
        fillRbusModel();
        m_warningsViewer.activate();
        connect(rbusEventLog::instance(), &rbusEventLog::rbusLogUpdated, this, &Self::fillRbusModel);
        connect(PanelCounters::instance(), &PanelCounters::counterUpdated, this, &Self::getPanelStatusCounts);
    }
}

EventsSummaryGeneralPanel::~EventsSummaryGeneralPanel() = default;

// Tells the two ways of working apart: GUI modes 0 and 1 are linked to the panel's data, 2 and
// above take their lists from the bus log.
bool EventsSummaryGeneralPanel::isRepeater() const
{
    return SystemState::instance()->guiMode() > 1;
}

// Writes the counters for faults, disablements and walk tests. A page for all panels reads the
// entry of the system totals, a page for one panel its own entry; the walk test number counts
// nodes and is the same for both. Warnings are left out, since their number comes from
// getPanelStatusWarningCount.
void EventsSummaryGeneralPanel::getPanelStatusCounts()
{
    const quint8 key = m_panel == TC::cAllPanels ? TC::cSystemTotals : m_panel;
    const PanelCounters *counters = PanelCounters::instance();
    m_faultsViewer.button()->setButtonValue(QString::number(counters->faults(key)));
    m_disablementsViewer.button()->setButtonValue(QString::number(counters->disablements(key)));
    m_testsViewer.button()->setButtonValue(QString::number(WalkTestHandler::instance()->getNodesInWalkTest()));
    checkAndUpdateFlavor();
}

// On a repeater the rows are already in memory and are counted at once. Otherwise a sliced scan is
// started and the button keeps its old number until showWarningCount is called with the result.
void EventsSummaryGeneralPanel::getPanelStatusWarningCount()
{
    if (isRepeater())
        showWarningCount(unsigned(m_busWarnings.rowCount()));
    else
        m_warningsCount->start();
}

void EventsSummaryGeneralPanel::showWarningCount(unsigned warnings)
{
    m_warningsViewer.button()->setButtonValue(QString::number(warnings));
}

// The log holds every fire that stands: its warnings are counted and found
// a range of rows a turn after the turn that asked, the button and the list
// showing what they showed last meanwhile, so a live fire goes first.
void EventsSummaryGeneralPanel::scanWarningsOf(int selector)
{
    bool counting = false;
    bool listing = false;
    // Each scan is tied to one filter, so a new filter needs new objects. Whether an old one was
    // still running is noted before it goes, and its signal is cut at once, so that a late result
    // for the old filter cannot reach the button or the list.
    for (SlicedLogCount *old : {m_warningsCount, m_warningRows}) {
        if (!old)
            continue;
        counting = counting || (old == m_warningsCount && old->isCounting());
        listing = listing || (old == m_warningRows && old->isCounting());
        old->disconnect(this);
        old->deleteLater();
    }
    // Kept as a member because listWarningRows applies the same condition again when it reads the
    // rows; both scans and that read must agree on it.
    m_warningsWhere = EventLogQueries::outstandingEventsWhere(false, selector, m_panel);
    m_warningsCount = new SlicedLogCount(m_warningsWhere, this);
    // The second scan keeps the row ids it finds, which listWarningRows needs; the first one is
    // used for the number on the button.
    m_warningRows = new SlicedLogCount(m_warningsWhere, this, SlicedLogCount::Keeps::RowIds);
    connect(m_warningsCount, &SlicedLogCount::counted, this, &EventsSummaryGeneralPanel::showWarningCount);
    connect(m_warningRows, &SlicedLogCount::counted, this, &EventsSummaryGeneralPanel::listWarningRows);
    // A count the old filter left unfinished is still owed.
    if (counting)
        m_warningsCount->start();
    if (listing)
        m_warningRows->start();
}

// The rows found are read by their ids, the filter applied again: a warning
// accepted or restored since it was found is not listed.
void EventsSummaryGeneralPanel::listWarningRows()
{
    // With ids 12, 9 and 4 the query ends in rowid IN (12,9,4), and ORDER BY puts the highest
    // sequence number first, whatever order the ids were found in.
    QStringList ids;
    ids.reserve(m_warningRows->rowIds().size());
    for (const qint64 id : m_warningRows->rowIds())
        ids << QString::number(id);
    // No ids, no read: the engine would weigh the filter on every row.
    QSqlQuery rows;
    if (!ids.isEmpty()
        && rows.exec(QStringLiteral("SELECT * FROM %1 %2 AND rowid IN (%3) ORDER BY seqNo DESC")
                         .arg(QLatin1String(EventLogTable::name), m_warningsWhere, ids.join(QLatin1Char(',')))))
        m_warningsModel->setQueryFetchingAll(rows);
    else
        m_warningsModel->clear();
    // The rows arrive some time after the list was opened, so the view has to be told of the new
    // size and, if the warnings are still in view, the left key worked out again: an empty list
    // has none.
    if (AUK_90022 *view = cardViewOf(&m_warningsViewer))
        view->modelSizeChanged();
    if (currentViewer() == &m_warningsViewer)
        setLeftButtonVisibility();
}

// Decides whether the header shows active conditions for the list in view. Faults and disablements
// are judged by the system totals, even on a page for one panel: with no fault on that panel and
// two elsewhere, the faults list still counts as active. Warnings never do. With no current viewer
// the last state stays.
void EventsSummaryGeneralPanel::checkAndUpdateFlavor()
{
    const StatusViewer *viewer = currentViewer();
    const PanelCounters *counters = PanelCounters::instance();
    if (viewer == &m_warningsViewer)
        setActiveConditions(false);
    else if (viewer == &m_faultsViewer)
        setActiveConditions(counters->faults(TC::cSystemTotals) != 0);
    else if (viewer == &m_disablementsViewer)
        setActiveConditions(counters->disablements(TC::cSystemTotals) != 0);
    else if (viewer == &m_testsViewer)
        setActiveConditions(WalkTestHandler::instance()->isWalkTestActive());
    updatePageStatus();
}

// Removes the left key's handler of the list being left. Without this the handlers would pile up,
// and one press could act on two lists.
void EventsSummaryGeneralPanel::beginListSwitch()
{
    AUK_90006 *bar = lozengeBar();
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    if (m_accessLevel < TESKEnumHolder::EN54_LOGGED_IN)
        bar->hide();
}

// Starts the search for the rows and returns; the list changes when listWarningRows is called. A
// repeater has nothing to search, as fillRbusModel supplies its rows.
void EventsSummaryGeneralPanel::rerunWarnings()
{
    if (!isRepeater())
        m_warningRows->start();
}

// Must be called before setCurrentViewer, because it finds the list being left through
// currentViewer(). It also cuts the tests list's itemChanged connection, so that opening that list
// again does not connect it twice.
void EventsSummaryGeneralPanel::stopPreviousRefreshTimer()
{
    if (AUK_90022 *view = cardViewOf(currentViewer()))
        view->stopInformationRefreshTimer();
    if (AUK_90022 *tests = cardViewOf(&m_testsViewer))
        disconnect(tests, &AUK_90022::itemChanged, this, &EventsSummaryGeneralPanel::testViewerChanged);
}

// Runs for a switch and for a second click on the same button. The keys are set up both times, but
// the rows are searched for again just on a switch.
void EventsSummaryGeneralPanel::fireWarningsActivated()
{
    beginListSwitch();
    AUK_90006 *bar = lozengeBar();
    if (currentViewer() != &m_warningsViewer) {
        setCurrentViewer(&m_warningsViewer);
        rerunWarnings();
        setActiveConditions(false);
        updatePageStatus();
    }
    bar->setMiddleButtonVisible(false);
    disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
    bar->setRightButtonTextById(SaveKey);
    connect(bar, &AUK_90006::leftButtonClicked, this, &EventsSummaryGeneralPanel::disableFireWarnings);
    if (AUK_90022 *tests = cardViewOf(&m_testsViewer))
        disconnect(tests, &AUK_90022::itemChanged, this, &EventsSummaryGeneralPanel::testViewerChanged);
    setLeftButtonVisibility();
}

// Sets up the keys and the refresh timer for the faults. The middle key is left to updateFaults,
// since it depends on the level chosen in the list's filter.
void EventsSummaryGeneralPanel::faultsActivated()
{
    beginListSwitch();
    AUK_90006 *bar = lozengeBar();
    if (AUK_90022 *view = cardViewOf(&m_faultsViewer))
        view->startInformationRefreshTimer();
    if (currentViewer() != &m_faultsViewer) {
        // The viewer is changed first because updateFaults compares it to decide whether it may
        // touch the middle key.
        setCurrentViewer(&m_faultsViewer);
        updateFaults();
    }
    // The same test as in print(): the option must be set and the user level be 4 or more,
    // otherwise the key reads as save. Both places have to change together, or the key's text no
    // longer tells what it does.
    const bool printer = model::instance()->isPanelOptionSet(EventsSummaryCommon::PrintFaultsOption) && m_userLevel >= EventsSummaryCommon::PrintFaultsLevel;
    bar->setRightButtonTextById(printer ? PrintKey : SaveKey);
    connect(bar, &AUK_90006::leftButtonClicked, this, &EventsSummaryGeneralPanel::disableFaults);
    if (AUK_90022 *tests = cardViewOf(&m_testsViewer))
        disconnect(tests, &AUK_90022::itemChanged, this, &EventsSummaryGeneralPanel::testViewerChanged);
    checkAndUpdateFlavor();
    setLeftButtonVisibility();
}

void EventsSummaryGeneralPanel::disablementsActivated()
{
    beginListSwitch();
    AUK_90006 *bar = lozengeBar();
    if (currentViewer() != &m_disablementsViewer) {
        // Order matters here: the old timer is found through the current viewer, and the refills
        // below do nothing until the current viewer is this one.
        stopPreviousRefreshTimer();
        setCurrentViewer(&m_disablementsViewer);
        if (AUK_90022 *view = cardViewOf(&m_disablementsViewer))
            view->startInformationRefreshTimer();
        if (m_disablementsViewer.pointsSelected())
            updateDisablementsPoints();
        else if (m_disablementsViewer.zonesSelected())
            updateDisablementsZones();
        else
            fillRbusModel();
    }
    bar->setMiddleButtonVisible(false);
    disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
    const bool printer = model::instance()->isPanelOptionSet(EventsSummaryCommon::PrintDisablementsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel;
    bar->setRightButtonTextById(printer ? PrintKey : SaveKey);
    connect(bar, &AUK_90006::leftButtonClicked, this, &EventsSummaryGeneralPanel::enableDisablements);
    if (AUK_90022 *tests = cardViewOf(&m_testsViewer))
        disconnect(tests, &AUK_90022::itemChanged, this, &EventsSummaryGeneralPanel::testViewerChanged);
    checkAndUpdateFlavor();
    setLeftButtonVisibility();
}

// Does not use beginListSwitch, which would hide the bar at a low access level. The change between
// summary and points is open to all levels, so the bar stays and just the left and right keys are
// taken away.
void EventsSummaryGeneralPanel::testsActivated()
{
    AUK_90006 *bar = lozengeBar();
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
    bar->show();
    if (m_accessLevel < TESKEnumHolder::EN54_LOGGED_IN) {
        bar->setLeftButtonVisible(false);
        bar->setRightButtonVisible(false);
    } else {
        updateStopWalkTestButton(selectedTestNode());
        const bool printer = model::instance()->isPanelOptionSet(PrintTestsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel;
        bar->setRightButtonTextById(printer ? PrintKey : SaveKey);
    }
    // The middle key names the view it leads to, not the one on show.
    bar->setMiddleButtonTextById(m_summaryMode ? TextIds::SoftKey::UntestedFailed : SummaryViewKey);
    bar->setMiddleButtonEnabled(true);
    bar->setMiddleButtonVisible(true);
    connect(bar, &AUK_90006::middleButtonClicked, this, &EventsSummaryGeneralPanel::toggleSummaryUntestedFailed);
    if (currentViewer() != &m_testsViewer) {
        stopPreviousRefreshTimer();
        setCurrentViewer(&m_testsViewer);
        // testViewerChanged must hear of a new middle card while this list is in view; the other
        // activation slots cut the connection again.
        if (AUK_90022 *tests = cardViewOf(&m_testsViewer))
            connect(tests, &AUK_90022::itemChanged, this, &EventsSummaryGeneralPanel::testViewerChanged);
        refreshTestsView();
    }
    checkAndUpdateFlavor();
}

// Decides the left key from the list in view and its middle card. It is shown when the action is
// allowed for that kind of point, the list has rows and the card is not on a loop that is shut
// down. Repeaters offer no such action, and the tests list returns early because
// updateStopWalkTestButton looks after its key.
void EventsSummaryGeneralPanel::setLeftButtonVisibility()
{
    AUK_90006 *bar = lozengeBar();
    if (isRepeater()) {
        bar->setLeftButtonVisible(false);
        return;
    }
    const StatusViewer *viewer = currentViewer();
    const QAbstractItemModel *list = nullptr;
    if (viewer == &m_warningsViewer)
        list = m_warningsModel.data();
    else if (viewer == &m_faultsViewer)
        list = &m_faultsModel;
    else if (viewer == &m_disablementsViewer)
        list = m_disablementsModel.data();
    else if (viewer == &m_testsViewer)
        return;
    if (!list) {
        bar->setLeftButtonVisible(false);
        return;
    }
    bar->setLeftButtonTextById(viewer == &m_disablementsViewer ? EnableKey : DisableKey);
    const QModelIndex card = centreCard(viewer);
    bar->setLeftButtonVisible(isDisableActionAllowed(isLoopPoint(card)) && list->rowCount() > 0
                              && !isOnShutDownLoop(card));
}

// Reads the current window of faults and starts counting the total, which reaches the view later
// through the callback. This happens even when another list is in view, but the middle key is then
// left alone. The accept key is offered when the filter shows unaccepted faults and fault
// acceptance is enabled.
void EventsSummaryGeneralPanel::updateFaults()
{
    if (isRepeater())
        return;
    const bool faultsShown = currentViewer() == &m_faultsViewer;
    const bool acceptable =
        m_faultsViewer.faultsLevel() == TC::eUnacceptedFaults && model::instance()->isFaultAcceptanceEnabled();
    AUK_90006 *bar = lozengeBar();
    if (faultsShown)
        bar->setMiddleButtonVisible(acceptable);
    m_faultsWindow.readWindow(m_faultsModel, cardViewOf(&m_faultsViewer), m_faultsViewer.faultsLevel(), false,
                              EventLogQueries::AllPanels);
    // Just a window of the rows is loaded, so the total has to come from a count of its own with
    // the same level and the same panels.
    m_faultsWindow.count(
        EventLogQueries::filteredEventsWhere(m_faultsViewer.faultsLevel(), false, EventLogQueries::AllPanels), this,
        [this](unsigned faults) { FaultsWindow::showTotal(cardViewOf(&m_faultsViewer), faults); });
    // Another list's middle key is that list's own.
    if (!faultsShown)
        return;
    if (acceptable) {
        bar->setMiddleButtonTextById(AcceptKey);
        // This slot runs on each log update while the list is open. Without the disconnect, every
        // run would add a connection and one press would accept several times.
        disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
        connect(bar, &AUK_90006::middleButtonClicked, this, &EventsSummaryGeneralPanel::sendAcceptEvent);
        bar->setMiddleButtonVisible(true);
    } else {
        bar->setMiddleButtonVisible(false);
    }
}

// The window decides whether the rows now in view call for another read; small movements inside it
// cost no query.
void EventsSummaryGeneralPanel::updateFaultPointCard(int from, int to)
{
    if (m_faultsWindow.scrolled(from, to))
        updateFaults();
}

void EventsSummaryGeneralPanel::updateFaultsWithOffset(int offset)
{
    // The stored offset is one lower than the one handed in: 1 becomes 0 and 51 becomes 50. It has
    // to be set before updateFaults, which reads from it.
    m_faultsWindow.setOffset(offset - 1);
    updateFaults();
}

void EventsSummaryGeneralPanel::updateFireWarnings()
{
    if (currentViewer() == &m_warningsViewer)
        rerunWarnings();
}

// Runs after an event has been accepted. With the faults in view they are read again; otherwise
// updateFireWarnings is asked, which acts just when the warnings are in view.
void EventsSummaryGeneralPanel::updateAllEventLogModels()
{
    if (currentViewer() == &m_faultsViewer)
        updateFaults();
    else
        updateFireWarnings();
}

void EventsSummaryGeneralPanel::warningFilterChanged()
{
    // Selector 1 keeps the pre-alarms only.
    const int selector = m_warningsViewer.allSelected() ? 0 : 1;
    m_warningsModel->setCategorySelector(selector);
    // The scans belong to the old filter and are replaced before updateFireWarnings starts a
    // search, which would otherwise list rows of the former choice.
    scanWarningsOf(selector);
    updateFireWarnings();
}

// Points and zones share one model but are drawn by different delegates, so the delegate is
// changed together with the choice and the matching refill follows.
void EventsSummaryGeneralPanel::setDisablementsFilter()
{
    if (m_disablementsViewer.zonesSelected()) {
        m_disablementsViewer.setModel(m_disablementsModel.data(), &m_disabledZonesDelegate, true);
        updateDisablementsZones();
    } else if (m_disablementsViewer.pointsSelected()) {
        m_disablementsViewer.setModel(m_disablementsModel.data(), &m_disabledPointsDelegate, true);
        updateDisablementsPoints();
    }
    // The other list may be empty, or on another loop.
    if (currentViewer() == &m_disablementsViewer)
        setLeftButtonVisibility();
}

// Refills the disabled points while they are the list in view. The header state, the flag and the
// signal at the end are handled in any case, because an enable popup may be waiting for news of
// the points.
void EventsSummaryGeneralPanel::updateDisablementsPoints()
{
    if (currentViewer() == &m_disablementsViewer && m_disablementsViewer.pointsSelected()) {
        // The model is taken off the viewer while its rows are replaced, then attached again with
        // its delegate; modelSizeChanged afterwards makes the view take up the new number of rows.
        m_disablementsViewer.disconnectModel(m_disablementsModel.data());
        m_disablementsModel->fillDisabledPoints(m_panel, 255);
        m_disablementsViewer.setModel(m_disablementsModel.data(), &m_disabledPointsDelegate, true);
        if (AUK_90022 *view = cardViewOf(&m_disablementsViewer))
            view->modelSizeChanged();
    }
    checkAndUpdateFlavor();
    // enableDisablements clears this flag before it opens its popup, so finding it set means that
    // the points were refreshed since then.
    m_enableNeedsWork = true;
    emit disablementsRefreshed();
}

// The counterpart for zones. It neither sets the flag nor emits the signal, since both belong to
// the enabling of single points.
void EventsSummaryGeneralPanel::updateDisablementsZones()
{
    if (currentViewer() == &m_disablementsViewer && m_disablementsViewer.zonesSelected()) {
        m_disablementsViewer.disconnectModel(m_disablementsModel.data());
        m_disablementsModel->fillDisabledZones(m_panel);
        m_disablementsViewer.setModel(m_disablementsModel.data(), &m_disabledZonesDelegate, true);
        if (AUK_90022 *view = cardViewOf(&m_disablementsViewer))
            view->modelSizeChanged();
    }
    checkAndUpdateFlavor();
}

// Copies the three lists from the bus log and then brings counters, view and header into line. The
// fills come first because the number of warnings on a repeater is the row count of the model just
// filled.
void EventsSummaryGeneralPanel::fillRbusModel()
{
    m_busWarnings.fillByKind(BusWarnings);
    m_busFaults.fillByKind(BusFaults);
    m_busDisablements.fillByKind(BusDisablements);
    getPanelStatusWarningCount();
    getPanelStatusCounts();
    const StatusViewer *viewer = currentViewer();
    // The faults or disablements model is detached and attached again so that the viewer takes up
    // the new content. For the warnings the size change below is enough.
    if (viewer == &m_disablementsViewer) {
        m_disablementsViewer.disconnectModel(&m_busDisablements);
        m_disablementsViewer.setModel(&m_busDisablements, &m_faultsDelegate, true);
    } else if (viewer == &m_faultsViewer) {
        m_faultsViewer.disconnectModel(&m_busFaults);
        m_faultsViewer.setModel(&m_busFaults, &m_faultsDelegate, true);
    }
    if (AUK_90022 *view = cardViewOf(viewer))
        view->modelSizeChanged();
    checkAndUpdateFlavor();
}

// Walk test.

std::optional<quint8> EventsSummaryGeneralPanel::testNodeOf(const QModelIndex &walkTest)
{
    if (!walkTest.isValid())
        return std::nullopt;
    return quint8(walkTest.data(WalkTestSummaryModel::NodeRole).toUInt());
}

// In the summary the walk test is the card in the middle. In the points view the cards are points,
// so the row remembered by toggleSummaryUntestedFailed is used instead.
std::optional<quint8> EventsSummaryGeneralPanel::selectedTest() const
{
    return testNodeOf(m_summaryMode ? centreCard(&m_testsViewer) : m_testSummaryModel->index(m_selectedTestRow, 0));
}

// Gives 0 when there is no walk test, which is good enough for looking up a state or filling a
// list, but not for naming a panel in a request.
quint8 EventsSummaryGeneralPanel::selectedTestNode() const
{
    return selectedTest().value_or(0);
}

quint8 EventsSummaryGeneralPanel::centreTestNode() const
{
    return testNodeOf(centreCard(&m_testsViewer)).value_or(0);
}

void EventsSummaryGeneralPanel::refreshTestsView()
{
    // The summary model is filled first, because in the points view the selected node is looked up
    // in it.
    m_testSummaryModel->fillPanels(m_testsViewer.allSelected());
    m_testsViewer.setSummaryModel(m_testSummaryModel.data());
    if (m_summaryMode) {
        m_testPointsModel->clearModel();
        m_testsViewer.showSummary(true);
    } else {
        reloadTestPoints();
        m_testsViewer.showSummary(false);
    }
    if (currentViewer() == &m_testsViewer)
        updateStopWalkTestButton(selectedTestNode());
    checkAndUpdateFlavor();
}

// Fills the points of the selected walk test and puts them behind the sorting proxy, which is then
// the model the viewer remembers; emptyTestPoints hands over the bare model instead.
void EventsSummaryGeneralPanel::reloadTestPoints()
{
    m_testPointsModel->updateForWalkTest(selectedTestNode());
    m_testSortProxy.setSourceModel(m_testPointsModel.data());
    m_testSortProxy.sort(0, Qt::AscendingOrder);
    m_testsViewer.rememberModel(&m_testSortProxy);
}

void EventsSummaryGeneralPanel::emptyTestPoints()
{
    m_testPointsModel->clearModel();
    m_testsViewer.rememberModel(m_testPointsModel.data());
}

// Cuts the left key's connections before anything else, since this is called on each change of
// card or state. Otherwise stopWalkTest would be connected again and again, and one press would
// send several stops.
void EventsSummaryGeneralPanel::showStopKey(bool shown)
{
    AUK_90006 *bar = lozengeBar();
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    if (!shown) {
        bar->setLeftButtonVisible(false);
        return;
    }
    bar->setLeftButtonTextById(StopWalkTestKey);
    bar->setLeftButtonEnabled(true);
    bar->setLeftButtonVisible(true);
    connect(bar, &AUK_90006::leftButtonClicked, this, &EventsSummaryGeneralPanel::stopWalkTest);
}

// The key needs four things: the walk test can be stopped, its node is the handler's current one,
// the access level is at least logged in, and the user level is 8 or more.
void EventsSummaryGeneralPanel::updateStopWalkTestButton(quint8 node)
{
    const WalkTestHandler *handler = WalkTestHandler::instance();
    showStopKey(handler->summary(node).canStop() && node == handler->getCurrentNode() && m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN
                && m_userLevel >= StopWalkTestLevel);
}

void EventsSummaryGeneralPanel::updateTestSummary()
{
    if (currentViewer() != &m_testsViewer)
        return;
    // Rebuilds the list before the node is read, as the refill may put another walk test in the
    // middle.
    refreshTestsView();
    const quint8 node = centreTestNode();
    const WalkTestSummary &summary = WalkTestHandler::instance()->summary(node);
    if (summary.canStop())
        showStopKey(m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN && m_userLevel >= StopWalkTestLevel);
    else
        showStopKey(false);
    // Once a walk test is over its points no longer apply, so the list filled a moment ago is
    // emptied again.
    if (!summary.isActive())
        emptyTestPoints();
    checkAndUpdateFlavor();
}

void EventsSummaryGeneralPanel::testsFilterChanged()
{
    updateTestSummary();
}

void EventsSummaryGeneralPanel::updateTestPoints()
{
    if (currentViewer() != &m_testsViewer)
        return;
    const int status = WalkTestHandler::instance()->summary(selectedTestNode()).getStatus();
    // Points are listed for states 2 to 5, both ends included; in state 1 or 6 the list is
    // emptied.
    if (status >= 2 && status <= 5)
        reloadTestPoints();
    else
        emptyTestPoints();
    checkAndUpdateFlavor();
}

void EventsSummaryGeneralPanel::toggleSummaryUntestedFailed()
{
    AUK_90006 *bar = lozengeBar();
    if (m_summaryMode) {
        // The row has to be taken while the summary is still on show, because centreCard reads the
        // list in view. From then on selectedTest uses it, and updateTestPoints needs
        // m_summaryMode to be false before it runs. Without a card the first row is taken.
        const QModelIndex card = centreCard(&m_testsViewer);
        m_selectedTestRow = card.isValid() ? card.row() : 0;
        bar->setMiddleButtonTextById(SummaryViewKey);
        m_summaryMode = false;
        updateTestPoints();
        m_testsViewer.showSummary(false);
    } else {
        // Going back needs no refill here: the summary model is still attached and is just shown
        // again.
        bar->setMiddleButtonTextById(TextIds::SoftKey::UntestedFailed);
        m_summaryMode = true;
        m_testsViewer.showSummary(true);
    }
    bar->setMiddleButtonVisible(true);
}

// Follows the middle card of the summary. The keys are touched when the node differs from the last
// one handled, so scrolling that stays on one walk test costs nothing. The change to the points
// view is offered while that walk test is running.
void EventsSummaryGeneralPanel::testViewerChanged()
{
    if (!m_summaryMode)
        return;
    const quint8 node = centreTestNode();
    if (node == s_lastTestNode)
        return;
    s_lastTestNode = node;
    updateStopWalkTestButton(node);
    lozengeBar()->setMiddleButtonVisible(WalkTestHandler::instance()->summary(node).isRunning());
}

void EventsSummaryGeneralPanel::stopWalkTest()
{
    // Without a card there is no walk test to name; a stop for panel 0
    // would stop one nobody chose.
    if (const std::optional<quint8> node = testNodeOf(centreCard(&m_testsViewer)))
        SyncClient::instance()->sendStopWalktest(0, *node);
}

// Disabling and enabling.

void EventsSummaryGeneralPanel::disableFireWarnings()
{
    const QModelIndex card = centreCard(&m_warningsViewer);
    // The count of -1 makes the popup act on this card by itself, with no selectedItem connection
    // to the base class.
    if (card.isValid())
        showDisableSelection(4, card, true, -1, 0);
}

// The popup tells the faults' total: it opens once they are counted.
void EventsSummaryGeneralPanel::disableFaults()
{
    m_faultsWindow.whenCounted(this, [this] {
        // The card is looked up inside the callback, because the list may have moved or emptied
        // while the count was running.
        const QModelIndex card = centreCard(&m_faultsViewer);
        if (!card.isValid())
            return;
        const AUK_90022 *view = cardViewOf(&m_faultsViewer);
        // The count is 0 or more here, so the popup hands its choice back and
        // buildAndSendIndividualDisablePoints does the work, for this card or for all faults of
        // the level given.
        showDisableSelection(5, card, false, view ? view->itemCount() : 0, m_faultsViewer.faultsLevel());
    });
}

void EventsSummaryGeneralPanel::enableDisablements()
{
    const QModelIndex card = centreCard(&m_disablementsViewer);
    if (!card.isValid())
        return;
    // Zones take the plain selection popup, again without a count. The longer way below, with its
    // warning, is for single points.
    if (!m_disablementsViewer.pointsSelected()) {
        showDisableSelection(7, card, true, -1, 0);
        return;
    }
    // The warning is pushed only for a point that needs it; until then it
    // goes with the general disables popup.
    auto *warning = new AUK_40064(nullptr, false);
    connect(warning, &BasePopup::leftButtonClicked, this, &EventsSummaryGeneralPanel::confirm40064);
    connect(warning, &BasePopup::rightButtonClicked, this, &EventsSummaryGeneralPanel::cancel40064);
    auto *popup = new AUK_40049(card, this, warning, nullptr, nullptr);
    // Makes the warning a child of the popup, so that Qt deletes it along with the popup if it was
    // never pushed.
    warning->setParent(popup);
    warning->hide();
    // Cleared and remembered before the popup is pushed: a refresh that comes later sets the flag
    // again, and confirm40064 reads panel and address through the index.
    m_enableNeedsWork = false;
    m_enableIndex = card;
    PageStack::instance()->push(popup);
}

// Runs when the warning is answered with its left key. The card is checked again, because the list
// may have changed in the meantime; without a valid row or a point address nothing is sent and no
// progress popup appears.
void EventsSummaryGeneralPanel::confirm40064()
{
    if (!m_enableIndex.isValid())
        return;
    const QVariant address = m_enableIndex.data(R::IndividualAddressRole);
    if (!address.canConvert<PointIndividualAddress>())
        return;
    const quint8 panel = quint8(m_enableIndex.data(R::PanelNumberRole).toUInt());
    auto *popup = new AUK_40062(DISABLEMENT_ENABLE, false, this, nullptr);
    PageStack::instance()->push(popup);
    // The replaced list goes with its entry: the popup keeps its own copy.
    SC_PointsIndividual list;
    list.appendPoint(address.value<PointIndividualAddress>());
    list.setPanel(panel);
    m_enableLists.insert(panel, list);
    popup->sendPoints(Direction, m_enableLists.value(panel));
}

void EventsSummaryGeneralPanel::cancel40064()
{
    PageStack::instance()->pop(1);
}

// Printing.

void EventsSummaryGeneralPanel::print()
{
    const StatusViewer *viewer = currentViewer();
    const model *site = model::instance();
    if (viewer == &m_warningsViewer) {
        saveListReport(m_warningsModel, EventsKind, false);
    } else if (viewer == &m_faultsViewer) {
        if (site->isPanelOptionSet(EventsSummaryCommon::PrintFaultsOption) && m_userLevel >= EventsSummaryCommon::PrintFaultsLevel) {
            const int level = m_faultsViewer.faultsLevel();
            // Turns the level into the request's filter: all faults give 0, accepted ones 2, and
            // any other level 1.
            const quint8 filter = level == TC::eAllFaults ? 0 : level == TC::eAcceptedFaults ? 2 : 1;
            SyncClient::instance()->sendPrintReportActiveFaults(site->localPanel(), filter);
        } else {
            // Saving runs a query over the faults of the level, so it goes the way of the wait
            // popup and ends in saveEventLog; the lists saved directly already have their rows in
            // a model.
            saveEventLogLater();
        }
    } else if (viewer == &m_disablementsViewer) {
        if (site->isPanelOptionSet(EventsSummaryCommon::PrintDisablementsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel)
            SyncClient::instance()->sendPrintReportPointDisabled(255, 3);
        else
            saveListReport(m_disablementsModel, ZonesKind, m_disablementsViewer.value() == ZonesKind);
    } else if (viewer == &m_testsViewer) {
        if (site->isPanelOptionSet(PrintTestsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel) {
            // Without a walk test in view there is no panel to name: a
            // request for panel 0 would print a list nobody chose.
            if (const std::optional<quint8> node = selectedTest())
                SyncClient::instance()->sendPrintReportPointsUntestedFailed(*node);
        } else {
            printTests();
        }
    }
}

// Called by the base class's timer after saveEventLogLater. The level is read at that moment and
// passed on, so the report follows the filter and not the rows loaded on screen.
void EventsSummaryGeneralPanel::saveEventLog()
{
    saveFaultsReport(m_faultsViewer.faultsLevel());
}

// Saves what the tests list shows. From the summary the report holds the table of walk tests
// followed by the point sections of each row; from the points view it holds the sections of the
// selected walk test alone.
void EventsSummaryGeneralPanel::printTests()
{
    const QString header =
        QStringLiteral("%1\r\n%2 %3")
            .arg(tr("_WALKTEST_80_CHAR"), QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"),
                 QString::number(TeskGlobalConfig::instance()->getPanelNumber()));
    auto *report = new SaveReport(QStringLiteral("WT"), header, {}, nullptr, false);
    if (m_summaryMode) {
        QSharedPointer<PrintableModel> summary(new PrintableModel(m_testSummaryModel, true));
        summary->title = QCoreApplication::translate("QObject", "_WALKTEST_SUMMARY_80_CHAR");
        QList<int> roles{WalkTestSummaryModel::PanelRole, WalkTestSummaryModel::ModeRole};
        // The column for the previous mode is added just when all panels are listed. The loop
        // below takes every role from LocationRole to CurrentlyActiveRole, so a role inserted
        // between them in the enum becomes a column too.
        if (m_testsViewer.allSelected())
            roles.append(WalkTestSummaryModel::PreviousModeRole);
        for (int role = WalkTestSummaryModel::LocationRole; role <= WalkTestSummaryModel::CurrentlyActiveRole; ++role)
            roles.append(role);
        summary->setRoles(roles);
        report->addModel(summary);
        for (int row = 0; row < m_testSummaryModel->rowCount(); ++row)
            addWalkTestSections(report, row);
        report->start();
        return;
    }
    // The remembered row may lie beyond the end once the summary has been refilled with fewer walk
    // tests.
    if (m_selectedTestRow >= 0 && m_selectedTestRow < m_testSummaryModel->rowCount()) {
        addWalkTestSections(report, m_selectedTestRow);
        report->start();
        return;
    }
    // Reached without a row to report on: the report was never started, so it is deleted here.
    delete report;
}

// Adds two sections for one walk test, the successful points first and then the unfinished or
// failed ones, each titled with the panel's text and the result. Both get a freshly filled model,
// so the points on screen keep their content.
void EventsSummaryGeneralPanel::addWalkTestSections(SaveReport *report, int row)
{
    const QModelIndex summaryRow = m_testSummaryModel->index(row, 0);
    const quint8 node = quint8(summaryRow.data(WalkTestSummaryModel::NodeRole).toUInt());
    const QString panelText = summaryRow.data(WalkTestSummaryModel::PanelRole).toString();
    for (int kind : {WalkTestPointsModel::SuccessfulPoints, WalkTestPointsModel::UnfinishedOrFailedPoints}) {
        QSharedPointer<WalkTestPointsModel> points(new WalkTestPointsModel(kind, nullptr));
        points->updateForWalkTest(node);
        QSharedPointer<PrintableModel> section(new PrintableModel(points, true));
        section->title = QStringLiteral("%1 %2").arg(panelText, points->resultTitle());
        report->addModel(section);
    }
}
