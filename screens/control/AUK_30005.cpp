/*
 * Sets up the shared force screen with the zone force filter, its flag false.
 */
#include "screens/control/AUK_30005.h"

AUK_30005::AUK_30005(QWidget *parent)
    : ForceScreen(QStringLiteral("AUK_30005"), FilterModel::ZoneForce, false, parent)
{
}
