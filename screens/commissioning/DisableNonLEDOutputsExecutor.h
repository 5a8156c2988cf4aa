#pragma once

#include "screens/commissioning/EnableDisableExecutor.h"

namespace CommissioningTasks {

// Isolates a panel's non-LED outputs for a while, extends the isolation, or
// ends it for all or for the outputs not active; done when the outputs'
// re-enable timer in the commissioning page runs, or stops, as asked.
class DisableNonLEDOutputsExecutor final : public EnableDisableExecutor
{
    Q_OBJECT

public:
    // The options of the non-LED outputs popup.
    enum Command : quint8 { IsolateAll = 0, DeIsolateAll = 1, DeIsolateNonActive = 2, ExtendTimeout = 3, NoOption = 5 };

    DisableNonLEDOutputsExecutor(quint8 panel, quint8 command, QObject *parent = nullptr);

    void execute() override;

protected:
    // The outputs are isolated: the re-enable timer runs.
    bool currentState() override;

private:
    const quint8 m_command;
};

} // namespace CommissioningTasks
