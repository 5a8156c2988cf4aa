#pragma once

#include "NamedChild.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "screens/commissioning/AUK_30031.h"
#include "widgets/AUK_90048.h"

#include <QListView>

// The rows of the commissioning tasks screen, found by their task.
inline QListView *taskList(const AUK_30031 *screen)
{
    return namedChild<AUK_90048>(screen, "taskSelector")->listView();
}

// Invalid when the screen lists no such task.
inline QModelIndex rowOfTask(const AUK_30031 *screen, int task)
{
    const QAbstractItemModel *tasks = taskList(screen)->model();
    for (int row = 0; row < tasks->rowCount(); ++row) {
        if (tasks->index(row, 0).data(CommissioningTasksModel::TaskIndexRole).toInt() == task)
            return tasks->index(row, 0);
    }
    return {};
}
