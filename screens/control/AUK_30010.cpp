/*
 * Sets up the shared disable screen for zones, without selector or settings hooks.
 */
#include "screens/control/AUK_30010.h"

AUK_30010::AUK_30010(QWidget *parent)
    : DisableScreen({"AUK_30010", FilterModel::ZoneDisable, 1, nullptr, nullptr}, parent)
{
}
