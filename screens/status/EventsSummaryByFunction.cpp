/*
 * Shows the points of one function group in four lists: all, active, in fault and disabled. Three
 * of them are point models filled together in one pass over the points, while the faults are read
 * from the event log a window at a time and counted separately. The four lists share one bar of
 * soft keys, so each list's click handler first clears the keys, then makes its viewer current,
 * then connects its own actions. Changes in the point maps rebuild the point lists, and changes in
 * the log refresh the faults after a delay.
 */
#include "screens/status/EventsSummaryByFunction.h"

#include "core/PointCoreConfiguration.h"
#include "core/PointCoreIterator.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "link/sc_LkLogManagerServices.h"
#include "listscreens/DisableActionRule.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/DisablePointFilter.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/FunctionStatusQueryModel.h"
#include "pointmodels/MultiModelFilterFacade.h"
#include "pointmodels/PointCfgFilter.h"
#include "pointmodels/PointDataMapFilter.h"
#include "pointmodels/SummaryFunctionFilter.h"
#include "pointmodels/SummaryPointsModel.h"
#include "pointmodels/ZoneCfgFilter.h"
#include "pointmodels/model.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// Point-data map pages: active points, the two disablement pages, forced
// outputs.
constexpr int ActivePage = 135;
constexpr int DisabledPage1 = 14;
constexpr int DisabledPage2 = 15;
constexpr int ForcedPage = 137;
constexpr int ForcibleAttribute = 4;
constexpr int FaultsStateMode = 2;
constexpr int FunctionSummaryDelayMs = 3000;

// Soft-key texts.
constexpr int ForceKey = 23;

// selectionKind adds these values to its result, so they are numbers the selection popup depends
// on and not just labels.
enum List { AllList = 0, ActiveList = 1, FaultsList = 2, IsolatedList = 3 };

using R = EventLogQueryModel;

// Keeps the low byte only. A card without the role gives 0, because an invalid variant converts to
// 0.
quint8 cardByteOf(const QModelIndex &card, int role)
{
    return quint8(card.data(role).toUInt());
}

} // namespace

// The viewers get their models first, then the signals are connected, and only then are the lists
// filled. allClicked comes last because it looks at the row count of the full list to decide
// whether to start the card timer.
EventsSummaryByFunction::EventsSummaryByFunction(int accessLevel, int userLevel, int functionMask, int headerId,
                                                 const QString &counterTitle, QWidget *parent)
    : EventsSummaryCommon(false, accessLevel, userLevel, functionMask, parent, true)
    , m_allViewer(QCoreApplication::translate("AUK_90033", "_ALL_COUNTBTN"), &m_buttonGroup, this, PointsKind)
    , m_activeListViewer(tr("_ACTIVE_COUNTBTN"), &m_buttonGroup, this, PointsKind)
    , m_faultsViewer(QCoreApplication::translate("AUK_90033", "_FAULTS_COUNTBTN"), &m_buttonGroup, this)
    , m_isolatedViewer(QCoreApplication::translate("AUK_90033", "_DISABLE_COUNTBTN"), &m_buttonGroup, this, PointsKind)
    , m_faultsDelegate(TeskGlobalConfig::instance()->isRestricted(256),
                       SystemState::instance()->brand() == 1 && SystemState::instance()->isRbusConnected())
    , m_allModel(new SummaryPointsModel(nullptr))
    , m_activeModel(new SummaryPointsModel(nullptr))
    , m_faultsModel(new FunctionStatusQueryModel(functionMask, FaultsStateMode, nullptr))
    , m_isolatesModel(new SummaryPointsModel(nullptr))
{
    setObjectName(QStringLiteral("EventsSummaryByFunction"));
    setTitleById(headerId);
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80209_event_summary_smll_blue.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80208_event_summary_smll_yellow.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80207_event_summary_smll_red.png")));

    addViewer(&m_allViewer);
    addViewer(&m_activeListViewer);
    addViewer(&m_faultsViewer);
    addViewer(&m_isolatedViewer);
    m_allViewer.setModel(m_allModel.data(), &m_pointsDelegate, true);
    m_activeListViewer.setModel(m_activeModel.data(), &m_pointsDelegate, true);
    m_isolatedViewer.setModel(m_isolatesModel.data(), &m_pointsDelegate, true);
    m_faultsViewer.setModel(m_faultsModel.data(), &m_faultsDelegate, true);
    setCounterTitle(counterTitle);

    AUK_90006 *bar = lozengeBar();
    // Below this access level the right key is not set up here, so the save text appears only for
    // a log-on.
    if (m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN) {
        bar->show();
        bar->setRightButtonVisible(true);
        bar->setRightButtonTextById(SaveKey);
    }
    bar->setLeftButtonVisible(false);
    // Drops whatever was connected to the left key; from here on the click handler of the shown
    // list connects the one action that fits it.
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    m_buttonLayout->activate();

    connect(m_allViewer.button(), &QAbstractButton::clicked, this, &EventsSummaryByFunction::allClicked);
    connect(m_activeListViewer.button(), &QAbstractButton::clicked, this, &EventsSummaryByFunction::activeClicked);
    connect(m_faultsViewer.button(), &QAbstractButton::clicked, this, &EventsSummaryByFunction::faultsClicked);
    connect(m_isolatedViewer.button(), &QAbstractButton::clicked, this, &EventsSummaryByFunction::isolatesClicked);

    m_faultsUpdateDelay.connectDelayed(EL_EventLogDBbase::instance(), SIGNAL(updatedFaults()), this,
                                       SLOT(updateFaults()), FunctionSummaryDelayMs);
    // Without the log manager service the faults are still refreshed by the log's own signal
    // above.
    if (sc_LkLogManagerServices *services = SyncClient::instance()->getLogManagerServices())
        m_acceptedDelay.connectDelayed(services, SIGNAL(logEventAccepted()), this, SLOT(updateFaults()),
                                       FunctionSummaryDelayMs);
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Either disablement page can change the disabled list, so both are watched. ForcedPage is
    // left out because no list depends on it: updateForceStatus tests it for the card in the
    // centre.
    for (int page : {ActivePage, DisabledPage1, DisabledPage2})
        maps->connectMapUpdated(page, this, [this] { buildModels(); });

    // Three ways to a new window of faults: another filter reads again at once, scrolling reads
    // only when the window has to move, and a jump sets the offset first.
    connect(&m_faultsViewer, &FaultsViewer::filterChanged, this, &EventsSummaryByFunction::updateFaults);
    connect(&m_faultsViewer, &FaultsViewer::listScrolled, this, &EventsSummaryByFunction::updateFaultPointCard);
    connect(&m_faultsViewer, &FaultsViewer::refreshModel, this, &EventsSummaryByFunction::updateFaultsWithOffset);
    // The braces need one pointer type for all four, hence the cast of the faults viewer to its
    // base.
    for (EventsSummaryViewer *viewer :
         {&m_allViewer, &m_activeListViewer, static_cast<EventsSummaryViewer *>(&m_faultsViewer), &m_isolatedViewer})
        connect(viewer, &EventsSummaryViewer::listScrolled, this, &EventsSummaryByFunction::setLeftButtonVisibility);

    // The full list is made current before the first fill, so that the page's state is worked out
    // for a viewer that exists.
    m_allViewer.activate();
    buildModels();
    updateFaults();
    allClicked();
}

EventsSummaryByFunction::~EventsSummaryByFunction() = default;

// Picks the mode for the filter of the disabled list: 2 for sounders and controls, 3 for the other
// functions.
int EventsSummaryByFunction::isolatesTaskMode() const
{
    return m_functionMask == Sounders || m_functionMask == Controls ? 2 : 3;
}

// Rebuilds the three point lists from nothing. The views are taken off the models before these are
// cleared and get them back once they are full, so they do not have to follow the rows as they
// come and go. The faults have their own path in updateFaults.
void EventsSummaryByFunction::buildModels()
{
    m_allViewer.disconnectModel(m_allModel.data());
    m_activeListViewer.disconnectModel(m_activeModel.data());
    m_isolatedViewer.disconnectModel(m_isolatesModel.data());
    m_allModel->clearModel();
    m_activeModel->clearModel();
    m_isolatesModel->clearModel();

    // The full list is the facade's main model; these two are filled in the same run, each through
    // its own filter.
    const QList<ModelFilterPair> pairs{
        {m_activeModel.data(), QSharedPointer<SimplePointFilter>(new PointDataMapFilter(ActivePage, false))},
        {m_isolatesModel.data(),
         QSharedPointer<SimplePointFilter>(new DisablePointFilter(isolatesTaskMode(), DisablePointFilter::Enable))},
    };
    {
        // The block ends the facade, and with it the filters it holds, before the views take the
        // models back.
        MultiModelFilterFacade facade(m_allModel.data(), pairs, TC::cAllPanels);
        facade.setFilter(QSharedPointer<SimplePointFilter>(new SummaryFunctionFilter(m_functionMask)));
        facade.run();
    }

    m_allViewer.setModel(m_allModel.data(), &m_pointsDelegate, true);
    m_activeListViewer.setModel(m_activeModel.data(), &m_pointsDelegate, true);
    m_isolatedViewer.setModel(m_isolatesModel.data(), &m_pointsDelegate, true);
    // The faults button is not set here, because its number comes from the count in the event log
    // through showFaultCount.
    m_activeListViewer.button()->setButtonValue(QString::number(m_activeModel->rowCount()));
    m_isolatedViewer.button()->setButtonValue(QString::number(m_isolatesModel->rowCount()));
    m_allViewer.button()->setButtonValue(QString::number(m_allModel->rowCount()));
    checkAndUpdateFlavor();
}

// Undoes what the last list did to the shared keys. It has to run before a list connects its own
// actions: otherwise the old connections would stay, and one tap would act for two lists.
void EventsSummaryByFunction::resetLozengeKeys()
{
    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonEnabled(true);
    bar->setMiddleButtonVisible(false);
    disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    // Only the full list uses the card timer, so it is stopped whichever list comes next;
    // allClicked starts it again if needed.
    if (AUK_90022 *view = cardViewOf(&m_allViewer)) {
        view->stopInformationRefreshTimer();
        disconnect(view, &AUK_90022::itemChangedSettlePeriodExpired, nullptr, nullptr);
    }
}

// Last step of choosing a point list. It expects resetLozengeKeys to have run and the new viewer
// to be current, since the page colour and the left key are both worked out from that viewer.
void EventsSummaryByFunction::selectList(void (EventsSummaryByFunction::*leftSlot)())
{
    checkAndUpdateFlavor();
    setLeftButtonVisibility();
    connect(lozengeBar(), &AUK_90006::leftButtonClicked, this, leftSlot);
}

void EventsSummaryByFunction::allClicked()
{
    resetLozengeKeys();
    setCurrentViewer(&m_allViewer);
    AUK_90006 *bar = lozengeBar();
    // The middle key starts disabled, and updateForceStatus enables and shows it only for controls
    // with a card in the centre. For other functions it returns early and the key stays hidden, as
    // resetLozengeKeys left it.
    if (model::instance()->isTemplate1()) {
        bar->setMiddleButtonEnabled(false);
        connect(bar, &AUK_90006::middleButtonClicked, this, &EventsSummaryByFunction::sendForceActionCommand);
        updateForceStatus();
    }
    // The key's text depends on the card in the centre, so it is worked out again each time the
    // cards have settled on another one.
    if (m_allModel->rowCount() > 0 && m_functionMask == Controls) {
        if (AUK_90022 *view = cardViewOf(&m_allViewer)) {
            view->startInformationRefreshTimer();
            connect(view, &AUK_90022::itemChangedSettlePeriodExpired, this,
                    &EventsSummaryByFunction::updateForceStatus);
        }
    }
    selectList(&EventsSummaryByFunction::disableAll);
}

void EventsSummaryByFunction::activeClicked()
{
    resetLozengeKeys();
    setCurrentViewer(&m_activeListViewer);
    selectList(&EventsSummaryByFunction::disableActive);
}

// Does not go through selectList, because the faults must be read between making the viewer
// current and deciding on the left key, which needs the new row count. updateFaults drops the
// middle key's connection before making it again, so a tap still sends one acceptance.
void EventsSummaryByFunction::faultsClicked()
{
    resetLozengeKeys();
    setCurrentViewer(&m_faultsViewer);
    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonTextById(AcceptKey);
    connect(bar, &AUK_90006::middleButtonClicked, this, &EventsSummaryByFunction::sendAcceptEvent);
    checkAndUpdateFlavor();
    updateFaults();
    setLeftButtonVisibility();
    connect(bar, &AUK_90006::leftButtonClicked, this, &EventsSummaryByFunction::disableFaults);
}

void EventsSummaryByFunction::isolatesClicked()
{
    resetLozengeKeys();
    setCurrentViewer(&m_isolatedViewer);
    selectList(&EventsSummaryByFunction::enableIsolates);
}

// Null for a viewer that is none of the four, including no viewer at all; setLeftButtonVisibility
// then hides the key.
QAbstractItemModel *EventsSummaryByFunction::listModel(const StatusViewer *viewer) const
{
    if (viewer == &m_allViewer)
        return m_allModel.data();
    if (viewer == &m_activeListViewer)
        return m_activeModel.data();
    if (viewer == &m_faultsViewer)
        return m_faultsModel.data();
    if (viewer == &m_isolatedViewer)
        return m_isolatesModel.data();
    return nullptr;
}

void EventsSummaryByFunction::setLeftButtonVisibility()
{
    AUK_90006 *bar = lozengeBar();
    const StatusViewer *viewer = currentViewer();
    const QAbstractItemModel *list = listModel(viewer);
    if (!list) {
        bar->setLeftButtonVisible(false);
        return;
    }
    // The disabled list is the one place where the key enables points again; the other three offer
    // to disable them.
    bar->setLeftButtonTextById(viewer == &m_isolatedViewer ? EnableKey : DisableKey);
    // Follows the card in the centre as well as the list, which is why scrolling any of the four
    // viewers comes back here: one card may sit on a loop that is shut down and the next may not.
    bar->setLeftButtonVisible(isDisableActionAllowed(true) && list->rowCount() > 0
                              && !isOnShutDownLoop(centreCard(viewer)));
}

// The full and active lists never raise the active condition, however many rows they hold. The
// faults and disabled lists raise it as soon as they have one row.
void EventsSummaryByFunction::checkAndUpdateFlavor()
{
    const StatusViewer *viewer = currentViewer();
    if (viewer == &m_allViewer || viewer == &m_activeListViewer)
        setActiveConditions(false);
    else if (viewer == &m_faultsViewer)
        setActiveConditions(m_faultsModel->rowCount() > 0);
    else if (viewer == &m_isolatedViewer)
        setActiveConditions(m_isolatesModel->rowCount() > 0);
    updatePageStatus();
}

void EventsSummaryByFunction::prepareFaultsQuery()
{
    m_faultsModel->fillPointTable();
}

void EventsSummaryByFunction::updateFaults()
{
    // Only the window is read into the list: the point table is what the
    // count and the window need of a refresh.
    m_faultsModel->clear();
    // Comes before both the window and the count, since they select through this table when the
    // screen is limited to one function.
    m_faultsModel->fillPointTable();
    const bool faultsShown = currentViewer() == &m_faultsViewer;
    AUK_90006 *bar = lozengeBar();
    // Hidden during the read, and shown again below only if the filter and the configuration still
    // call for it.
    if (faultsShown)
        bar->setMiddleButtonVisible(false);
    // With all functions chosen there is nothing to narrow down, so the queries run without the
    // point table.
    const bool inPointTable = m_functionMask != AllFunctions;
    m_faultsWindow.readWindow(*m_faultsModel, cardViewOf(&m_faultsViewer), m_faultsViewer.faultsLevel(), inPointTable,
                              EventLogQueries::AllPanels);
    // The window holds only part of the faults, so the total needs its own query, with the same
    // filter as the window. It arrives through the callback, and code that needs it has to wait
    // for it as disableFaults does.
    m_faultsWindow.count(
        EventLogQueries::filteredEventsWhere(m_faultsViewer.faultsLevel(), inPointTable, EventLogQueries::AllPanels),
        this, [this](unsigned faults) { showFaultCount(faults); });
    // Acceptance is offered only while the unaccepted faults are listed and the panel has
    // acceptance enabled.
    if (faultsShown && m_faultsViewer.faultsLevel() == TC::eUnacceptedFaults
        && model::instance()->isFaultAcceptanceEnabled()) {
        bar->setMiddleButtonTextById(AcceptKey);
        // This runs at every refresh, so the old connection goes first; otherwise each refresh
        // would add one more acceptance to a single tap.
        disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
        connect(bar, &AUK_90006::middleButtonClicked, this, &EventsSummaryByFunction::sendAcceptEvent);
        bar->setMiddleButtonVisible(true);
    } else if (faultsShown) {
        bar->setMiddleButtonVisible(false);
    }
    checkAndUpdateFlavor();
}

// Puts the same total on the list's button and on the card view, whose own rows are just the
// window.
void EventsSummaryByFunction::showFaultCount(unsigned faults)
{
    m_faultsViewer.button()->setButtonValue(QString::number(faults));
    FaultsWindow::showTotal(cardViewOf(&m_faultsViewer), faults);
}

// The window decides from the visible range whether it must move; as long as it need not,
// scrolling costs no query.
void EventsSummaryByFunction::updateFaultPointCard(int from, int to)
{
    if (m_faultsWindow.scrolled(from, to))
        updateFaults();
}

void EventsSummaryByFunction::updateFaultsWithOffset(int offset)
{
    // The offset handed in counts from one more than the window's own: 51 sets the window to 50.
    m_faultsWindow.setOffset(offset - 1);
    updateFaults();
}

// Each function group has four numbers in a row, one for each list, counted from 13. Protection
// with the faults list gives 13 + 2 + 8 = 23, and controls with the disabled list give 13 + 3 + 12
// = 28. Functions without a step of their own share 13 to 16, so a new list value would run into
// the next group.
int EventsSummaryByFunction::selectionKind(int list) const
{
    int step = 0;
    if (m_functionMask == AlarmSignalling || m_functionMask == FaultSignalling)
        step = 4;
    else if (m_functionMask == Protection)
        step = 8;
    else if (m_functionMask == Controls)
        step = 12;
    return 13 + list + step;
}

// Common way to the selection popup for all four lists. With no card in the centre nothing opens.
// The point lists pass -1 as the count and 0 as the level; only the faults have real values for
// them.
void EventsSummaryByFunction::disableFrom(StatusViewer *viewer, int list, int count, int level)
{
    const QModelIndex card = centreCard(viewer);
    if (!card.isValid())
        return;
    showDisableSelection(selectionKind(list), card, m_functionMask != FaultSignalling, count, level);
}

void EventsSummaryByFunction::disableAll()
{
    disableFrom(&m_allViewer, AllList, -1, 0);
}

void EventsSummaryByFunction::disableActive()
{
    disableFrom(&m_activeListViewer, ActiveList, -1, 0);
}

// The popup tells the faults' total: it opens once they are counted.
void EventsSummaryByFunction::disableFaults()
{
    m_faultsWindow.whenCounted(this, [this] {
        // The view is fetched when the count is in, not at the tap, so the number is the one
        // showFaultCount has set; without a view it is 0.
        const AUK_90022 *view = cardViewOf(&m_faultsViewer);
        disableFrom(&m_faultsViewer, FaultsList, view ? view->itemCount() : 0, m_faultsViewer.faultsLevel());
    });
}

void EventsSummaryByFunction::enableIsolates()
{
    // Enabling uses the same path as disabling; the list value alone tells them apart, for example
    // 13 + 3 = 16 for a function without a step.
    disableFrom(&m_isolatedViewer, IsolatedList, -1, 0);
}

// Sets the middle key for the card in the centre and returns the action a tap should send: 0 to
// release a forced output, 1 to force it. It also returns 1 when there is no card or the list is
// another one, so the result alone does not say that there is something to force.
int EventsSummaryByFunction::updateForceStatus()
{
    if (currentViewer() != &m_allViewer || m_functionMask != Controls)
        return 1;
    AUK_90006 *bar = lozengeBar();
    const QModelIndex card = centreCard(&m_allViewer);
    if (!card.isValid()) {
        bar->setMiddleButtonEnabled(false);
        return 1;
    }
    const ChannelAddress channel(cardByteOf(card, R::ChannelRole), cardByteOf(card, R::ChannelAddrRole),
                                 cardByteOf(card, R::PointCatRole));
    // The state is read from the map at each call and not kept, so the key's text and the action
    // returned always come from the same reading.
    const bool forced = PointDataMapsConfiguration::instance()->testPoint(
        ForcedPage, cardByteOf(card, R::PanelNumberRole), channel, cardByteOf(card, R::PointNumberRole));
    bar->setMiddleButtonTextById(forced ? UnforceKey : ForceKey);
    bar->setMiddleButtonEnabled(true);
    bar->setMiddleButtonVisible(true);
    return forced ? 0 : 1;
}

void EventsSummaryByFunction::sendForceActionCommand()
{
    // Asks again at the tap, so the action fits the state of the output now and not the one when
    // the key was last drawn.
    const int action = updateForceStatus();
    const QModelIndex card = centreCard(currentViewer());
    if (card.isValid()) {
        const quint8 node = cardByteOf(card, R::PanelNumberRole);
        const quint8 kind = cardByteOf(card, R::ChannelRole);
        const quint8 address = cardByteOf(card, R::ChannelAddrRole);
        const quint8 number = cardByteOf(card, R::PointCatRole);
        const quint8 point = cardByteOf(card, R::PointNumberRole);
        const quint8 zone = cardByteOf(card, R::ZoneNumberRole);
        // The command names the point of the card itself; the search below only decides whether it
        // is sent.
        SC_PointsIndividual list;
        list.setPanel(node);
        list.addPoint(kind, address, number, point);

        // Only a configured output that may be forced, in that zone.
        auto chain = QSharedPointer<SimplePointFilter>(new PointCfgFilter(kind, number, point));
        auto attribute = QSharedPointer<SimplePointFilter>(new DevAttrCfgFilter(ForcibleAttribute));
        attribute->setNext(QSharedPointer<SimplePointFilter>(new ZoneCfgFilter({zone})));
        chain->setNext(attribute);
        PointCoreIterator *points = PointCoreConfiguration::instance()->pointIterator(node);
        // The first record that passes the whole chain sends the command once and ends the search.
        // With no iterator for the node, or no match, nothing is sent.
        while (points && points->next()) {
            const ChannelAddress found = points->currentChannelKey();
            if (chain->acceptsAll(node, &found, points->currentRecord())) {
                SyncClient::instance()->sendForcePointsAction(quint8(action), list);
                break;
            }
        }
    }
    // Disabled whether or not a command went out, which keeps a second tap from repeating it;
    // updateForceStatus enables the key again the next time it finds a card.
    lozengeBar()->setMiddleButtonEnabled(false);
}

// The faults list is saved from the event log, because its model holds only a window of the
// faults. The point lists are complete in memory and are saved from their models.
void EventsSummaryByFunction::print()
{
    const StatusViewer *viewer = currentViewer();
    if (viewer == &m_faultsViewer) {
        saveEventLogLater();
        return;
    }
    // Handed on as a shared pointer, so the model lives for as long as the report keeps hold of
    // it.
    QSharedPointer<SummaryPointsModel> list = viewer == &m_allViewer          ? m_allModel
                                             : viewer == &m_activeListViewer ? m_activeModel
                                                                             : m_isolatesModel;
    saveListReport(list, viewer ? viewer->value() : PointsKind, true);
}

void EventsSummaryByFunction::saveEventLog()
{
    // The filter is read when the save runs, so a change made after the key was tapped counts.
    saveFaultsReport(m_faultsViewer.faultsLevel());
}
