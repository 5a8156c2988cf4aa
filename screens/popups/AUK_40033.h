#pragma once

#include "screens/popups/AUK_40040.h"

// Asks before the engine's settings change: the engine's address after the
// change, and what the change brings. The update screens answer its keys.
class AUK_40033 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40033(const QString &address, bool closeOnKey, QWidget *parent);
};
