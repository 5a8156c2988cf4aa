/*
 * Collects a disable or enable request from the selectors and passes it to DisableRequest. The
 * constructor applies the Kind to the filter model and then adds the selectors in the order the
 * operator meets them. The left key leads to sendSlot, which either goes straight to
 * sendSlotFinalAction or first pushes a warning whose keys lead to the final action or to the
 * cancel.
 */
#include "screens/control/DisableScreen.h"

#include "link/SC_PointsIndividual.h"
#include "listscreens/DisableSelector.h"
#include "listscreens/PointsSelector.h"
#include "screens/control/ControlIcons.h"
#include "screens/control/DisableRequest.h"
#include "screens/popups/AUK_40064.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/TextIds.h"

DisableScreen::DisableScreen(const Kind &kind, QWidget *parent)
    : ZoneActionScreen(QLatin1String(kind.name), kind.pointsKind, parent)
{
    setTitleById(TextIds::HeaderTitle::Disablements);
    setDisablementIcons(this);
    setFixedFlavour(1, YELLOW);
    m_filterModel.direction = kind.direction;
    if (kind.configure)
        kind.configure(m_filterModel);
    addZoneSelectors(kind.makeGrouping ? ZoneChoice::Grouped : ZoneChoice::Single);
    if (kind.makeGrouping) {
        // The factory takes no parent, so the screen adopts the selector here. On a screen without
        // a factory m_grouping stays null, and deleting it does nothing.
        m_grouping = kind.makeGrouping(&m_filterModel, buttonGroup());
        m_grouping->setParent(this);
        addFilterSelector(m_grouping);
    }
    m_disableSelector = new DisableSelector(&m_filterModel, buttonGroup(), this);
    addActionAndPoints(m_disableSelector);
}

DisableScreen::~DisableScreen()
{
    delete m_grouping;
    delete m_disableSelector;
}

bool DisableScreen::isSendable() const
{
    return DisableRequest::isSendable(m_disableSelector->selectedAction(), m_disableSelector->direction());
}

void DisableScreen::updateLozengeBar(int count)
{
    AUK_90006 *bar = lozengeBar();
    const bool sendable = count > 0 && isSendable();
    // The text is changed only for a request that can be sent, so a hidden key keeps its last
    // text.
    if (sendable)
        bar->setLeftButtonText(m_disableSelector->selectedActionText());
    bar->setLeftButtonVisible(sendable);
    enableDisableJumpButton();
}

SC_PointsIndividual DisableScreen::chosenPoints()
{
    SC_PointsIndividual points = pointsSelector()->selectedPointsIndividual();
    points.setPanel(m_filterModel.selectedPanel);
    return points;
}

void DisableScreen::sendSlot()
{
    if (!isSendable())
        return;
    // The question depends on the points as well as the action, so the list is collected here and
    // again for the final send.
    if (!DisableRequest::needsConfirmation(m_disableSelector->selectedAction(), chosenPoints())) {
        sendSlotFinalAction();
        return;
    }
    auto *warning = new AUK_40064(nullptr, false);
    connect(warning, &BasePopup::leftButtonClicked, this, &DisableScreen::sendSlotFinalAction);
    connect(warning, &BasePopup::rightButtonClicked, this, &DisableScreen::sendSlotFinalActionCanceled);
    PageStack::instance()->push(warning);
}

void DisableScreen::sendSlotFinalAction()
{
    // Checked again because this slot is also reached from the warning's key, after sendSlot has
    // returned.
    if (!isSendable())
        return;
    const SC_PointsIndividual points = chosenPoints();
    // Takes the stack back to this screen by its object name, so the warning is gone before the
    // progress popup is pushed.
    PageStack::instance()->popNonMatching(objectName());
    DisableRequest::send(m_disableSelector->selectedAction(), m_disableSelector->direction(), points);
}

void DisableScreen::sendSlotFinalActionCanceled()
{
    PageStack::instance()->popNonMatching(objectName());
}
