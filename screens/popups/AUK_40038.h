#pragma once

#include "screens/popups/AUK_40040.h"

// Names the panel that keeps the network's time, where the date and time
// must be set; closed by its one key.
class AUK_40038 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40038(quint8 timekeeperPanel, QWidget *parent);
};
