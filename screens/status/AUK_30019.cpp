/*
 * Lets the user pick a panel and hands its fire and fault zone lists to AUK_30020. The screen
 * alternates between two states: choosing, with the panel list open and the View key hidden, and
 * chosen, with the list closed and View shown. The selector's valueChanged drives updateSummary(),
 * which enters the chosen state and makes or recounts the zone models; a press on the selector's
 * button goes back to choosing.
 */
#include "screens/status/AUK_30019.h"

#include "eventlog/EL_EventLogDBbase.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "screens/status/AUK_30020.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"

#include <QAbstractButton>
#include <QDebug>

namespace {

constexpr int ByZoneTitle = 48;

} // namespace

AUK_30019::AUK_30019(int accessLevel, int userLevel, QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_accessLevel(accessLevel)
    , m_userLevel(userLevel)
{
    setObjectName(QStringLiteral("AUK_30019"));
    SystemStatusZoneScreens::setHeader(this, ByZoneTitle);
    m_filterModel.fillPanels();
    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(ViewKey);
    summaryStatus()->hide();
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(false);

    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30019::sendSlot);
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_30019::updateSummary);
    if (auto *button = qobject_cast<QAbstractButton *>(m_panelSelector->button()))
        connect(button, &QAbstractButton::pressed, this, &AUK_30019::panelSelectorPressed);

    // Comes after the connections, so that a valueChanged raised here reaches updateSummary().
    m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
}

AUK_30019::~AUK_30019()
{
    // The selector was given the address of m_filterModel, a member destroyed before the base
    // class deletes its children. Deleting it here ends it while the filter model still exists.
    delete m_panelSelector;
}

void AUK_30019::updateSummary(int count)
{
    // A choice that went with its panel leaves nothing to view.
    if (count <= 0) {
        showChoosing();
        return;
    }
    m_panelSelector->filterEditor()->hide();
    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonVisible(true);
    bar->setScrollButtonsVisible(false);
    filterLink()->hide();
    setFilterLinkVisible(false);
    refreshZoneModels();
}

void AUK_30019::panelSelectorPressed()
{
    // The zone models keep the last panel's data meanwhile; the next choice recounts them.
    m_panelSelector->reset(false);
    showChoosing();
}

void AUK_30019::showChoosing()
{
    m_panelSelector->filterEditor()->show();
    filterLink()->show();
    setFilterLinkVisible(true);
    AUK_90006 *bar = lozengeBar();
    bar->setUpScrollButtonEnabled(false);
    bar->setDownScrollButtonEnabled(false);
    bar->setScrollButtonsVisible(true);
    emit updateScrollBarButtons();
    bar->setLeftButtonVisible(false);
    emit updateLozengeBarButtons();
}

void AUK_30019::sendSlot()
{
    quint8 chosen = 0;
    // The output value serves the test alone. The new screen gets the filter model's
    // selectedPanel, the same source refreshZoneModels() counts from, so panel and lists agree.
    if (!m_fireZonesModel || !m_faultZonesModel || !m_panelSelector->selectedPanel(&chosen))
        return;
    PageStack::instance()->push(new AUK_30020(m_accessLevel, m_userLevel, m_filterModel.selectedPanel, m_fireZonesModel,
                                              m_faultZonesModel, nullptr));
}

// The models are shared with the zone screens it opens, which may outlive a
// recount here: the shared pointers alone own them.
void AUK_30019::refreshZoneModels()
{
    // Read once, so that both lists are counted for the same panel.
    const quint8 panel = m_filterModel.selectedPanel;
    refreshZoneModel(m_fireZonesModel, &makeFireZonesModel, m_firesRelay, SIGNAL(updatedFires()), panel);
    refreshZoneModel(m_faultZonesModel, &makeFaultZonesModel, m_faultsRelay, SIGNAL(updatedFaults()), panel);
}

void AUK_30019::refreshZoneModel(QSharedPointer<SystemStatusFireFaultZonesModel> &model, ZonesFactory make,
                                 DelaySignal &relay, const char *logSignal, quint8 panel)
{
    // The model is made once and then reused: going from panel 3 to panel 5 sets node to 5 and
    // recounts the same object, so its relay needs no second connection. The node must be set
    // before updateModel().
    if (model) {
        model->node = panel;
        model->updateModel();
        return;
    }
    model.reset(make(panel, nullptr));
    // On failure the list stays usable but is then recounted only when a panel is chosen.
    if (!relay.connectDelayed(EL_EventLogDBbase::instance(), logSignal, model.data(), SLOT(updateModel()),
                              DelaySignal::DefaultDelayMs))
        qWarning() << "AUK_30019::refreshZoneModel"
                   << "no relay of the event log's" << logSignal;
}
