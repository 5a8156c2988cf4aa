/*
 * Sets up the shared disable screen with a status selector and a model that starts with a full
 * status mask.
 */
#include "screens/control/AUK_30011.h"

#include "listscreens/StatusSelector.h"

namespace {

FilterSelector *statusSelector(FilterModel *model, QButtonGroup *group)
{
    return new StatusSelector(model, group, nullptr);
}

void everyStatus(FilterModel &model)
{
    // Sets bits 0 to 15.
    model.statusMask = 0xFFFF;
}

} // namespace

AUK_30011::AUK_30011(QWidget *parent)
    : DisableScreen({"AUK_30011", FilterModel::LoggedDisable, 3, &statusSelector, &everyStatus}, parent)
{
}
