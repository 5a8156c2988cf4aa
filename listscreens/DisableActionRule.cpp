/*
 * Answers whether disable actions may be offered by passing the required user level to an
 * installed permission check. The start-up has to install that check before any screen can get a
 * yes.
 */
#include "listscreens/DisableActionRule.h"

#include "core/InstalledHook.h"
#include "pointmodels/model.h"

#include <utility>

namespace {

using InstalledPermissionCheck = InstalledHook<DisableActionRule, DisableActionRule::PermissionCheck>;

} // namespace

void DisableActionRule::installPermissionCheck(PermissionCheck check)
{
    InstalledPermissionCheck::install(std::move(check));
}

int DisableActionRule::requiredLevel(bool lowerThreshold)
{
    if (model::instance()->isTemplate1())
        return 2;
    return lowerThreshold ? 7 : 9;
}

bool isDisableActionAllowed(bool lowerThreshold)
{
    const DisableActionRule::PermissionCheck &check = InstalledPermissionCheck::installed();
    // An empty std::function converts to false, which stops the evaluation before a call that
    // would throw.
    return check && check(DisableActionRule::requiredLevel(lowerThreshold));
}
