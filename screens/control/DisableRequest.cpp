#include "screens/control/DisableRequest.h"

#include "link/SC_PointsIndividual.h"
#include "pointmodels/SyncDisableLoader.h"
#include "screens/popups/AUK_40062.h"
#include "session/PageStack.h"


namespace {

// The disable of the controller's command, as the selector's actions convert.
constexpr int CommandDisable = 1;

bool inRange(int value)
{
    return value >= 1 && value <= 3;
}

} // namespace

namespace DisableRequest {

bool isSendable(int selectorAction, int direction)
{
    return inRange(selectorAction) && inRange(direction);
}

bool needsConfirmation(int selectorAction, const SC_PointsIndividual &points)
{
    return SyncDisableLoader::convertAction(selectorAction) != CommandDisable && points.containsFlaggedPoint();
}

void send(int selectorAction, int direction, const SC_PointsIndividual &points)
{
    auto *progress = new AUK_40062(SyncDisableLoader::convertAction(selectorAction), true, nullptr, nullptr);
    PageStack::instance()->push(progress);
    // The popup is drawn before the first chunk leaves.
    PageStack::instance()->drawNow();
    progress->sendPoints(SyncDisableLoader::convertDirection(direction), points);
}

} // namespace DisableRequest
