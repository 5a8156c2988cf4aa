#pragma once

#include "screens/control/ForceScreen.h"

// Force by zone and points: the operator forces chosen inputs or outputs of
// a zone on, into a pulse pattern, or releases them.
class AUK_30005 final : public ForceScreen
{
    Q_OBJECT

public:
    explicit AUK_30005(QWidget *parent = nullptr);
};
