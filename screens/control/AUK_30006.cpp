/*
 * Sets up the shared force screen with the logged zone filter, its flag true.
 */
#include "screens/control/AUK_30006.h"

AUK_30006::AUK_30006(QWidget *parent)
    : ForceScreen(QStringLiteral("AUK_30006"), FilterModel::LoggedZoneForce, true, parent)
{
}
