/*
 * Three selectors work on one shared filter, so the panel and loop picked first decide which
 * points the last one offers. A choice of at least one point reveals the left key, and pressing it
 * collects the selection, sends a single command for all of it and finishes the popup in the same
 * call. What the popup's right button does depends on that moment: cancelling before it, finishing
 * the screen after it.
 */
#include "screens/commissioning/AUK_30050.h"

#include "core/ChannelKind.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "screens/popups/AUK_40012.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/TextIds.h"


namespace {

constexpr int CalibrateDDMTitle = 30;
constexpr quint8 CalibrateCommand = 0;

} // namespace

AUK_30050::AUK_30050(QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
{
    setObjectName(QStringLiteral("AUK_30050"));
    setTitleById(CalibrateDDMTitle);
    m_filterModel.pointsKind = FilterModel::LoopPointsByAttribute;
    m_filterModel.attributeMask = CalibratableAttribute;
    m_filterModel.channelKind = TC::eLoopChannel;
    m_filterModel.channelNumber = 0;

    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), true, this);
    m_pointsSelector = new PointsSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    addFilterSelector(m_loopSelector);
    addFilterSelector(m_pointsSelector);
    m_pointsSelector->setSortingEnabled(true);

    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonVisible(false);
    bar->setLeftButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    bar->setLeftButtonTextById(TextIds::SoftKey::Calibrate);

    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30050::showLozengeBar);
    connect(m_pointsSelector, &FilterSelector::valueChanged, this, &AUK_30050::showLozengeBar);
    connect(m_pointsSelector, &FilterSelector::valueChanged, this, &AUK_30050::updateLozengeBar);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30050::sendSlot);
    ServiceScreenParts::setServiceIcons(this);

    m_panelSelector->preselectPanel(false);
    bar->show();
}

AUK_30050::~AUK_30050() = default;

void AUK_30050::showLozengeBar()
{
    lozengeBar()->show();
}

void AUK_30050::updateLozengeBar(int count)
{
    // Called with the number of chosen points: 0 hides the key again, so sendSlot is not offered
    // for an empty selection.
    lozengeBar()->setLeftButtonVisible(count > 0);
}

void AUK_30050::sendSlot()
{
    SC_PointsIndividual points = m_pointsSelector->selectedPointsIndividual();
    points.setPanel(m_filterModel.selectedPanel);
    const int count = points.count();
    auto *popup = new AUK_40012(count, QObject::tr("_CALIBRATED_DDM_POPUPTEXT1BODY"),
                                QObject::tr("_CALIBRATED_POPUPITEM"), nullptr);
    // The connection is kept because the same button gets another meaning below; were it not
    // dropped, one press would run both slots.
    const QMetaObject::Connection cancel = connect(popup, &PopupFrame::rightButtonClicked, this, &AUK_10017::onCancelled);
    PageStack::instance()->push(popup);
    // Drawn now because this slot does not return to the event loop until the send is over and the
    // popup complete.
    PageStack::instance()->drawNow();

    SyncClient::instance()->sendBasicPointCommand(points, CalibrateCommand, false);
    // The full count is reported in one go, so five chosen points show as five done without
    // waiting for any device.
    popup->addDone(count);
    popup->setComplete();
    // Closing the finished popup leaves the screen too.
    disconnect(cancel);
    connect(popup, &PopupFrame::rightButtonClicked, this, &AUK_10017::finishedDlgPopScreen);
}
