#pragma once

#include "screens/popups/AUK_40040.h"

// The popups of the device address change: the confirmation, then the
// wait for each of the controller's device checks and for the change
// itself, each turned into its outcome when the answer comes.
class AUK_40045 final : public AUK_40040
{
    Q_OBJECT

public:
    enum Kind : int { ConfirmModify = 0, LoopCheck = 1, AddressCheck = 2, ChangeAddress = 3 };

    AUK_40045(int kind, QWidget *parent, bool closeOnKey, bool autoClose);
};
