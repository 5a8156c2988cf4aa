#pragma once

#include "screens/control/DisableScreen.h"

// Disable and enable by function: the zone's points of the chosen functions,
// of loops in service.
class AUK_30012 final : public DisableScreen
{
    Q_OBJECT

public:
    explicit AUK_30012(QWidget *parent = nullptr);
};
