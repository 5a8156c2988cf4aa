/*
 * Sends a disable or enable for the centred card's point. executeAction checks the request, then
 * either calls sendSlotFinalAction at once or pushes a warning whose left key calls it and whose
 * right key goes back. The final slot reads the action and the point afresh and repeats the check,
 * so nothing is carried over from the first pass.
 */
#include "screens/control/AUK_30014.h"

#include "link/SC_PointsIndividual.h"
#include "listscreens/DisableSelector.h"
#include "screens/control/ControlIcons.h"
#include "screens/control/DisableRequest.h"
#include "screens/popups/AUK_40064.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/TextIds.h"

namespace {

constexpr int SingleDisableKind = 7;

} // namespace

AUK_30014::AUK_30014(QWidget *parent)
    : ActionBySingleAddress(parent, SingleDisableKind, true)
    , m_disableSelector(new DisableSelector(&m_filterModel, buttonGroup(), this))
{
    setObjectName(QStringLiteral("AUK_30014"));
    setTitleById(TextIds::HeaderTitle::Disablements);
    setDisablementIcons(this);
    setFixedFlavour(1, YELLOW);
    addActionSelector(m_disableSelector);
    connect(m_disableSelector, &FilterSelector::valueChanged, this, &AUK_30014::disableSelectorValueChanged);
}

AUK_30014::~AUK_30014()
{
    // Goes before the base's filter model, to which the selector was given a pointer.
    delete m_disableSelector;
}

QString AUK_30014::actionText() const
{
    return m_disableSelector->selectedActionText();
}

int AUK_30014::actionCode() const
{
    switch (m_disableSelector->selectedAction()) {
    case DisableRequest::DisableOn:
        return SelectedPointCard::DisableOnAction;
    case DisableRequest::DisableOff:
    // Both ways of enabling look the same on a card; the request still carries the action as
    // chosen.
    case DisableRequest::DisableOffIfClear:
        return SelectedPointCard::DisableOffAction;
    default:
        return SelectedPointCard::NoAction;
    }
}

void AUK_30014::disableSelectorValueChanged(int)
{
    lozengeBar()->setLeftButtonText(m_disableSelector->selectedActionText());
}

// Nothing leaves without a centred card, nor for an action or a direction
// outside the three of each.
void AUK_30014::executeAction()
{
    SC_PointsIndividual points;
    const int action = m_disableSelector->selectedAction();
    if (!DisableRequest::isSendable(action, m_filterModel.direction) || !centredPoint(points))
        return;
    if (!DisableRequest::needsConfirmation(action, points)) {
        sendSlotFinalAction();
        return;
    }
    auto *warning = new AUK_40064(nullptr, false);
    connect(warning, &BasePopup::leftButtonClicked, this, &AUK_30014::sendSlotFinalAction);
    connect(warning, &BasePopup::rightButtonClicked, this, &AUK_30014::sendSlotFinalActionCanceled);
    PageStack::instance()->push(warning);
}

void AUK_30014::sendSlotFinalAction()
{
    // Read again, not kept from executeAction: the warning may have stood open in between, and its
    // key passes no point along.
    SC_PointsIndividual points;
    const int action = m_disableSelector->selectedAction();
    if (!DisableRequest::isSendable(action, m_filterModel.direction) || !centredPoint(points))
        return;
    DisableRequest::send(action, m_filterModel.direction, points);
}

void AUK_30014::sendSlotFinalActionCanceled()
{
    // The object name set in the constructor tells the page stack which page to go back to, so the
    // two must agree.
    PageStack::instance()->popNonMatching(objectName());
}
