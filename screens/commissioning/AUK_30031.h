#pragma once

#include "link/PointManagerServices.h"
#include "listscreens/AUK_10013.h"

#include <memory>

class CommissioningResponseManager;
class CommissioningTasksModel;
class TaskExecutor;

// The commissioning tasks of a panel with their live status. An engineer's
// tap opens a task's own screen, switches a panel mode and waits for the
// panel to show it switched, offers the non-LED outputs options, asks for a
// connected service, or flips a setting of this front end. The info box
// warns while the panel's sounder RSM test mode is on.
class AUK_30031 final : public AUK_10013
{
    Q_OBJECT

public:
    // The user level a task asks for.
    static constexpr int EngineerLevel = 11;

    explicit AUK_30031(QWidget *parent = nullptr);
    ~AUK_30031() override;

public slots:
    void closePopup();
    void pushNonLEDOutputsOptionsPopup();
    void executeNonLEDOutputsCommand(LkSpeak::ePointManagerServicesControlID command);
    void taskSelectorItemClicked(const QModelIndex &index) override;
    void RSMForcedDataUpdated(bool forced);

protected:
    void loadTasks() override;
    void retranslate() override;

private:
    void startExecutorTask(TaskExecutor *executor, int messageId);
    void openTaskScreen(int task);
    CommissioningTasksModel *tasksModel();

    std::unique_ptr<CommissioningResponseManager> m_currentManager;
    const CommissioningTasksModel *m_connectedModel = nullptr;
};
