/*
 * Lists a panel's commissioning tasks and starts the one tapped. loadTasks ties the task model to
 * two buckets whose updates refresh the rows, and shows or hides the info box. After a permission
 * check, taskSelectorItemClicked opens a screen, runs an executor, sends a connected-services
 * request or switches a setting and refreshes the model. The non-LED outputs task first takes a
 * command from a popup, then joins the executor path. m_currentManager holds the manager of the
 * latest executor task, and starting another replaces it.
 */
#include "screens/commissioning/AUK_30031.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/EngineFacts.h"
#include "core/SC_SyncPageIDS.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/CommissioningModeFlags.h"
#include "pointmodels/CommissioningTasksModel.h"
#include "screens/commissioning/AUK_30032.h"
#include "screens/commissioning/AUK_30033.h"
#include "screens/commissioning/AUK_30034.h"
#include "screens/commissioning/CommissioningResponseManager.h"
#include "screens/commissioning/DisableNonLEDOutputsExecutor.h"
#include "screens/commissioning/ModeExecutors.h"
#include "screens/popups/AUK_40029.h"
#include "screens/popups/AUK_40053.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/TaskNameAndStatusItemDelegateFactory.h"

#include <QDebug>
#include <QLabel>
#include <QListView>

namespace {

constexpr int CommissioningTitle = 49;
// Connected-services requests: grant (2 access, 3 control) or end (4, 5).
constexpr quint8 GrantAccess = 2;
constexpr quint8 GrantControl = 3;
constexpr quint8 EndAccess = 4;
constexpr quint8 EndControl = 5;

} // namespace

AUK_30031::AUK_30031(QWidget *parent)
    : AUK_10013(parent)
{
    setObjectName(QStringLiteral("AUK_30031"));
    retranslate();
    SystemStatusZoneScreens::setHeader(this, CommissioningTitle);

    AUK_90048 *tasks = taskSelector();
    tasks->setItemDelegateFactory(new TaskNameAndStatusItemDelegateFactory);
    tasks->listView()->setSelectionMode(QAbstractItemView::SingleSelection);
    tasks->setShortListview(true);
    showOnlyScrollKeys();
    panelSelector()->preselectPanel(false);
}

// The running task goes before the list it repaints.
AUK_30031::~AUK_30031()
{
    // The manager was given pointers to the task selector and the lozenge bar, so it is destroyed
    // here, before the other members and the base class are torn down.
    m_currentManager.reset();
}

void AUK_30031::retranslate()
{
    setTitleById(CommissioningTitle);
    taskHeader()->setText(tr("_COMMISSIONING_WIDETITLE"));
    infoBox()->setText(tr("_RSM_INFO_MSG_300_128_INFOTEXTSTYLE"));
}

CommissioningTasksModel *AUK_30031::tasksModel()
{
    return filterModel().commissioningTasksModel();
}

void AUK_30031::loadTasks()
{
    // Reset first, then fetch: the reset can leave a different model behind, which the comparison
    // with m_connectedModel detects.
    filterModel().resetCommissioningTasksModel();
    CommissioningTasksModel *tasks = tasksModel();
    taskSelector()->installSelectorDelegate(tasks);
    // A model refreshed for the same panel keeps the connections it has.
    if (tasks != m_connectedModel) {
        m_connectedModel = tasks;
        // This branch runs again for each new model while the screen stays the same receiver.
        // Without UniqueConnection, RSMForcedDataUpdated would be called once more per signal
        // after each model change.
        connect(&filterModel(), &FilterModel::CommissioningRSMForcedDataUpdated, this, &AUK_30031::RSMForcedDataUpdated,
                Qt::UniqueConnection);
        BucketMaster *store = BucketMaster::instance();
        store->connectBucketUpdated(SC_SyncPageIDS::eCommissioning, tasks, [tasks] { tasks->updateTasksInfo(); });
        store->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, tasks, [tasks] { tasks->updateTasksInfo(); });
    }
    // The signal reports later updates only, so the present state is read once here. A flag with
    // no value yet counts as not forced and hides the box.
    RSMForcedDataUpdated(CommissioningModeFlags::modeState(tasks->panel(), BucketKeys::rsmforced).value_or(false));
}

void AUK_30031::RSMForcedDataUpdated(bool forced)
{
    infoBox()->setVisible(forced);
}

void AUK_30031::closePopup()
{
    PageStack::instance()->showMainScreen(false);
}

void AUK_30031::taskSelectorItemClicked(const QModelIndex &index)
{
    bool isNumber = false;
    const int task = index.data(CommissioningTasksModel::TaskIndexRole).toInt(&isNumber);
    if (!isNumber) {
        qWarning() << "Bad task index in commissioning tasks model";
        return;
    }
    // Applies to every task below, including those that only open a screen; without the permission
    // the tap is dropped silently.
    if (!EngineFacts::installed()->hasPermission(EngineerLevel))
        return;
    const quint8 panel = filterModel().selectedPanel;
    using namespace CommissioningTasks;
    switch (task) {
    case CommissioningTasksModel::LoopShutdownRestart:
    case CommissioningTasksModel::SingleDevicePolling:
    case CommissioningTasksModel::IrServiceMode:
        openTaskScreen(task);
        return;
    case CommissioningTasksModel::FastLogic:
        startExecutorTask(new FastLogicExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::RateOfRise:
        startExecutorTask(new RateOfRiseExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::FastFault:
        startExecutorTask(new FastFaultModeExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::DetectorPowerUp:
        startExecutorTask(new DevicePowerUpWarningExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::NoisyDevice:
        startExecutorTask(new NoisyDeviceExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::DisableNonLedOutputs:
        // No executor starts yet: it needs a command, which arrives through commandSelected once
        // the popup's user has chosen.
        pushNonLEDOutputsOptionsPopup();
        return;
    case CommissioningTasksModel::RsmTestMode:
        startExecutorTask(new SounderRSMTestModeExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::InhibitNoResponse:
        startExecutorTask(new InhibitLoopNoResponsesExecutor(panel), AUK_40029::WaitingForPanel);
        return;
    case CommissioningTasksModel::InhibitDownload:
    case CommissioningTasksModel::QuiescentPrint:
    case CommissioningTasksModel::TestEquipment:
    case CommissioningTasksModel::CommissioningAccess:
        return;
    case CommissioningTasksModel::PollAddress255:
        startExecutorTask(new PollAddress255Executor(panel), AUK_40029::PollAddress255);
        return;
    case CommissioningTasksModel::ConnectedServiceAccess: {
        // Panel and state both come from the model, so the request matches the row shown. An
        // access state of 0 sends 2 to grant; any other state sends 4 to end it.
        const CommissioningTasksModel *tasks = tasksModel();
        SyncClient::instance()->sendConnectedServicesRequest(tasks->panel(),
                                                             tasks->accessState() == 0 ? GrantAccess : EndAccess);
        return;
    }
    case CommissioningTasksModel::ConnectedServiceControl: {
        // Same rule with the control pair: state 0 sends 3, any other state sends 5.
        const CommissioningTasksModel *tasks = tasksModel();
        SyncClient::instance()->sendConnectedServicesRequest(tasks->panel(),
                                                             tasks->controlState() == 0 ? GrantControl : EndControl);
        return;
    }
    case CommissioningTasksModel::DisableBuzzer: {
        SystemState *state = SystemState::instance();
        if (state->isBuzzerDisabled())
            state->enableBuzzer();
        else
            state->disableBuzzer();
        // Refreshed by hand so the row follows the switch at once, without waiting for one of the
        // bucket updates connected in loadTasks.
        tasksModel()->updateTasksInfo();
        return;
    }
    case CommissioningTasksModel::NetworkStatsGathering:
        LkNetworkStats::instance()->toggleRefresh();
        tasksModel()->updateTasksInfo();
        return;
    default:
        qWarning() << "[AUK_30031]"
                   << "Unknown task index:" << task;
    }
}

// Expects one of the three tasks its caller groups together. IrServiceMode is reached by
// elimination, so a further task routed here needs its own branch or it opens AUK_30034.
void AUK_30031::openTaskScreen(int task)
{
    const quint8 panel = filterModel().selectedPanel;
    Page *screen = nullptr;
    if (task == CommissioningTasksModel::LoopShutdownRestart) {
        screen = new AUK_30032(panel);
    } else if (task == CommissioningTasksModel::SingleDevicePolling) {
        // Polling takes its panel from the selector instead of the filter model. With none
        // selected it returns before a screen is created, so nothing is left to free.
        quint8 chosen = 0;
        if (!panelSelector()->selectedPanel(&chosen))
            return;
        screen = new AUK_30033(chosen);
    } else {
        screen = new AUK_30034(panel);
    }
    screen->setRequiredAccessLevel(TESKEnumHolder::EN54_LOGGED_IN);
    PageStack::instance()->push(screen);
}

void AUK_30031::startExecutorTask(TaskExecutor *executor, int messageId)
{
    auto *popup = new AUK_40029(nullptr);
    popup->setMessage(messageId);
    // The new manager is fully built before the assignment destroys the previous one, so for a
    // moment both exist on the same selector and lozenge bar. The popup isn't pushed here, only
    // handed to the manager.
    m_currentManager = std::make_unique<CommissioningResponseManager>(executor, popup, taskSelector(), lozengeBar());
}

void AUK_30031::pushNonLEDOutputsOptionsPopup()
{
    auto *popup = new AUK_40053(filterModel().selectedPanel, nullptr);
    connect(popup, &AUK_40053::commandSelected, this, &AUK_30031::executeNonLEDOutputsCommand);
    PageStack::instance()->push(popup);
}

void AUK_30031::executeNonLEDOutputsCommand(LkSpeak::ePointManagerServicesControlID command)
{
    // The options popup is popped while it is still the top page; once the executor task has
    // started, another page may be on top.
    PageStack::instance()->pop(1);
    // The panel is read again at this point, so the executor gets the one selected when the
    // command is chosen.
    startExecutorTask(
        new CommissioningTasks::DisableNonLEDOutputsExecutor(filterModel().selectedPanel, quint8(command)),
        AUK_40029::WaitingForPanel);
}
