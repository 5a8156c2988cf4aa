/*
 * Resolves what a toggle means for a point and carries out a force command under a popup.
 * forcedOnState reads the point data maps, and commandText names the resulting command. send works
 * in a fixed order: push and draw the popup, send the points, mark them all done, then change what
 * the popup's right key does.
 */
#include "screens/control/ForceRequest.h"

#include "core/ChannelAddress.h"
#include "core/DataMapPages.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/PointCommandCodes.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/AUK_10017.h"
#include "listscreens/ForceSelector.h"
#include "screens/popups/AUK_40008.h"
#include "session/PageStack.h"

#include <QCoreApplication>

namespace {

const char *const ForceOnItemKey = QT_TRANSLATE_NOOP("ForceSelector", "_FORCE_ON_LISTITEM");
const char *const UnforceItemKey = QT_TRANSLATE_NOOP("ForceSelector", "_UNFORCE_LISTITEM");

// A channel with an empty record list does not count, so a panel with only such channels is
// treated as unconfigured.
bool hasConfiguredPoint(quint8 panel)
{
    for (const ChannelPoints &channel : PointCoreConfiguration::instance()->channels(panel)) {
        if (!channel.records.isEmpty())
            return true;
    }
    return false;
}

} // namespace

namespace ForceRequest {

ForcedOn forcedOnState(quint8 panel, int direction, const ChannelAddress &channel, quint8 point)
{
    // Without this check an unconfigured panel could read as not forced, and a toggle would then
    // resolve to force on.
    if (!hasConfiguredPoint(panel))
        return ForcedOn::Unknown;
    const int page = direction == PointCommandCodes::Inputs ? DataMapPages::InputsForcedOn : DataMapPages::OutputsForcedOn;
    return PointDataMapsConfiguration::instance()->testPoint(page, panel, channel, point) ? ForcedOn::Yes
                                                                                          : ForcedOn::No;
}

QString commandText(int forceType)
{
    return QCoreApplication::translate("ForceSelector", forceType == PointCommandCodes::ForceOn ? ForceOnItemKey : UnforceItemKey);
}

void send(AUK_10017 *screen, int forceType, int direction, const SC_PointsIndividual &points)
{
    const int count = points.count();
    auto *popup = new AUK_40008(count, forceProgressTitle(forceType), forceCompletionText(forceType), nullptr);
    // The connection is kept so that it can be cut after the send, leaving the right key with one
    // meaning at a time.
    const QMetaObject::Connection cancel =
        QObject::connect(popup, &BasePopup::rightButtonClicked, screen, &AUK_10017::onCancelled);
    PageStack::instance()->push(popup);
    // The popup is drawn before the sender holds the event loop.
    PageStack::instance()->drawNow();
    if (direction == PointCommandCodes::Inputs)
        SyncClient::instance()->sendForcePoints(quint8(forceType), points);
    else
        SyncClient::instance()->sendForcePointsAction(quint8(forceType), points);
    // The progress goes from nothing to the full count in one step, with the same count the popup
    // was created with.
    popup->tasksCompleted(count);
    popup->setFinishedButtons();
    QObject::disconnect(cancel);
    QObject::connect(popup, &BasePopup::rightButtonClicked, screen, &AUK_10017::finishedDlgPopPopup);
}

} // namespace ForceRequest
