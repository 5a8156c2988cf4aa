/*
 * Chains selectors that narrow a walk test to one point and sends the request for it. The device
 * kind chosen in the type selector is passed on to the point selector, and a change in the number
 * of chosen points can lead to an automatic sensor type. The counts and the check for a chosen
 * scope read the point selector afresh through chosenPoints, so no copy of the choice can go
 * stale.
 */
#include "screens/commissioning/AUK_30095.h"

#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_PointsWildCard.h"
#include "link/SimplePointInfo.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/WalkTestSelectors.h"
#include "paneldata/WalkTestHandler.h"

AUK_30095::AUK_30095(QWidget *parent)
    : WalkTestStartScreen("AUK_30095", parent)
{
    m_filterModel.pointsKind = FilterModel::WalkTestPoints;
    addZoneSelectors(false);
    addTypeSelector();
    m_pointsSelector = new PointsSelector(&m_filterModel, buttonGroup(), this);
    // countActiveDevices looks at the first chosen point alone, so it relies on single selection.
    m_pointsSelector->setMultiSelection(false);
    m_pointsSelector->setLogicalAddressing(TeskGlobalConfig::instance()->getLogicalAddr());
    addFilterSelector(m_pointsSelector);
    m_pointsSelector->setSortingEnabled(true);
    addSensorSelector();
    connect(m_typeSelector, &TypeSelector::itemSelected, this, &AUK_30095::updateFilterSelection);
    connect(this, &gui::FilterSelectorsScreenTemplate::filterCurrentlyActive, this,
            &WalkTestStartScreen::enableDisableJumpButton);
    connect(m_pointsSelector, &FilterSelector::valueChanged, this, &AUK_30095::autoSelectSensorTypeWhileCurrent);
    finishChain();
    enableDisableJumpButton();
}

AUK_30095::~AUK_30095()
{
    // The selector was given a pointer to the filter model, which a base class holds. Left to the
    // QWidget destructor, it would be deleted after that model.
    delete m_pointsSelector;
}

void AUK_30095::updateFilterSelection(int)
{
    followDeviceKind(m_pointsSelector);
}

void AUK_30095::autoSelectSensorTypeWhileCurrent(int count)
{
    // Changes in the count are ignored while another selector is current.
    if (m_sensorSelector->isCurrent())
        autoSelectSensorType(count);
}

QVector<SimplePointInfo> AUK_30095::chosenPoints()
{
    QVector<SimplePointInfo> points;
    m_pointsSelector->selectedPoints(points);
    return points;
}

bool AUK_30095::scopeChosen()
{
    return !chosenPoints().isEmpty();
}

int AUK_30095::countDevicesInTest()
{
    return chosenPoints().size();
}

int AUK_30095::countActiveDevices()
{
    const QVector<SimplePointInfo> points = chosenPoints();
    if (points.isEmpty())
        return 0;
    const SimplePointInfo &point = points.first();
    const QBitArray map = PointDataMapsConfiguration::instance()->channelPoints(
        activityMap(), point.panel, point.channelKind, point.channelNumber, point.channelAddress);
    // The point number is the bit index. The size is checked first because testBit needs a valid
    // index: in a map of 8 bits, point 8 counts as inactive.
    return point.point < map.size() && map.testBit(point.point) ? 1 : 0;
}

void AUK_30095::sendWalkTestCommand()
{
    const int kind = m_typeSelector->selectedDirection();
    const int mode = sensorMode();
    // One request goes out for each wildcard; an empty list sends nothing.
    for (const SC_PointsWildCard &scope : m_pointsSelector->selectedPointsWildCards())
        WalkTestHandler::instance()->requestStopWalkTest(kind, mode, scope);
}
