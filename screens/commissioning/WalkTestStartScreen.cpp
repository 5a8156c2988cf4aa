/*
 * Builds a walk-test start screen from a chain of selectors that narrow one shared filter model,
 * and turns the finished choice into device counts and a start key. Derived screens add the
 * selectors they need, then call finishChain(); selectors never added stay null, which several
 * methods test for. Changes in the selectors reach updateLozengeBar(), which swaps the list for
 * the summary pane once the choice is complete. The start key leads to sendSlot(), which opens the
 * summary page and starts a timer, and the timer calls the derived screen's sendWalkTestCommand().
 */
#include "screens/commissioning/WalkTestStartScreen.h"

#include "core/SC_Timer.h"
#include "core/SimplePointFilter.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/WalkTestSelectors.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/CountFacade.h"
#include "pointmodels/PointDataMapFilter.h"
#include "pointmodels/WalktestPointFilter.h"
#include "pointmodels/model.h"
#include "screens/commissioning/AUK_30065.h"
#include "screens/commissioning/WalkTestScope.h"
#include "screens/control/ZoneJumpKey.h"
#include "screens/popups/AUK_40027.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/TextIds.h"
#include "widgets/WalkTestIcons.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QStackedWidget>

namespace {

constexpr int SendDelayMs = 10;
constexpr int InProgressMessage = 117;
constexpr int SoundersMap = 135;
constexpr int DetectorsAndInputsMap = 131;
constexpr int CallPointsKind = WalktestPointFilter::CallPointsTest;
constexpr int SoundersKind = WalktestPointFilter::SoundersTest;
// The same row numbers address the label in setMessage() and the count in setCounterNumber(), so
// both must stay in step.
enum PaneRow { ActiveRow = 0, InTestRow = 1 };
constexpr int CountBox = 0;

} // namespace

WalkTestStartScreen::WalkTestStartScreen(const char *name, QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_sendDelay(SC_Timer::create(this))
{
    setObjectName(QLatin1String(name));
    setWalkTestIcons(this);
    setFixedFlavour(1, YELLOW);
    setTitleById(TextIds::HeaderTitle::WalkTest);
    m_filterModel.hidePanelsInWalkTest = true;
    m_sendDelay->setSingleShot(true);
    connect(m_sendDelay, &SC_Timer::timeout, this, &WalkTestStartScreen::sendWalkTestCommand);

    AUK_90004 *pane = summaryStatus();
    pane->setMessage(ActiveRow, AUK_90004::tr("_ACTIVE_INFOITEM"), AUK_90004Base::LabelAndCount);
    pane->setMessage(InTestRow, AUK_90004::tr("_DEVICES_IN_TEST_INFOITEM"), AUK_90004Base::LabelAndCount);
    pane->setTitle(AUK_90004::tr("_WALKTEST_SUMMARY_INFOTITLE"));
    pane->setBoxType(CountBox);
    pane->panelConnected(true, false);
}

WalkTestStartScreen::~WalkTestStartScreen()
{
    // Most selectors hold a pointer to m_filterModel. Members are destroyed before the QWidget
    // base deletes its children, so selectors left to the base would outlive the model they point
    // to. Deleting one that was never added is harmless, as its pointer is null.
    delete m_sensorSelector;
    delete m_typeSelector;
    delete m_logicalZoneSelector;
    delete m_zoneSelector;
    delete m_panelSelector;
}

void WalkTestStartScreen::addPanelSelector()
{
    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &WalkTestStartScreen::panelSelectorChanged);
}

void WalkTestStartScreen::addZoneSelectors(bool multiple)
{
    // With logical zones neither a panel selector nor a plain zone selector is built, so code that
    // uses either pointer must allow for null.
    if (TeskGlobalConfig::instance()->getLogicalZones()) {
        m_logicalZoneSelector = new LogicalZoneSelector(&m_filterModel, buttonGroup(), this, multiple, multiple);
        addFilterSelector(m_logicalZoneSelector);
        m_logicalZoneSelector->setCurrent(true);
        connect(m_logicalZoneSelector, &FilterSelector::valueChanged, this, &AUK_10017::setLeftButtonInvisible);
        connect(m_logicalZoneSelector, &FilterSelector::valueChanged, this,
                &WalkTestStartScreen::logicalZoneSelectorChanged);
        return;
    }
    addPanelSelector();
    m_zoneSelector = new ZoneSelector(&m_filterModel, buttonGroup(), multiple, multiple, this);
    addFilterSelector(m_zoneSelector);
    // A new panel or zone makes the earlier choice stale, so the start key goes until
    // updateLozengeBar() shows it again.
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_10017::setLeftButtonInvisible);
    connect(m_zoneSelector, &FilterSelector::valueChanged, this, &AUK_10017::setLeftButtonInvisible);
}

void WalkTestStartScreen::addTypeSelector()
{
    m_typeSelector = new TypeSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_typeSelector);
}

void WalkTestStartScreen::addSensorSelector()
{
    m_sensorSelector = new MultiSensorSelector(buttonGroup(), this);
    addFilterSelector(m_sensorSelector);
    connect(m_sensorSelector, &FilterSelector::valueChanged, this, &WalkTestStartScreen::updateLozengeBar);
    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonVisible(false);
    bar->setLeftButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    bar->setLeftButtonTextById(StartKey);
    // The start key is wired only here, so a screen needs the sensor selector even for device
    // kinds that hide its filter button.
    connect(bar, &AUK_90006::leftButtonClicked, this, &WalkTestStartScreen::sendSlot);
}

void WalkTestStartScreen::finishChain()
{
    // Runs after the selectors are connected, so that a change signalled by the preselection finds
    // its slots in place. Screens with logical zones have no panel to preselect.
    if (m_panelSelector)
        m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    lozengeBar()->show();
}

void WalkTestStartScreen::followDeviceKind(FilterSelector *scope)
{
    const int kind = m_typeSelector->selectedDirection();
    const bool modeless = kind == CallPointsKind || kind == SoundersKind;
    setFilterButtonVisible(m_sensorSelector, !modeless);
    // Dropping the old connection first keeps repeated calls from stacking up, which would run
    // updateLozengeBar() several times per change. Qt runs slots in the order of connection, so
    // for a zone selector wired in addZoneSelectors() the key is hidden first and then shown again
    // if the count allows it.
    disconnect(m_scopeShowsKey);
    if (modeless)
        m_scopeShowsKey = connect(scope, &FilterSelector::valueChanged, this, &WalkTestStartScreen::updateLozengeBar);
}

void WalkTestStartScreen::autoSelectSensorType(int)
{
    m_sensorSelector->filterEditor();
    m_sensorSelector->selectFirstItem();
}

void WalkTestStartScreen::updateLozengeBar(int count)
{
    AUK_90006 *bar = lozengeBar();
    if (count <= 0 || !scopeChosen()) {
        bar->setLeftButtonVisible(false);
        bar->setScrollButtonsVisible(true);
        return;
    }
    stackedWidget()->hide();
    setFilterLinkVisible(false);
    bar->setLeftButtonTextById(StartKey);
    bar->setLeftButtonVisible(true);
    // Must follow the line that shows the start key: the refresh hides the key again when no
    // device would be tested, and in the reverse order an empty choice could be started.
    refreshSummaryPane();
    summaryStatus()->show();
    bar->setScrollButtonsVisible(false);
}

void WalkTestStartScreen::refreshSummaryPane()
{
    AUK_90004 *pane = summaryStatus();
    const int inTest = countDevicesInTest();
    pane->setCounterNumber(ActiveRow, countActiveDevices());
    pane->setCounterNumber(InTestRow, inTest);
    // Nothing to test, nothing to start.
    if (inTest == 0)
        lozengeBar()->setLeftButtonVisible(false);
}

void WalkTestStartScreen::sendSlot()
{
    const WalkTestSummary &summary = WalkTestHandler::instance()->summary(m_filterModel.selectedPanel);
    // The state is read at the key press, not when the panel was chosen, so a test begun in the
    // meantime is noticed. No command is sent in that case.
    if (summary.isActive()) {
        PageStack::instance()->push(
            new AUK_40027(QCoreApplication::translate("AUK_40040", "_WALKTEST_ALREADY_IN_PROGRESS_POPUPTITLE"),
                          InProgressMessage, true));
        return;
    }
    PageStack::instance()->push(new AUK_30065(nullptr));
    // Sent from under the summary once it is up: its first view of the
    // panel is the one before the start.
    m_sendDelay->start(SendDelayMs);
}

void WalkTestStartScreen::panelSelectorChanged(int count)
{
    offerSoundersFor(count);
}

void WalkTestStartScreen::logicalZoneSelectorChanged(int count)
{
    offerSoundersFor(count);
}

// Sounders are walk tested only where the panel says it can, and always on
// this panel.
void WalkTestStartScreen::offerSoundersFor(int count)
{
    // An empty choice leaves the offer as it was, and a screen may have no type selector at all.
    if (count <= 0 || !m_typeSelector)
        return;
    const quint8 panel = m_filterModel.selectedPanel;
    m_typeSelector->setShowSounders(WalkTestHandler::instance()->summary(panel).extraValue() > 0
                                    || panel == model::instance()->localPanel());
}

void WalkTestStartScreen::enableDisableJumpButton()
{
    // addZoneSelectors() builds one zone selector or the other, so one of these two pointers is
    // null.
    updateZoneJumpKey(lozengeBar(), m_jumpConnection, m_zoneSelector, m_logicalZoneSelector);
}

int WalkTestStartScreen::countOnPanel(const QVector<Filter> &chain)
{
    int counter = 0;
    // The facade counts into the local variable through the pointer it is given, so the result is
    // valid only after run().
    CountFacade facade(m_filterModel.selectedPanel, &counter);
    facade.setFilter(SimplePointFilter::chainOf(chain));
    facade.run();
    return counter;
}

QVector<WalkTestStartScreen::Filter> WalkTestStartScreen::deviceKindFilters(bool activeOnly) const
{
    QVector<Filter> filters{
        Filter(new WalktestPointFilter(m_typeSelector->selectedTypeBit(), m_typeSelector->selectedDirection()))};
    // The activity filter is added to the kind filter, not put in its place, so the active count
    // covers only devices of the chosen kind.
    if (activeOnly)
        filters << Filter(new PointDataMapFilter(activityMap(), false));
    return filters;
}

QList<quint8> WalkTestStartScreen::chosenZones() const
{
    // The logical zones win if present; a screen with no zone selector gets an empty list.
    if (m_logicalZoneSelector)
        return m_logicalZoneSelector->selectedZones();
    return m_zoneSelector ? m_zoneSelector->selectedZones() : QList<quint8>();
}

bool WalkTestStartScreen::choosesSounders() const
{
    return m_typeSelector->selectedTypeBit() == WalkTestScope::SoundersTypeBit;
}

int WalkTestStartScreen::activityMap() const
{
    // Type bit 8 selects map 135; any other type bit, such as 3, selects map 131.
    return choosesSounders() ? SoundersMap : DetectorsAndInputsMap;
}

int WalkTestStartScreen::sensorMode() const
{
    return m_sensorSelector->selectedMode();
}
