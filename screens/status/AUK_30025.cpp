/*
 * Runs a summary page of four lists behind counter buttons and points the shared soft keys at the
 * list in view. Each list pairs a viewer with a model: data-change signals call an update slot,
 * which detaches the model, refills it, attaches it again and sets the counter. Activating a list
 * rewires the left and middle keys, swaps the current viewer and its refresh timer, then
 * recomputes the page status and left key. Key actions work on the centred card. Printing goes to
 * the panel if its option and the user level allow it, and otherwise saves a report.
 */
#include "screens/status/AUK_30025.h"

#include "core/BucketMaster.h"
#include "core/ChannelKind.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "core/TESKEnumHolder.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/PointValueDetails.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PanelCounters.h"
#include "pointmodels/PointValueFetcher.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "pointmodels/model.h"
#include "screens/popups/AUK_40008.h"
#include "screens/status/EventsSummaryCommon.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>

namespace {

using R = SystemStatusPointsModelItem;

constexpr int SummaryTitleId = 58;
constexpr int FaultsRefreshMs = 3000;
// The disablements list shows points only, without its points or zones
// choice.
constexpr int PointsOnlyFilter = 2;

// Soft-key texts.

// The unforce key's user levels: on a list's activation, and after one of
// the active lists is refilled.
constexpr int UnforceLevelOnActivation = 7;
constexpr int UnforceLevelAfterRefresh = 11;

// Panel options that send a list to the panel's printer, with the user
// level each needs.
constexpr int PrintActivePointsOption = 11;
constexpr quint8 ActivePointsReport = 33;
constexpr quint8 ActivePointsSelection = 1;
constexpr quint8 FireList = 1;
constexpr quint8 NonFireList = 2;
constexpr quint8 AllPanelsPrinter = 255;
constexpr quint8 DisabledPointsSelection = 3;

// Kinds of the disable selection popup.
constexpr int FireWarningsKind = 4;
constexpr int FaultsKind = 5;
constexpr int EnableKind = 6;

// The lists' maps of active points: fire, and every other function.
constexpr int ActiveFireMap = 32;
constexpr int ActiveNonFireMap = 131;

// The value record: the point's parts (byte 8) and the parts disabled
// (byte 0).
constexpr quint8 PointHasInput = 0x01;
constexpr quint8 PointHasOutput = 0x02;
constexpr quint8 PointInputDisabled = 0x04;
constexpr quint8 PointOutputDisabled = 0x08;

// Faults not yet restored, newest first.
const QString FaultsQuery = QStringLiteral("SELECT * FROM EventLog WHERE (eventCat & 15) = %1 AND "
                                           "(restoredEventStatus=0) ORDER BY timeAndDate DESC, seqNo DESC")
                                .arg(4);

// Gives refill() a plain function pointer with the query already bound. saveReport() runs the same
// query on a model of its own, so list and report select rows by one rule.
void fillFaults(SystemStatusPointsModel *model)
{
    model->fillFromQuery(FaultsQuery);
}

void fillDisabled(SystemStatusPointsModel *model)
{
    fillDisablementsModel(model);
}

} // namespace

// The models get no parent, so the shared pointers own them and a report can hold one as well. The
// order of the body matters: viewers are registered and connected first, the lists are filled
// next, and only then is the fire list activated, so its slot finds the rows in place.
AUK_30025::AUK_30025(int accessLevel, int userLevel, QWidget *parent)
    : EventsSummaryCommon(false, accessLevel, userLevel, AllFunctions, parent, false)
    , activeFireViewer(tr("_ACTIVE_FIRE_POINTS_COUNTBTN"), &m_buttonGroup, this)
    , activeNonFireViewer(tr("_ACTIVE_NON_FIRE_POINTS_COUNTBTN"), &m_buttonGroup, this)
    , disablementsViewer(tr("_DISABLES_COUNTBTN"), &m_buttonGroup, this)
    , faultsViewer(QCoreApplication::translate("AUK_90033", "_FAULTS_COUNTBTN"), &m_buttonGroup, this)
    , listDelegate(false, false, nullptr)
    , activeFireModel(new SystemStatusPointsModel(nullptr))
    , activeNonFireModel(new SystemStatusPointsModel(nullptr))
    , faultsModel(new SystemStatusPointsModel(nullptr))
    , disablementsModel(new SystemStatusPointsModel(nullptr))
{
    setObjectName(QStringLiteral("AUK_30025"));
    SystemStatusZoneScreens::setHeader(this, SummaryTitleId);
    disablementsViewer.setFilterMode(PointsOnlyFilter);
    addViewer(&activeFireViewer);
    addViewer(&activeNonFireViewer);
    addViewer(&disablementsViewer);
    addViewer(&faultsViewer);

    using Self = AUK_30025;
    connect(&activeFireViewer, &StatusViewer::activated, this, &Self::activeFireActivated);
    connect(&activeNonFireViewer, &StatusViewer::activated, this, &Self::activeNonFireActivated);
    connect(&disablementsViewer, &StatusViewer::activated, this, &Self::disablementsActivated);
    connect(&faultsViewer, &StatusViewer::activated, this, &Self::faultsActivated);
    connect(&activeFireViewer, &SystemStatusViewerIsolatedForced::filterChanged, this, &Self::updateActiveFire);
    connect(&activeNonFireViewer, &SystemStatusViewerIsolatedForced::filterChanged, this, &Self::updateActiveNonFire);
    connect(&disablementsViewer, &DisablementsViewer::filterChanged, this, &Self::updateDisablements);
    connect(&faultsViewer, &SystemStatusViewerIsolatedForced::filterChanged, this, &Self::updateFaults);
    // The string-based form is matched by name at run time, so updateFaults() has to stay a slot
    // with this exact signature; after a rename the code would still compile, but the list would
    // stop following the event log's signal.
    faultsRefreshDelay.connectDelayed(EL_EventLogDBbase::instance(), SIGNAL(updatedFaults()), this,
                                      SLOT(updateFaults()), FaultsRefreshMs);

    AUK_90006 *bar = lozengeBar();
    bar->setRightButtonTextById(SaveKey);
    bar->setRightButtonVisible(m_accessLevel > SystemStatusZoneScreens::NoSaveAccess);

    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, this, [this] { getPanelStatusCounts(); });
    getPanelStatusCounts();

    updateActiveFire();
    updateActiveNonFire();
    updateDisablements();
    updateFaults();
    activeFireViewer.activate();

    // Lets each model react once a card change has settled in its view. The faults list is left
    // out because updateFaults() makes the same connection for it on every refill.
    for (const auto &[viewer, model] :
         {std::pair<StatusViewer *, SystemStatusPointsModel *>{&activeFireViewer, activeFireModel.data()},
          {&activeNonFireViewer, activeNonFireModel.data()},
          {&disablementsViewer, disablementsModel.data()}}) {
        if (AUK_90022 *view = cardViewOf(viewer))
            connect(view, &AUK_90022::itemChangedSettlePeriodExpired, model,
                    &SystemStatusPointsModel::uiItemChangedUpdate);
    }
    for (StatusViewer *viewer :
         {static_cast<StatusViewer *>(&activeFireViewer), static_cast<StatusViewer *>(&activeNonFireViewer),
          static_cast<StatusViewer *>(&faultsViewer)}) {
        if (AUK_90022 *view = cardViewOf(viewer))
            connect(view, &AUK_90022::scrolledBetween, this, &Self::setLeftButtonVisibility);
    }
    connect(&disablementsViewer, &EventsSummaryViewer::listScrolled, this, &Self::setLeftButtonVisibility);
    // Values that arrive for a point can turn the left key from disable to enable. Only the active
    // lists take part: the disablements key is for enabling, and the faults key does not look at
    // the values.
    connect(activeFireModel.data(), &SystemStatusPointsModel::updatedPointValueModel, this, &Self::dataArrived);
    connect(activeNonFireModel.data(), &SystemStatusPointsModel::updatedPointValueModel, this, &Self::dataArrived);

    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
            &Self::updateActiveFire);
    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
            &Self::updateActiveNonFire);
    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
            &Self::updateDisablements);
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Each page refills both active lists, ActiveFireMap included, so a change on the fire map
    // also refreshes the non-fire list. The non-fire map is connected on its own and leaves the
    // fire list alone.
    for (const int page : {14, 140, 145, 141, ActiveFireMap}) {
        maps->connectMapUpdated(page, this, [this] { updateActiveFire(); });
        maps->connectMapUpdated(page, this, [this] { updateActiveNonFire(); });
    }
    // The non-fire list shows the points of its own map of active points.
    maps->connectMapUpdated(ActiveNonFireMap, this, [this] { updateActiveNonFire(); });
    for (const int page : {14, 15})
        maps->connectMapUpdated(page, this, [this] { updateDisablements(); });
    for (const int page : {144, 140, 141, 14})
        maps->connectMapUpdated(page, this, [this] { updateFaults(); });

    bar->show();
    setLeftButtonVisibility();
    // updateFaults() runs one fixed query and reads none of these choices, so the buttons would
    // have no effect on this list.
    for (AUK_90003 *radio : {&faultsViewer.active, &faultsViewer.disabled, &faultsViewer.forced})
        radio->hide();
}

AUK_30025::~AUK_30025() = default;

// Compares the addresses of the member viewers. A null or foreign viewer gives a null model, which
// callers have to test for.
SystemStatusPointsModel *AUK_30025::currentModel() const
{
    const StatusViewer *viewer = currentViewer();
    if (viewer == &activeFireViewer)
        return activeFireModel.data();
    if (viewer == &activeNonFireViewer)
        return activeNonFireModel.data();
    if (viewer == &disablementsViewer)
        return disablementsModel.data();
    if (viewer == &faultsViewer)
        return faultsModel.data();
    return nullptr;
}

// Has to be the first call of an activation slot, since it drops whatever the middle key was
// connected to; a slot that needs that key connects it afterwards. The right key is only
// relabelled here, as print() works out its own action from the list in view.
void AUK_30025::activateList(StatusViewer *viewer, Action leftAction, bool printsOnPanel)
{
    AUK_90006 *bar = lozengeBar();
    // A null receiver and method remove every connection of that signal. Without this, one press
    // would also run the actions of the lists visited before, because they share the bar.
    disconnect(bar, &AUK_90006::leftButtonClicked, nullptr, nullptr);
    disconnect(bar, &AUK_90006::middleButtonClicked, nullptr, nullptr);
    connect(bar, &AUK_90006::leftButtonClicked, this, leftAction);
    bar->setRightButtonTextById(printsOnPanel ? PrintKey : SaveKey);
    // Activating the list already in view leaves its timer running. On a real change the old
    // view's timer is stopped first, while currentViewer() still names that view.
    if (currentViewer() != viewer) {
        if (AUK_90022 *view = cardViewOf(currentViewer()))
            view->stopInformationRefreshTimer();
        setCurrentViewer(viewer);
        if (AUK_90022 *view = cardViewOf(viewer))
            view->startInformationRefreshTimer();
    }
    checkAndUpdateFlavor();
    setLeftButtonVisibility();
}

void AUK_30025::showUnforceKey(const SystemStatusViewerIsolatedForced &viewer, int userLevel)
{
    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonTextById(UnforceKey);
    bar->setMiddleButtonVisible(m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN && m_userLevel >= userLevel
                                && viewer.forced.isChecked());
}

// The right key reads print only when the panel option is set and the user level is high enough.
// print() repeats the same test, so the two have to be changed together or label and action will
// disagree.
void AUK_30025::activeFireActivated()
{
    activateList(&activeFireViewer, &AUK_30025::disableFireWarnings,
                 model::instance()->isPanelOptionSet(PrintActivePointsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel);
    // Comes after activateList(), which has just cleared this signal; made earlier, the connection
    // would be lost.
    connect(lozengeBar(), &AUK_90006::middleButtonClicked, this, &AUK_30025::unForcePoint);
    showUnforceKey(activeFireViewer, UnforceLevelOnActivation);
}

void AUK_30025::activeNonFireActivated()
{
    activateList(&activeNonFireViewer, &AUK_30025::disableNonFireWarnings,
                 model::instance()->isPanelOptionSet(PrintActivePointsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel);
    connect(lozengeBar(), &AUK_90006::middleButtonClicked, this, &AUK_30025::unForcePoint);
    showUnforceKey(activeNonFireViewer, UnforceLevelOnActivation);
}

void AUK_30025::disablementsActivated()
{
    activateList(&disablementsViewer, &AUK_30025::enableDisablements,
                 model::instance()->isPanelOptionSet(EventsSummaryCommon::PrintDisablementsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel);
    lozengeBar()->setMiddleButtonVisible(false);
}

void AUK_30025::faultsActivated()
{
    activateList(&faultsViewer, &AUK_30025::disableFaults,
                 model::instance()->isPanelOptionSet(EventsSummaryCommon::PrintFaultsOption) && m_userLevel >= EventsSummaryCommon::PrintFaultsLevel);
    lozengeBar()->setMiddleButtonVisible(false);
}

void AUK_30025::getPanelStatusCounts()
{
    disablementsViewer.button()->setButtonValue(QString::number(PanelCounters::instance()->disablements(TC::cSystemTotals)));
}

// Detaches the model before filling it, so the viewer does not follow each change while the rows
// are rebuilt, then attaches it again with the delegate all lists share.
void AUK_30025::refill(EventsSummaryViewer *viewer, SystemStatusPointsModel *model,
                       void (*fill)(SystemStatusPointsModel *))
{
    viewer->disconnectModel(model);
    fill(model);
    viewer->setModel(model, &listDelegate, true);
}

// The disabled choice is tested first, then forced; with neither set the list shows the active
// points of its own map. The counter follows the choice: with forced selected and 3 forced points
// the button reads 3, even if 20 points are active. A list out of view is refilled too, but the
// status and left key still follow the current one.
void AUK_30025::refreshActiveList(SystemStatusViewerIsolatedForced &viewer, SystemStatusPointsModel *model, bool fire)
{
    viewer.disconnectModel(model);
    if (viewer.disabled.isChecked())
        fire ? fillFireDisableMapModel(model) : fillNonFireDisableMapModel(model);
    else if (viewer.forced.isChecked())
        fire ? fillFireForceMapModel(model) : fillNonFireForceMapModel(model);
    else
        fillPointDataMapModel(model, fire ? ActiveFireMap : ActiveNonFireMap);
    viewer.setModel(model, &listDelegate, true);
    viewer.button()->setButtonValue(QString::number(model->rowCount()));
    checkAndUpdateFlavor();
    setLeftButtonVisibility();
    // Another list's middle key is that list's own: an unforce key shown
    // over it would act on that list's centred point.
    if (currentViewer() == &viewer)
        showUnforceKey(viewer, UnforceLevelAfterRefresh);
}

void AUK_30025::updateActiveFire()
{
    refreshActiveList(activeFireViewer, activeFireModel.data(), true);
}

void AUK_30025::updateActiveNonFire()
{
    refreshActiveList(activeNonFireViewer, activeNonFireModel.data(), false);
}

void AUK_30025::updateDisablements()
{
    refill(&disablementsViewer, disablementsModel.data(), &fillDisabled);
    disablementsViewer.button()->setButtonValue(QString::number(disablementsModel->rowCount()));
    checkAndUpdateFlavor();
    if (currentViewer() == &disablementsViewer)
        setLeftButtonVisibility();
}

void AUK_30025::updateFaults()
{
    refill(&faultsViewer, faultsModel.data(), &fillFaults);
    faultsViewer.button()->setButtonValue(QString::number(PanelCounters::instance()->faults(TC::cSystemTotals)));
    if (AUK_90022 *view = cardViewOf(&faultsViewer)) {
        // Qt lets the same connection be made repeatedly, and each copy fires. Dropping it first
        // keeps it single; after five refills the model would otherwise update five times for one
        // settled card.
        disconnect(view, &AUK_90022::itemChangedSettlePeriodExpired, faultsModel.data(),
                   &SystemStatusPointsModel::uiItemChangedUpdate);
        connect(view, &AUK_90022::itemChangedSettlePeriodExpired, faultsModel.data(),
                &SystemStatusPointsModel::uiItemChangedUpdate);
    }
    checkAndUpdateFlavor();
    if (currentViewer() == &faultsViewer)
        setLeftButtonVisibility();
}

// For the active lists only the disabled choice with at least one row counts as an active
// condition: 4 disabled points give true, 4 active or forced ones give false. Faults and
// disablements use the system totals, so their result does not depend on the rows loaded.
void AUK_30025::checkAndUpdateFlavor()
{
    const StatusViewer *viewer = currentViewer();
    const PanelCounters *counters = PanelCounters::instance();
    if (viewer == &activeFireViewer)
        setActiveConditions(activeFireViewer.disabled.isChecked() && activeFireModel->rowCount() > 0);
    else if (viewer == &activeNonFireViewer)
        setActiveConditions(activeNonFireViewer.disabled.isChecked() && activeNonFireModel->rowCount() > 0);
    else if (viewer == &faultsViewer)
        setActiveConditions(counters->faults(TC::cSystemTotals) != 0);
    else if (viewer == &disablementsViewer)
        setActiveConditions(counters->disablements(TC::cSystemTotals) != 0);
    updatePageStatus();
}

void AUK_30025::setLeftButtonVisibility()
{
    AUK_90006 *bar = lozengeBar();
    const SystemStatusPointsModel *list = currentModel();
    if (!list) {
        bar->setLeftButtonVisible(false);
        return;
    }
    // A starting text only: on the active lists testCentredPoint() may replace it once the point's
    // values are known.
    bar->setLeftButtonTextById(currentViewer() == &disablementsViewer ? EnableKey : DisableKey);
    const QModelIndex card = centreCard(currentViewer());
    // A missing role converts to 0 with toInt(), so validity is checked first to keep a row
    // without a channel kind from being compared as if it had one.
    const bool loopPoint = card.isValid() && card.data(R::ChannelKindRole).isValid()
                           && card.data(R::ChannelKindRole).toInt() == TC::eLoopChannel;
    bar->setLeftButtonVisible(list->rowCount() > 0 && isDisableActionAllowed(loopPoint));
}

// True if at least one part the point has is still enabled. With capability bits 0x03 and status
// bits 0x04 the input is already disabled but the output is not, so the result is true; status
// bits 0x0C make it false.
bool AUK_30025::pointCanBeDisabled(const QModelIndex &row, SystemStatusPointsModel *model)
{
    PointValueDetails values;
    // The null test has to stand before the fetch, which dereferences the model. If no values can
    // be had for the point the answer is false, and the callers then choose enabling.
    if (!row.isValid() || !model || !model->fetcher().getPointValues(SystemStatusZoneScreens::pointOfRow(row), values))
        return false;
    const bool input = (values.capabilityBits & PointHasInput) && !(values.statusBits & PointInputDisabled);
    const bool output = (values.capabilityBits & PointHasOutput) && !(values.statusBits & PointOutputDisabled);
    return input || output;
}

// Values arrive for points anywhere in the list, but the key concerns only the centred card, so
// other points leave its text alone here.
void AUK_30025::testCentredPoint(SystemStatusViewerIsolatedForced &viewer, SystemStatusPointsModel *model,
                                 const SimplePointInfo &point)
{
    const QModelIndex row = centreCard(&viewer);
    if (row.isValid() && SystemStatusZoneScreens::pointOfRow(row) == point)
        lozengeBar()->setLeftButtonTextById(pointCanBeDisabled(row, model) ? DisableKey : EnableKey);
}

void AUK_30025::dataArrived(SimplePointInfo point)
{
    if (currentViewer() == &activeFireViewer) {
        testCentredPoint(activeFireViewer, activeFireModel.data(), point);
    } else if (currentViewer() == &activeNonFireViewer) {
        // Writes the default disable text, so it has to run before testCentredPoint(), which may
        // change it to enable.
        setLeftButtonVisibility();
        testCentredPoint(activeNonFireViewer, activeNonFireModel.data(), point);
    }
}

void AUK_30025::disableActivePoint(SystemStatusViewerIsolatedForced &viewer, SystemStatusPointsModel *model)
{
    const QModelIndex row = centreCard(&viewer);
    if (!row.isValid())
        return;
    // Under the disabled choice the card is offered for enabling. A forced point may be in either
    // state, so its values decide: an input-only point with its input disabled gets EnableKind. A
    // plain active point gets FireWarningsKind without a look at its values.
    int kind = FireWarningsKind;
    if (viewer.disabled.isChecked())
        kind = EnableKind;
    else if (viewer.forced.isChecked())
        kind = pointCanBeDisabled(row, model) ? FireWarningsKind : EnableKind;
    showDisableSelection(kind, row, true, -1, 0);
}

void AUK_30025::disableFireWarnings()
{
    disableActivePoint(activeFireViewer, activeFireModel.data());
}

void AUK_30025::disableNonFireWarnings()
{
    disableActivePoint(activeNonFireViewer, activeNonFireModel.data());
}

void AUK_30025::disableFaults()
{
    const QModelIndex row = centreCard(currentViewer());
    if (row.isValid())
        showDisableSelection(FaultsKind, row, true, -1, 0);
}

void AUK_30025::enableDisablements()
{
    const QModelIndex row = centreCard(&disablementsViewer);
    if (row.isValid())
        showDisableSelection(EnableKind, row, true, -1, 0);
}

void AUK_30025::unForcePoint()
{
    const QModelIndex row = centreCard(currentViewer());
    if (!row.isValid())
        return;
    // The point is copied out before the popup goes up, because a row index is only valid until
    // its model changes, and a refill can change it.
    const SimplePointInfo point = SystemStatusZoneScreens::pointOfRow(row);
    auto *progress =
        new AUK_40008(1, QCoreApplication::translate("QObject", "_UNFORCE_PROGRESS_POPUPTITLE"),
                      QCoreApplication::translate("QObject", "_UNFORCE_COMPLT_214_18_INFOTEXTSTYLE"), nullptr);
    connect(progress, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    PageStack::instance()->push(progress);
    // Draws the popup before the request goes out, so the operator sees it even if sending takes a
    // while.
    PageStack::instance()->drawNow();
    SC_PointsIndividual points;
    points.setPanel(point.panel);
    points.addPoint(point.channelKind, point.channelAddress, point.channelNumber, point.point);
    SyncClient::instance()->sendForcePoints(0, points);
    // Marks the end of sending, not of the panel's work: no answer is awaited here.
    progress->tasksCompleted(1);
    progress->setFinishedButtons();
}

void AUK_30025::print()
{
    SyncClient *client = SyncClient::instance();
    const model *panelModel = model::instance();
    const StatusViewer *viewer = currentViewer();
    const bool activePrinter = panelModel->isPanelOptionSet(PrintActivePointsOption) && m_userLevel >= EventsSummaryCommon::PrintListsLevel;
    if ((viewer == &activeFireViewer || viewer == &activeNonFireViewer) && activePrinter) {
        const auto &list = static_cast<const SystemStatusViewerIsolatedForced &>(*viewer);
        // The three choices become two fields: active sends state 2 and forced 0, disabled sends 1
        // and 0, forced sends 2 and 1.
        quint8 state = 2;
        quint8 forced = 0;
        if (list.disabled.isChecked())
            state = 1;
        else if (list.forced.isChecked())
            forced = 1;
        client->sendPrintReportActivePoints(panelModel->localPanel(), ActivePointsReport, ActivePointsSelection,
                                            viewer == &activeFireViewer ? FireList : NonFireList, state, forced);
        return;
    }
    if (viewer == &faultsViewer && panelModel->isPanelOptionSet(EventsSummaryCommon::PrintFaultsOption) && m_userLevel >= EventsSummaryCommon::PrintFaultsLevel) {
        client->sendPrintReportActiveFaults(panelModel->localPanel(), 0);
        return;
    }
    if (viewer == &disablementsViewer && panelModel->isPanelOptionSet(EventsSummaryCommon::PrintDisablementsOption)
        && m_userLevel >= EventsSummaryCommon::PrintListsLevel) {
        client->sendPrintReportPointDisabled(AllPanelsPrinter, DisabledPointsSelection);
        return;
    }
    // Reached when the panel option is off, the user level is too low or no list is current; the
    // same key then saves the report.
    saveReport();
}

void AUK_30025::saveEventLog()
{
    saveReport();
}

void AUK_30025::saveReport()
{
    QSharedPointer<QAbstractItemModel> rows;
    const StatusViewer *viewer = currentViewer();
    if (viewer == &faultsViewer) {
        // A new model runs the query again, because the list in view may lag behind the event log
        // by the refresh delay. The other lists hand over their own model, whose shared pointer
        // keeps it alive while the report holds it.
        auto faults = QSharedPointer<SystemStatusPointsModel>::create(nullptr);
        faults->fillFromQuery(FaultsQuery);
        rows = faults;
    } else if (viewer == &activeFireViewer) {
        rows = activeFireModel;
    } else if (viewer == &activeNonFireViewer) {
        rows = activeNonFireModel;
    } else if (viewer == &disablementsViewer) {
        rows = disablementsModel;
    }
    if (!rows)
        return;
    SystemStatusZoneScreens::saveSystemStatusReport(rows);
}
