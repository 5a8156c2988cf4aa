#pragma once

#include "screens/commissioning/ResponseManager.h"

class AUK_30032;
class LoopShutdownExecutor;

// Shows a loop shutdown under way; closing its popup, or the loop seen shut
// down, switches the screen to the shut-down loops.
class ShutdownResponseManager final : public ResponseManager
{
    Q_OBJECT

public:
    ShutdownResponseManager(LoopShutdownExecutor *executor, BasePopup *popup, AUK_30032 *screen, QObject *parent);

public slots:
    void onUserCanceled() override;
    void onFinishedExecution(const QVariant &value) override;

private:
    AUK_30032 *m_screen;
};
