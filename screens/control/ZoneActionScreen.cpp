/*
 * Builds the filters of a screen that acts on chosen points, with the selectors made here sharing
 * one filter model. A subclass calls addZoneSelectors before addActionAndPoints, which preselects
 * on the panel selector made by the first call. From then on a change in the points filter reaches
 * the subclass through updateLozengeBar and the left key through sendSlot, while a change of the
 * current filter sets the middle key anew.
 */
#include "screens/control/ZoneActionScreen.h"

#include "core/TeskGlobalConfig.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/ZoneSelector.h"
#include "screens/control/ZoneJumpKey.h"
#include "widgets/AUK_90006.h"

ZoneActionScreen::ZoneActionScreen(const QString &name, int pointsKind, QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
{
    setObjectName(name);
    m_filterModel.pointsKind = pointsKind;
    m_filterModel.zonesWithPointsOnly = true;
}

ZoneActionScreen::~ZoneActionScreen()
{
    // The selectors go before m_filterModel does, since each was given its address. Those never
    // made are null, and deleting null does nothing.
    delete m_panelSelector;
    delete m_zoneSelector;
    delete m_logicalZoneSelector;
    delete m_pointsSelector;
}

void ZoneActionScreen::addZoneSelectors(ZoneChoice choice)
{
    const bool grouped = choice == ZoneChoice::Grouped;
    // With logical zones on, one selector stands for both panel and zone, so m_panelSelector and
    // m_zoneSelector stay null.
    if (TeskGlobalConfig::instance()->getLogicalZones()) {
        m_logicalZoneSelector = new LogicalZoneSelector(&m_filterModel, buttonGroup(), this, grouped, grouped);
        addFilterSelector(m_logicalZoneSelector);
        m_logicalZoneSelector->setCurrent(true);
        return;
    }
    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    m_zoneSelector = new ZoneSelector(&m_filterModel, buttonGroup(), false, grouped, this);
    addFilterSelector(m_zoneSelector);
}

void ZoneActionScreen::addActionAndPoints(FilterSelector *action)
{
    addFilterSelector(action);
    m_pointsSelector = new PointsSelector(&m_filterModel, buttonGroup(), this);
    m_pointsSelector->setLogicalAddressing(TeskGlobalConfig::instance()->getLogicalAddr());
    addFilterSelector(m_pointsSelector);
    m_pointsSelector->setSortingEnabled(true);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    connect(m_pointsSelector, &FilterSelector::valueChanged, this, &ZoneActionScreen::updateLozengeBar);
    connect(bar, &AUK_90006::leftButtonClicked, this, &ZoneActionScreen::sendSlot);
    connect(this, &gui::FilterSelectorsScreenTemplate::filterCurrentlyActive, this,
            &ZoneActionScreen::enableDisableJumpButton);
    if (m_panelSelector)
        m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
    // Sets the middle key for the filter current now; the signal connected above covers later
    // changes only.
    enableDisableJumpButton();
}

void ZoneActionScreen::enableDisableJumpButton()
{
    updateZoneJumpKey(lozengeBar(), m_jumpConnection, m_zoneSelector, m_logicalZoneSelector);
}
