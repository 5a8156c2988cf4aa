#pragma once

#include "screens/control/DisableScreen.h"

// Disable and enable by zone and points, inputs to start with.
class AUK_30010 final : public DisableScreen
{
    Q_OBJECT

public:
    explicit AUK_30010(QWidget *parent = nullptr);
};
