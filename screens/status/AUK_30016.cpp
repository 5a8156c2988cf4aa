/*
 * Lets the operator pick one point by its address and opens a status screen for it. The selector's
 * valueChanged signal shows or hides the key bar, and the left key leads to sendSlot, which turns
 * the centred card into a point address. The action overrides are neutral because nothing is sent
 * to the panel.
 */
#include "screens/status/AUK_30016.h"

#include "link/SimplePointInfo.h"
#include "listscreens/PointAddressSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/status/AUK_30018.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"

#include <QVector>

namespace {

constexpr int PointsListKind = 3;
constexpr int ByPointTitle = 47;

} // namespace

AUK_30016::AUK_30016(QWidget *parent)
    : ActionBySingleAddress(parent, PointsListKind, true)
{
    setObjectName(QStringLiteral("AUK_30016"));
    SystemStatusZoneScreens::setHeader(this, ByPointTitle);
    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(ViewStatusKey);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    connect(pointAddressSelector(), &FilterSelector::valueChanged, this, &AUK_30016::updateLozengeBar);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30016::sendSlot);
}

AUK_30016::~AUK_30016() = default;

QString AUK_30016::actionText() const
{
    return QString();
}

int AUK_30016::actionCode() const
{
    // Pairs with the empty actionText and executeAction: the base class asks for an action, and
    // this screen has none.
    return SelectedPointCard::NoAction;
}

void AUK_30016::executeAction()
{
}

void AUK_30016::updateLozengeBar(int count)
{
    lozengeBar()->setVisible(count > 0);
}

void AUK_30016::sendSlot()
{
    // Without a centred card there is no point to show.
    const QModelIndex card = centredCard();
    if (!card.isValid())
        return;
    // Each address part is cut to one byte: 255 is kept, 256 would become 0. A role without data
    // also reads as 0.
    const auto byte = [&card](int role) { return quint8(card.data(role).toUInt()); };
    // A list of exactly one point. Its values are positional: panel, channel kind, channel number,
    // loop, point.
    const QVector<SimplePointInfo> point{{byte(FilteredRoles::PanelRole), byte(FilteredRoles::ChannelKindRole),
                                          byte(FilteredRoles::ChannelNumberRole), byte(FilteredRoles::LoopRole),
                                          byte(FilteredRoles::PointRole)}};
    PageStack::instance()->push(new AUK_30018(tr("_SYSTEM_STATUS_POINTS_LOGTITLE"), point, 0, nullptr));
}
