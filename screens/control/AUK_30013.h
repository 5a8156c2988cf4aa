#pragma once

#include "screens/control/DisableScreen.h"

// Disable and enable by device type: the zone's points of the chosen devices.
class AUK_30013 final : public DisableScreen
{
    Q_OBJECT

public:
    explicit AUK_30013(QWidget *parent = nullptr);
};
