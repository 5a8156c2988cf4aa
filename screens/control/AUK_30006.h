#pragma once

#include "screens/control/ForceScreen.h"

// Force by status: as force by zone and points, the points narrowed to
// those with events of the chosen statuses.
class AUK_30006 final : public ForceScreen
{
    Q_OBJECT

public:
    explicit AUK_30006(QWidget *parent = nullptr);
};
