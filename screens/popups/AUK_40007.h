#pragma once

#include "screens/popups/AUK_40040.h"

// The service functions' message popup: a service-tool request under way or
// refused, an event accepted or not, a sounder auto-test sent, network
// counters reset, the buzzer override, a report being prepared. The kind
// gives its title, lines and keys; with closeOnKey its keys close it.
class AUK_40007 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40007(int kind, QWidget *parent, bool closeOnKey);
};
