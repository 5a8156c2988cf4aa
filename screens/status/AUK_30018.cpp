/*
 * Shows a fixed list of points as cards and lets the user disable, enable or report on them. The
 * constructor fills the model, wires the card view and the soft keys, and leaves the left key off.
 * A settled card and arriving values both lead to evaluate(), which picks the key's text and the
 * request kept in m_disableRequested, while a change of card switches the key off. A press runs
 * evaluate() again before the request goes out through a progress popup.
 */
#include "screens/status/AUK_30018.h"

#include "core/ChannelKind.h"
#include "core/TeskGlobalConfig.h"
#include "link/DisablementFunctionID.h"
#include "link/PointValueDetails.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/JumpToCard.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "pointmodels/model.h"
#include "screens/popups/AUK_40062.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90011.h"
#include "widgets/SoftKeyIds.h"


namespace {

using R = SystemStatusPointsModelItem;

constexpr int HeaderTitleId = 51;
constexpr int PrinterOption = 6;
constexpr int DisableRequestKind = 3;
constexpr quint8 AnalogueValuesTarget = 255;
constexpr int LoopShutDown = 1;

} // namespace

AUK_30018::AUK_30018(const QString &title, const QVector<SimplePointInfo> &points, int delegateFlag, QWidget *parent)
    : AUK_90001A(parent)
    , m_lozengeBar(new AUK_90006(this))
    , m_cards(new AUK_90011(this))
    , m_pointsModel(new SystemStatusPointsModel(nullptr))
    , m_cardDelegate(delegateFlag != 0, true, nullptr)
{
    setObjectName(QStringLiteral("AUK_30018"));
    resize(640, 480);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setLeftButtonText(QString());
    m_lozengeBar->setRightButtonText(QString());
    m_cards->setObjectName(QStringLiteral("aUK_90011"));
    m_cards->setGeometry(7, 39, 626, 346);
    if (!points.isEmpty())
        m_pointsModel->addPoints(points);
    SystemStatusZoneScreens::setHeader(this, HeaderTitleId);
    m_lozengeBar->setLeftButtonTextById(DisableKey);
    // Nothing is known of any point yet: the key waits for the first card
    // to settle with values that allow it.
    m_lozengeBar->setLeftButtonEnabled(false);
    m_lozengeBar->setRightButtonTextById(SaveKey);
    // Qt calls directly connected slots in the order of connection, so the key is judged on the
    // values already held before the model's own slot runs. Newer values come back through
    // dataArrived().
    connect(m_cards, &AUK_90011::itemChangedSettlePeriodExpired, this, &AUK_30018::uiCurrentChanged);
    connect(m_cards, &AUK_90011::itemChanged, this, &AUK_30018::itemChanged);
    connect(m_cards, &AUK_90011::itemChangedSettlePeriodExpired, m_pointsModel.data(),
            &SystemStatusPointsModel::uiItemChangedUpdate);
    connect(m_pointsModel.data(), &SystemStatusPointsModel::updatedPointValueModel, this, &AUK_30018::dataArrived);
    // Follows the connections above, so that signals raised while the view is being filled already
    // reach their slots.
    m_cards->setModel(m_pointsModel.data(), &m_cardDelegate);
    m_cards->refresh();
    m_cards->setTitle(title);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30018::print);
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30018::disableEnable);
    // Replaces the Save text set above. The text is chosen once, here, while print() tests the
    // same condition at each press.
    if (printsOnPanel())
        m_lozengeBar->setRightButtonTextById(PrintKey);
    m_moveToCard = std::make_unique<JumpToCard>(m_cards);
}

AUK_30018::~AUK_30018()
{
    // The jump works on the card view: it goes first.
    m_moveToCard.reset();
}

QModelIndex AUK_30018::centredRow() const
{
    const int row = m_cards->centreItemRow();
    return row < 0 ? QModelIndex() : m_pointsModel->index(row, 0);
}

// A single card is the centred one even before the view has laid it out.
bool AUK_30018::printsOnPanel() const
{
    // The row count is tested first, so index(0, 0) is read only when that row exists. With no
    // point, or with two or more, the right key saves the list.
    return m_pointsModel->rowCount() == 1
           && m_pointsModel->index(0, 0).data(R::ChannelKindRole).toInt() == TC::eLoopChannel
           && model::instance()->isPanelOptionSet(PrinterOption);
}

// Text and m_disableRequested change only on the paths that return true. After false they still
// hold what an earlier card left, so a caller must act on the result.
bool AUK_30018::evaluate(const QModelIndex &row)
{
    if (!row.isValid())
        return false;
    const SimplePointInfo point = SystemStatusZoneScreens::pointOfRow(row);
    PointValueDetails values;
    if (!m_pointsModel->fetcher().getPointValues(point, values))
        return false;
    if (!isDisableActionAllowed(point.channelKind == TC::eLoopChannel))
        return false;
    if (model::instance()->isLoopShutDown(point.panel, point.channelAddress) == LoopShutDown)
        return false;
    const bool input = values.capabilityBits & PointValueDetails::HasInput;
    const bool output = values.capabilityBits & PointValueDetails::HasOutput;
    const bool inputDisabled = values.statusBits & PointValueDetails::InputDisabled;
    const bool outputDisabled = values.statusBits & PointValueDetails::OutputDisabled;
    // Disabling comes first: a point with both sides, its input disabled and its output not, is
    // offered Disable, and gets Enable only when both are disabled. The status of a side the point
    // lacks is ignored, and a point with neither side falls through to false.
    if ((input && !inputDisabled) || (output && !outputDisabled)) {
        m_lozengeBar->setLeftButtonTextById(DisableKey);
        m_disableRequested = true;
        return true;
    }
    if ((input && inputDisabled) || (output && outputDisabled)) {
        m_lozengeBar->setLeftButtonTextById(EnableKey);
        m_disableRequested = false;
        return true;
    }
    return false;
}

void AUK_30018::enableLeftKeyFor(const QModelIndex &row)
{
    m_lozengeBar->setLeftButtonEnabled(evaluate(row));
}

void AUK_30018::itemChanged()
{
    m_lozengeBar->setLeftButtonEnabled(false);
}

void AUK_30018::uiCurrentChanged(const QModelIndex &index)
{
    enableLeftKeyFor(index);
}

void AUK_30018::dataArrived(SimplePointInfo point)
{
    // Values can arrive after the user has moved to another card, so the arrived point is compared
    // with the centred one before the key is judged.
    const QModelIndex row = centredRow();
    if (row.isValid() && SystemStatusZoneScreens::pointOfRow(row) == point)
        enableLeftKeyFor(row);
    else
        m_lozengeBar->setLeftButtonEnabled(false);
}

void AUK_30018::disableEnable()
{
    // Only a centred point whose values allow the request is ever sent.
    const QModelIndex row = centredRow();
    // Run for its side effect too: it sets m_disableRequested from the values held now, which the
    // popup below turns into the disable or the enable function.
    if (!evaluate(row))
        return;
    const SimplePointInfo point = SystemStatusZoneScreens::pointOfRow(row);
    SC_PointsIndividual points;
    points.setPanel(point.panel);
    points.addPoint(point.channelKind, point.channelAddress, point.channelNumber, point.point);
    // The popup's close takes this screen with it: its cards no longer
    // show the point as it now stands.
    auto *progress =
        new AUK_40062(m_disableRequested ? DISABLEMENT_DISABLE : DISABLEMENT_ENABLE, true, nullptr, nullptr);
    // The popup is on the stack and drawn before the request is sent, so the user sees it from the
    // start.
    PageStack::instance()->push(progress);
    PageStack::instance()->drawNow();
    progress->sendPoints(DisableRequestKind, points);
}

void AUK_30018::print()
{
    if (printsOnPanel()) {
        // printsOnPanel() has just proved that row 0 exists, is the single row and is a loop
        // point, hence the fixed channel kind in the call.
        const SimplePointInfo point = SystemStatusZoneScreens::pointOfRow(m_pointsModel->index(0, 0));
        SyncClient::instance()->sendPrintReportAnalogValues(point.panel, TC::eLoopChannel, point.channelAddress,
                                                            point.point, AnalogueValuesTarget);
        return;
    }
    SystemStatusZoneScreens::saveSystemStatusReport(m_pointsModel);
}

void AUK_30018::onCancelled()
{
    PageStack::instance()->pop();
}

void AUK_30018::finishedDlgPopScreen()
{
    PageStack::instance()->pop();
}
