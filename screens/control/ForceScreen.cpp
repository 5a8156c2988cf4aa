/*
 * Offers a force action for chosen points and settles what a toggle stands for before anything is
 * sent. updateLozengeBar and sendSlot both call getForceCommandForToggle, so the key's text and
 * the command follow the same rule, each from the state at that moment. The status variant adds a
 * status filter and keeps the selector's own wording on the key. The send itself is left to
 * ForceRequest.
 */
#include "screens/control/ForceScreen.h"

#include "core/ChannelAddress.h"
#include "link/PointCommandCodes.h"
#include "link/SC_PointsIndividual.h"
#include "listscreens/ForceSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/StatusSelector.h"
#include "pointmodels/ForcePointFilter.h"
#include "screens/control/ControlIcons.h"
#include "screens/control/ForceRequest.h"
#include "widgets/AUK_90006.h"
#include "widgets/TextIds.h"

#include <QDebug>

ForceScreen::ForceScreen(const QString &name, int pointsKind, bool byStatus, QWidget *parent)
    : ZoneActionScreen(name, pointsKind, parent)
    , m_byStatus(byStatus)
{
    setTitleById(TextIds::HeaderTitle::Force);
    // Sets all sixteen status bits, before the status selector is built on this model.
    if (byStatus)
        m_filterModel.statusMask = 0xFFFF;
    addZoneSelectors(ZoneChoice::Single);
    if (byStatus) {
        m_statusSelector = new StatusSelector(&m_filterModel, buttonGroup(), this);
        addFilterSelector(m_statusSelector);
    }
    m_forceSelector = new ForceSelector(&m_filterModel, buttonGroup(), this);
    setForceIcons(this);
    addActionAndPoints(m_forceSelector);
}

// The selectors point to m_filterModel, so they are deleted while it still exists.
// m_statusSelector is null without the status filter, which delete accepts.
ForceScreen::~ForceScreen()
{
    delete m_statusSelector;
    delete m_forceSelector;
}

// An unresolvable toggle offers nothing to send: the panel has no point to
// decide it by.
void ForceScreen::updateLozengeBar(int count)
{
    AUK_90006 *bar = lozengeBar();
    bool sendable = count > 0;
    // A toggle is resolved even on the status screen, where the result does not reach the key's
    // text, because an unresolved one must still hide the key.
    if (sendable && m_forceSelector->selectedAction() == ForcePointFilter::Toggle) {
        const int forceType = getForceCommandForToggle();
        if (forceType == UnresolvedToggle) {
            qWarning() << "ForceScreen::updateLozengeBar"
                       << "Uncorrect force command";
            sendable = false;
        } else if (m_byStatus) {
            bar->setLeftButtonText(m_forceSelector->selectedActionText());
        } else {
            bar->setLeftButtonText(ForceRequest::commandText(forceType));
        }
    } else if (sendable) {
        bar->setLeftButtonText(m_forceSelector->selectedActionText());
    }
    bar->setLeftButtonVisible(sendable);
    enableDisableJumpButton();
}

// The first selected point decides for the whole list. If it is forced on and the second is not,
// the result is Unforce, and sendSlot applies that to both. An empty selection or a panel without
// configured points leaves the toggle unresolved.
int ForceScreen::getForceCommandForToggle()
{
    QVector<SimplePointInfo> points;
    pointsSelector()->selectedPoints(points);
    if (points.isEmpty())
        return UnresolvedToggle;
    const SimplePointInfo &first = points.first();
    const ChannelAddress channel(first.channelKind, first.channelAddress, first.channelNumber);
    switch (ForceRequest::forcedOnState(m_filterModel.selectedPanel, m_filterModel.direction, channel, first.point)) {
    case ForceRequest::ForcedOn::Yes:
        return PointCommandCodes::Unforce;
    case ForceRequest::ForcedOn::No:
        return PointCommandCodes::ForceOn;
    default:
        return UnresolvedToggle;
    }
}

// What a second press would send, as a hint on the left key.
void ForceScreen::showToggleCommand(int forceType)
{
    // The status screen keeps the action's own text, as in updateLozengeBar.
    if (m_byStatus)
        return;
    lozengeBar()->setLeftButtonText(ForceRequest::commandText(forceType == PointCommandCodes::ForceOn ? PointCommandCodes::Unforce : PointCommandCodes::ForceOn));
}

void ForceScreen::sendSlot()
{
    const int action = m_filterModel.forceAction;
    // Zero means that no action is chosen yet.
    if (action == 0)
        return;
    int forceType = 0;
    if (action == ForcePointFilter::Toggle) {
        // Resolved again at the press, since the point's state may have changed after the key's
        // text was set.
        forceType = getForceCommandForToggle();
        if (forceType == UnresolvedToggle) {
            qWarning() << "ForceScreen::sendSlot"
                       << "Uncorrect force command";
            return;
        }
        // Done before the send, so the key already names the opposite command: after a force on it
        // reads as the unforce.
        showToggleCommand(forceType);
    } else {
        // The filter's action values are not command codes, so an explicit action is converted,
        // while a resolved toggle already is one.
        forceType = toForceActionIndex(action);
    }
    SC_PointsIndividual points = pointsSelector()->selectedPointsIndividual();
    points.setPanel(m_filterModel.selectedPanel);
    ForceRequest::send(this, forceType, m_filterModel.direction, points);
}
