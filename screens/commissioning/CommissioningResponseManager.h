#pragma once

#include "screens/commissioning/ResponseManager.h"

class AUK_90048;

// Runs a commissioning mode request from the task list and repaints the
// list once the panel shows the mode switched.
class CommissioningResponseManager final : public ResponseManager
{
    Q_OBJECT

public:
    CommissioningResponseManager(TaskExecutor *executor, BasePopup *popup, AUK_90048 *taskList, QObject *parent);

public slots:
    void onFinishedExecution(const QVariant &value) override;

private:
    AUK_90048 *m_taskList;
};
