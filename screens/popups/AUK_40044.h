#pragma once

#include "screens/popups/AUK_40040.h"

// The confirmations of the point settings screens - insert, modify, delete,
// clear and apply - and the popup that waits while the staged changes are
// saved to the fire panel and then shows how it went.
class AUK_40044 final : public AUK_40040
{
    Q_OBJECT

public:
    enum Kind : int { ConfirmInsert = 0, ConfirmModify, ConfirmDelete, ConfirmClear, ConfirmChanges, Saving };

    AUK_40044(int kind, QWidget *parent, bool connectButtons);
};
