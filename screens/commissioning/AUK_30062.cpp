/*
 * Builds a chain of selectors for panel, device kind, loop and sensor mode on top of
 * WalkTestStartScreen, and turns the choice into two device counts and one command. A new device
 * kind reconfigures the loop list, and a new loop lets the base class pick the sensor type. The
 * chain is closed with finishChain() once its selectors and connections are in place.
 */
#include "screens/commissioning/AUK_30062.h"

#include "core/LoopCfgFilter.h"
#include "link/SC_PointsWildCard.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/WalkTestSelectors.h"
#include "paneldata/WalkTestHandler.h"
#include "screens/commissioning/WalkTestScope.h"

AUK_30062::AUK_30062(QWidget *parent)
    : WalkTestStartScreen("AUK_30062", parent)
{
    setHideLozengeBarUntilComplete(false);
    addPanelSelector();
    addTypeSelector();
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, this);
    addFilterSelector(m_loopSelector);
    addSensorSelector();
    connect(m_typeSelector, &TypeSelector::itemSelected, this, &AUK_30062::configureLoopNSensorSelectors);
    connect(m_loopSelector, &FilterSelector::valueChanged, this, &WalkTestStartScreen::autoSelectSensorType);
    finishChain();
}

AUK_30062::~AUK_30062()
{
    // The selector holds a pointer to the base class's filter model, so it is deleted here while
    // that model still exists.
    delete m_loopSelector;
}

void AUK_30062::configureLoopNSensorSelectors(int)
{
    // Sounders are tested together: the loop list's all row says so.
    if (choosesSounders())
        m_loopSelector->setAllEntry(tr("_ALL_FIM_LISTITEM"), LoopFilterSelector::AllLoops);
    else
        m_loopSelector->clearAllEntry();
    // Run after the all row has been set or cleared, so that the rebuilt list matches the kind
    // just chosen.
    m_loopSelector->updateModel();
    followDeviceKind(m_loopSelector);
}

bool AUK_30062::scopeChosen()
{
    return m_loopSelector->selectedLoop() != LoopFilterSelector::NoLoop;
}

QVector<WalkTestStartScreen::Filter> AUK_30062::loopFilters(bool activeOnly) const
{
    QVector<Filter> filters = deviceKindFilters(activeOnly);
    // Places the loop filter second, behind the first device-kind filter. This relies on
    // deviceKindFilters() returning at least one entry, since an insert past the end of a QVector
    // is not allowed.
    filters.insert(1, Filter(new LoopCfgFilter(quint8(m_loopSelector->selectedLoop()), true)));
    return filters;
}

int AUK_30062::countDevicesInTest()
{
    return countOnPanel(loopFilters(false));
}

int AUK_30062::countActiveDevices()
{
    return countOnPanel(loopFilters(true));
}

void AUK_30062::sendWalkTestCommand()
{
    const int loop = m_loopSelector->selectedLoop();
    // Tested before the loop is narrowed to eight bits for the scope, where NoLoop could pass for
    // a real loop address.
    if (loop == LoopFilterSelector::NoLoop)
        return;
    const int kind = m_typeSelector->selectedDirection();
    const int typeBit = m_typeSelector->selectedTypeBit();
    const SC_PointsWildCard scope(m_filterModel.selectedPanel, WalkTestScope::channelKind(typeBit), quint8(loop),
                                  WalkTestScope::AnyChannelNumber, WalkTestScope::AnyDevice, WalkTestScope::Pattern,
                                  quint32(kind), quint32(typeBit), WalkTestScope::AllZones);
    WalkTestHandler::instance()->requestStopWalkTest(kind, sensorMode(), scope);
}
