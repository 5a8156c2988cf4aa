/*
 * Turns the centred card and the chosen force action into one request to the panel. The selector
 * is given the base screen's filter model, and the slots read the action from there. A new action
 * renews the left key's text, and while toggle is chosen so does a change of the loop point
 * selection. For a toggle both the text and the command follow from the centred point's forced
 * state, looked up at each use.
 */
#include "screens/control/AUK_30007.h"

#include "core/ChannelAddress.h"
#include "link/PointCommandCodes.h"
#include "link/SC_PointsIndividual.h"
#include "listscreens/ForceSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/ForcePointFilter.h"
#include "screens/control/ControlIcons.h"
#include "screens/control/ForceRequest.h"
#include "widgets/AUK_90006.h"
#include "widgets/TextIds.h"

#include <QDebug>

namespace {

constexpr int SingleForceKind = 6;

} // namespace

AUK_30007::AUK_30007(QWidget *parent)
    : ActionBySingleAddress(parent, SingleForceKind, false)
    , m_forceSelector(new ForceSelector(&m_filterModel, buttonGroup(), this))
{
    setObjectName(QStringLiteral("AUK_30007"));
    setTitleById(TextIds::HeaderTitle::Force);
    addActionSelector(m_forceSelector);
    connect(m_forceSelector, &FilterSelector::valueChanged, this, &AUK_30007::forceSelectorValueChanged);
    connect(this, &ActionBySingleAddress::loopPointSelectionChanged, this, &AUK_30007::changeButtonTextForToggle);
    setForceIcons(this);
}

AUK_30007::~AUK_30007()
{
    // The selector was given a pointer to the base's filter model, so it goes first, while that
    // model still lives.
    delete m_forceSelector;
}

QString AUK_30007::actionText() const
{
    return m_forceSelector->selectedActionText();
}

// A toggle's command depends on each card's point, so the cards name none:
// the left key names the centred card's.
int AUK_30007::actionCode() const
{
    const int action = m_filterModel.forceAction;
    if (action == 0 || action == ForcePointFilter::Toggle)
        return SelectedPointCard::NoAction;
    // The card codes run on from UnforceAction in the order of the force indexes: index 2 gives
    // UnforceAction + 2. The two orders must stay in step.
    return SelectedPointCard::UnforceAction + toForceActionIndex(action);
}

void AUK_30007::forceSelectorValueChanged(int)
{
    if (m_filterModel.forceAction == ForcePointFilter::Toggle)
        changeButtonTextForToggle();
    else
        lozengeBar()->setLeftButtonText(m_forceSelector->selectedActionText());
}

void AUK_30007::changeButtonTextForToggle()
{
    if (m_filterModel.forceAction == ForcePointFilter::Toggle)
        lozengeBar()->setLeftButtonText(ForceRequest::commandText(isPointForcedON() ? PointCommandCodes::Unforce : PointCommandCodes::ForceOn));
}

// Unknown also stands for no centred card. The channel is built from the model's channel kind and
// the card's loop and channel number, each narrowed to a byte.
ForceRequest::ForcedOn AUK_30007::centredForcedOn() const
{
    const QModelIndex card = centredCard();
    if (!card.isValid())
        return ForceRequest::ForcedOn::Unknown;
    const ChannelAddress channel(quint8(m_filterModel.channelKind), quint8(card.data(FilteredRoles::LoopRole).toUInt()),
                                 quint8(card.data(FilteredRoles::ChannelNumberRole).toUInt()));
    return ForceRequest::forcedOnState(m_filterModel.selectedPanel, m_filterModel.direction, channel,
                                       quint8(card.data(FilteredRoles::PointRole).toUInt()));
}

// Unknown counts as not forced here, which is enough for a key text; executeAction asks
// centredForcedOn itself, as it has to tell the two apart.
bool AUK_30007::isPointForcedON()
{
    return centredForcedOn() == ForceRequest::ForcedOn::Yes;
}

// Nothing leaves without a centred card, or for a toggle the panel's
// configuration cannot decide.
void AUK_30007::executeAction()
{
    const int action = m_filterModel.forceAction;
    SC_PointsIndividual points;
    if (action == 0 || !centredPoint(points))
        return;
    int forceType = 0;
    if (action == ForcePointFilter::Toggle) {
        const ForceRequest::ForcedOn state = centredForcedOn();
        if (state == ForceRequest::ForcedOn::Unknown) {
            qWarning() << "AUK_30007::executeAction"
                       << "Uncorrect force command";
            lozengeBar()->setLeftButtonVisible(false);
            return;
        }
        forceType = state == ForceRequest::ForcedOn::Yes ? PointCommandCodes::Unforce : PointCommandCodes::ForceOn;
        // The key turns over with the command being sent: after a force on it offers unforce, and
        // the reverse. The text comes from the command, as a fresh lookup could still give the old
        // state.
        lozengeBar()->setLeftButtonText(ForceRequest::commandText(forceType == PointCommandCodes::ForceOn ? PointCommandCodes::Unforce : PointCommandCodes::ForceOn));
    } else {
        forceType = toForceActionIndex(action);
    }
    ForceRequest::send(this, forceType, m_filterModel.direction, points);
}
