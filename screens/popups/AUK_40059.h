#pragma once

#include "screens/popups/AUK_40040.h"

struct LoopShutdownRestartReply;

// How a loop shutdown or restart the panel was asked for has ended: the
// operation and its loop, and the panel's result. The engineer closes it.
class AUK_40059 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40059(bool wasShutdown, bool allLoops, const LoopShutdownRestartReply &reply);
    ~AUK_40059() override;
};
