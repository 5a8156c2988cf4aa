/*
 * Builds a menu from two filter selectors that share one FilterModel and button group, and turns
 * their state into a page pushed on the stack. A change in the type selector runs
 * updateLozengeBar, which shows or hides the left key, and the key runs showStats. Nothing is kept
 * between the two steps: showStats asks both selectors again when the key is pressed.
 */
#include "screens/control/AUK_30120.h"

#include "listscreens/AdvancedStatsSelecter.h"
#include "listscreens/PanelSelector.h"
#include "screens/commissioning/AUK_30121.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/EventLogIcons.h"
#include "widgets/SoftKeyIds.h"

namespace {

constexpr int AdvancedStatsTitle = 1;

} // namespace

AUK_30120::AUK_30120(QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_typeSelector(new AdvancedStatsSelecter(&m_filterModel, buttonGroup(), this))
    , m_panelSelector(new PanelSelector(&m_filterModel, buttonGroup(), this))
{
    setObjectName(QStringLiteral("AUK_30120"));
    setTitleById(AdvancedStatsTitle);
    setEventLogIcons(this);
    addFilterSelector(m_typeSelector);

    m_panelSelector->setUseNetworkPanelList(true);
    m_panelSelector->setShowAllPanelsItem(true);
    addFilterSelector(m_panelSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(ViewKey);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);

    connect(m_typeSelector, &FilterSelector::valueChanged, this, &AUK_30120::updateLozengeBar);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30120::showStats);
    setHideLozengeBarUntilComplete(false);
    bar->show();
}

AUK_30120::~AUK_30120() = default;

void AUK_30120::updateLozengeBar(int count)
{
    // The key starts hidden and follows the count of the type selector alone, since no change of
    // the panel selector is connected here.
    lozengeBar()->setLeftButtonVisible(count > 0);
    quint8 panel = PanelSelector::AllPanels;
    if (m_panelSelector->hasAllPanelsItem() && !m_panelSelector->selectedPanel(&panel))
        m_panelSelector->preselectPanel(false);
}

void AUK_30120::showStats()
{
    quint8 panel = PanelSelector::AllPanels;
    // Without a picked panel the request covers all panels, whereas a missing type ends the call
    // below with no page pushed.
    if (m_panelSelector->hasAllPanelsItem() && !m_panelSelector->selectedPanel(&panel))
        panel = PanelSelector::AllPanels;
    int type = 0;
    if (!m_typeSelector->selectedType(&type))
        return;
    PageStack::instance()->push(new AUK_30121(panel, type, this));
}
