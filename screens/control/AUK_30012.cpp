#include "screens/control/AUK_30012.h"

#include "listscreens/FunctionsSelector.h"

namespace {

// The functions an operator may act on by function, without the all row.
FilterSelector *functionsSelector(FilterModel *model, QButtonGroup *group)
{
    auto *selector = new FunctionsSelector(model, group, nullptr);
    selector->setShowAllItem(false);
    return selector;
}

// Points of loops in service, of the functions an operator level may
// disable.
void functionSettings(FilterModel &model)
{
    model.hideShutDownLoops = true;
    model.allowedFunctions = {8, 16, 128, 256};
    model.permissionLevel = 7;
    model.allowedFunctionsInForce = true;
}

} // namespace

AUK_30012::AUK_30012(QWidget *parent)
    : DisableScreen({"AUK_30012", FilterModel::FunctionStatusDisable, 3, &functionsSelector, &functionSettings}, parent)
{
}
