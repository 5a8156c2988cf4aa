#pragma once

#include "screens/commissioning/CommonCommissioningShutdownExecutor.h"

// Takes one loop of a panel out of service, done when the commissioning
// page shows the loop shut down.
class LoopShutdownExecutor final : public CommonCommissioningShutdownExecutor
{
    Q_OBJECT

public:
    LoopShutdownExecutor(quint8 panel, int loop, QObject *parent = nullptr);

    void execute() override;

public slots:
    void checkFinalLoopStatus();
};
