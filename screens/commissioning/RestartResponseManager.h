#pragma once

#include "screens/commissioning/ResponseManager.h"

class AUK_30032;
class AUK_40008;
class RestartLoopsExecutor;

// Counts the loops restarted on its progress popup. A cancel asks for no
// further loop; the loop under way completes.
class RestartResponseManager final : public ResponseManager
{
    Q_OBJECT

public:
    RestartResponseManager(RestartLoopsExecutor *executor, AUK_40008 *popup, AUK_30032 *screen, QObject *parent);

public slots:
    void onUserCanceled() override;
    void onFinishedExecution(const QVariant &value) override;
    void updatePopup(const QVariant &value);
    void updateModels();

private:
    RestartLoopsExecutor *m_restart;
    AUK_40008 *m_progress;
    AUK_30032 *m_screen;
};
