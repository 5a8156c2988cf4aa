#pragma once

#include "core/TCTypes.h"
#include "pointmodels/CountModel.h"

// The loops of one panel as the calibration list shows them: one row per
// loop, a pair of loops driven together sharing one row when the second
// follows the first.
class LoopCalibrateStatusModel final : public CountModel
{
    Q_OBJECT

public:
    explicit LoopCalibrateStatusModel(QObject *parent = nullptr);

    // Replaces every row (and so the view's selection).
    void refresh(TC::panel_t panel);
};
