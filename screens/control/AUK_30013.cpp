/*
 * Sets up the shared disable screen with a device selector and no settings hook, so the model is
 * left as it is.
 */
#include "screens/control/AUK_30013.h"

#include "listscreens/DevicesSelector.h"

namespace {

FilterSelector *devicesSelector(FilterModel *model, QButtonGroup *group)
{
    return new DevicesSelector(model, group, nullptr);
}

} // namespace

AUK_30013::AUK_30013(QWidget *parent)
    : DisableScreen({"AUK_30013", FilterModel::DeviceTypeDisable, 3, &devicesSelector, nullptr}, parent)
{
}
