#pragma once

#include "screens/control/DisableScreen.h"

// Disable and enable by status: the zone's points with events of the chosen
// statuses.
class AUK_30011 final : public DisableScreen
{
    Q_OBJECT

public:
    explicit AUK_30011(QWidget *parent = nullptr);
};
