#pragma once

#include "screens/commissioning/TaskExecutor.h"

namespace CommissioningTasks {

// The root of the commissioning mode executors.
class SimpleExecutor : public TaskExecutor
{
    Q_OBJECT

public:
    explicit SimpleExecutor(QObject *parent = nullptr);
};

} // namespace CommissioningTasks
