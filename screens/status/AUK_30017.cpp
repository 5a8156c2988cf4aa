/*
 * Narrows the points by zone, function and status, and opens a status screen for those selected.
 * The selectors share m_filterModel, and the constructor adds them in the order zones, functions,
 * then status with the points.
 */
#include "screens/status/AUK_30017.h"

#include "link/SimplePointInfo.h"
#include "listscreens/FunctionsSelector.h"
#include "listscreens/PointStatusSelector.h"
#include "listscreens/PointsSelector.h"
#include "pointmodels/model.h"
#include "screens/status/AUK_30018.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"

#include <QVector>

namespace {

constexpr int ByFunctionTitle = 46;

} // namespace

AUK_30017::AUK_30017(int accessLevel, int userLevel, QWidget *parent)
    : ZoneActionScreen(QStringLiteral("AUK_30017"), FilterModel::FunctionStatusDisable, parent)
    , m_accessLevel(accessLevel)
    , m_userLevel(userLevel)
{
    SystemStatusZoneScreens::setHeader(this, ByFunctionTitle);
    lozengeBar()->setLeftButtonTextById(ViewStatusKey);
    addZoneSelectors(ZoneChoice::Grouped);
    m_functionsSelector = new FunctionsSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_functionsSelector);
    m_pointStatusSelector = new PointStatusSelector(&m_filterModel, buttonGroup(), this);
    addActionAndPoints(m_pointStatusSelector);
}

AUK_30017::~AUK_30017()
{
    // Both selectors hold a pointer to m_filterModel, which is gone by the time the QWidget base
    // deletes its children, so they are deleted here first.
    delete m_functionsSelector;
    delete m_pointStatusSelector;
}

void AUK_30017::updateLozengeBar(int count)
{
    lozengeBar()->setLeftButtonVisible(count > 0);
}

void AUK_30017::sendSlot()
{
    QVector<SimplePointInfo> points;
    pointsSelector()->selectedPoints(points);
    // With nothing selected, no screen is opened.
    if (points.isEmpty())
        return;
    // The third argument is 1 only if the panel supports the IP last pass test date.
    PageStack::instance()->push(new AUK_30018(tr("_SYSTEM_STATUS_FUNCTIONS_LOGTITLE"), points,
                                              model::instance()->isIpLastPassTestDateSupported() ? 1 : 0, nullptr));
}
