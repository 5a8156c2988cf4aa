/*
 * Lists a panel's commissioning tasks and keeps a status value for each. The constructor picks the
 * rows once, from the restriction mask, the panel's task bound and its connected-services support.
 * m_roles is indexed by task while m_rows maps a row to its task, so data() looks up twice.
 * Signals from the poll and IR handlers and the connected-services replies for this panel end in
 * updateTasksInfo(), which works out the statuses again through statusOf() and reports the rows as
 * changed.
 */
#include "pointmodels/CommissioningTasksModel.h"

#include "core/BucketKeys.h"
#include "core/EngineFacts.h"
#include "core/PanelConfiguration.h"
#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "pointmodels/CommissioningModeFlags.h"
#include "pointmodels/model.h"

#include <QCoreApplication>

#include <array>

namespace {

// Indexed by the Task value, so the order must match the enum and a new task needs its entry at
// the same position. The macro only marks the text for translation; the constructor looks it up
// under the same context name.
constexpr std::array<const char *, CommissioningTasksModel::TaskCount> TaskNames{{
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_LOOP_SHUTDOWN_RESTART_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_SINGLE_DEVICE_POLLING_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_IR_SERVICE_MODE_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_FAST_LOGIC_MODE_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_RATE_OF_RISE_PROCESSING_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_FAST_FAULT_MODE_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_DETECTOR_POWER_UP_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_NOISY_DEVICE_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_DISABLE_NON_LED_OUTPUTS_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_RSM_TEST_MODE_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_INHIBIT_NO_RESPONSE_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_INHIBIT_DOWNLOAD_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_QUIESCENT_PRINT_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_TEST_EQUIPMENT_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_COMMISSIONING_ACCESS_LEVEL_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_POLL_255_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_CONNECTED_SERVICE_ACCESS_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_CONNECTED_SERVICE_CONTROL_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_DISABLE_BUZZER_WIDEITEM"),
    QT_TRANSLATE_NOOP("CommissioningTasksModel", "_ENABLE_NETWORK_STATS_GATHERING_WIDEITEM"),
}};

// The task gets no row when the configuration reports the mask as restricted.
struct MaskedTask
{
    int mask;
    int task;
};

// Restriction mask bits of the front end's configuration that hide a task.
constexpr std::array<MaskedTask, 6> MaskedTasks{{
    {0x0001, CommissioningTasksModel::IrServiceMode},
    {0x0002, CommissioningTasksModel::FastLogic},
    {0x0004, CommissioningTasksModel::PollAddress255},
    {0x0008, CommissioningTasksModel::QuiescentPrint},
    {0x4000, CommissioningTasksModel::NoisyDevice},
    {0x8000, CommissioningTasksModel::RsmTestMode},
}};

// Ties a task to the commissioning flag its status is read from.
struct ModeTask
{
    int task;
    const char *flag;
};

// statusOf() searches this table before its switch, so a task listed here never reaches a case
// there. Whether a flag is stored inverted is left to CommissioningModeFlags.
constexpr std::array<ModeTask, 10> ModeTasks{{
    {CommissioningTasksModel::FastLogic, BucketKeys::fastLgc},
    {CommissioningTasksModel::RateOfRise, BucketKeys::rateOfRiseProc},
    {CommissioningTasksModel::FastFault, BucketKeys::fastFlt},
    {CommissioningTasksModel::DetectorPowerUp, BucketKeys::detPwrUp},
    {CommissioningTasksModel::NoisyDevice, BucketKeys::noisyDev},
    {CommissioningTasksModel::RsmTestMode, BucketKeys::rsmforced},
    {CommissioningTasksModel::InhibitNoResponse, BucketKeys::noRespReprtngInhibitd},
    {CommissioningTasksModel::QuiescentPrint, BucketKeys::QsctPrntgPsed},
    {CommissioningTasksModel::CommissioningAccess, BucketKeys::CommLvlUserLggedIn},
    {CommissioningTasksModel::PollAddress255, BucketKeys::pollAddr255},
}};

// Only tasks on this front end's own panel: the buzzer and the network
// statistics are this front end's.
constexpr int RemotePanelTaskBound = CommissioningTasksModel::DisableBuzzer;

// An invalid QVariant stands for "not known", which a view can tell apart from false.
QVariant fromOptional(const std::optional<bool> &value)
{
    return value ? QVariant(*value) : QVariant();
}

} // namespace

CommissioningTasksModel::CommissioningTasksModel(quint8 panel, QObject *parent)
    : QAbstractListModel(parent)
    , m_panel(panel)
    , m_roles(TaskCount)
    , m_refreshTimer(SC_Timer::create(this))
{
    // The restrictions and the task bound have to be in place before the loop below, because
    // isListed() reads both.
    for (const MaskedTask &masked : MaskedTasks)
        m_hiddenByMask.insert(masked.task, TeskGlobalConfig::instance()->isRestricted(masked.mask));
    if (m_panel != model::instance()->localPanel())
        m_taskBound = RemotePanelTaskBound;
    // For another panel the bound is 18, so tasks 0 to 17 are considered and the buzzer and
    // network statistics are left out.
    for (int task = 0; task < m_taskBound; ++task) {
        if (!isListed(task))
            continue;
        // The name is translated once, here; a later change of language does not reach a model
        // that already exists.
        m_roles[task].insert(Qt::DisplayRole, QCoreApplication::translate("CommissioningTasksModel", TaskNames[task]));
        m_roles[task].insert(TaskIndexRole, task);
        m_roles[task].insert(HighlightRole, false);
        // For the RSM test mode this also emits RSMForcedDataUpdated, but nobody outside can be
        // connected yet. The owner has to wait for a later update to receive it.
        m_roles[task].insert(StatusRole, statusOf(task));
        m_rows.append(task);
    }

    m_refreshTimer->setInterval(ConnectedServicesRefreshMs);
    SingleDevicePollingHandler *polling = SingleDevicePollingHandler::instance();
    connect(polling, &SingleDevicePollingHandler::singleDevicePollingStarted, this,
            &CommissioningTasksModel::singleDevicePolladdRecieved);
    connect(polling, &SingleDevicePollingHandler::singleDevicePollingStopped, this,
            &CommissioningTasksModel::singleDevicePollresetRecieved);
    connect(IRserviceHandler::instance(), &IRserviceHandler::irModeChanged, this,
            &CommissioningTasksModel::irModeChanged);
    // Connected before the first request at the end of the constructor, so that its reply finds a
    // receiver.
    connect(SyncClient::instance(), &SyncClient::ConnectedServicesReply, this,
            &CommissioningTasksModel::ConnectedServicesResponseHandler);
    connect(m_refreshTimer, &SC_Timer::timeout, this, &CommissioningTasksModel::refreshConnectedServices);
    m_refreshTimer->start();
    refreshConnectedServices();
}

CommissioningTasksModel::~CommissioningTasksModel() = default;

bool CommissioningTasksModel::isListed(int task) const
{
    if (m_hiddenByMask.value(task, false))
        return false;
    if (task == ConnectedServiceAccess || task == ConnectedServiceControl)
        return offersConnectedServices();
    return task < m_taskBound;
}

bool CommissioningTasksModel::offersConnectedServices() const
{
    return PanelConfiguration::instance()->connectedServicesSupported(m_panel) != 0;
}

// Not const because reading the RSM test mode also emits a signal. An invalid QVariant means the
// status is not known.
QVariant CommissioningTasksModel::statusOf(int task)
{
    for (const ModeTask &mode : ModeTasks) {
        if (mode.task != task)
            continue;
        const std::optional<bool> state = CommissioningModeFlags::modeState(m_panel, mode.flag);
        // Listeners get a plain bool, so an unknown state is announced as false, while the row
        // itself stays without a value.
        if (task == RsmTestMode)
            emit RSMForcedDataUpdated(state.value_or(false));
        return fromOptional(state);
    }
    switch (task) {
    case LoopShutdownRestart: {
        // No bits at all means the state is not known; otherwise one loop shut down is enough for
        // true.
        const QBitArray bits = model::instance()->loopShutdownBits(m_panel);
        return bits.isEmpty() ? QVariant() : QVariant(bits.count(true) > 0);
    }
    case SingleDevicePolling:
        return SingleDevicePollingHandler::instance()->isPolling(m_panel);
    case IrServiceMode:
        // Mode value 0 is the one shown as on.
        return IRserviceHandler::instance()->irMode(m_panel) == 0;
    // Shows the remaining seconds instead of a bool. A stored 0 gives the number 0, while missing
    // or invalid text gives no value.
    case DisableNonLedOutputs: {
        uint seconds = 0;
        return CommissioningModeFlags::reEnableSeconds(m_panel, &seconds) == CommissioningModeFlags::TimerReading::Valid
                   ? QVariant(int(seconds))
                   : QVariant();
    }
    case InhibitDownload:
        return model::instance()->isDownloadInhibited(m_panel, false);
    case TestEquipment:
        return model::instance()->isTestEquipmentActive(m_panel, false);
    case ConnectedServiceAccess:
        return connectedServiceStatus(m_accessState, m_accessTime);
    case ConnectedServiceControl:
        return connectedServiceStatus(m_controlState, m_controlTime);
    case DisableBuzzer:
        return EngineFacts::installed()->isBuzzerDisabled();
    case NetworkStatsGathering:
        return LkNetworkStats::instance()->isRefreshEnabled();
    default:
        return QVariant();
    }
}

// On while the service is granted: for good (true) or for the seconds left.
QVariant CommissioningTasksModel::connectedServiceStatus(TC::cs_state state, quint16 time) const
{
    // The panel's flag, the state and the configuration must all agree, and a missing flag counts
    // as not offered. Before the first reply state and configuration are 0, so the status is
    // false. With state 1, a time of 300 gives the number 300 and 0xFFFF gives true.
    const bool offered = CommissioningModeFlags::modeState(m_panel, BucketKeys::connectedService).value_or(false);
    if (!offered || state != 1 || m_configuration == 0)
        return false;
    return time == UnlimitedTime ? QVariant(true) : QVariant(int(time));
}

int CommissioningTasksModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant CommissioningTasksModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows.size())
        return QVariant();
    // Hidden tasks shift the rows: with only IrServiceMode (2) hidden, row 2 shows FastLogic (3).
    return m_roles.at(m_rows.at(index.row())).value(role);
}

bool CommissioningTasksModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The highlight is the only role that can be written; names and statuses change only from
    // inside the model.
    if (role != HighlightRole || !index.isValid() || index.row() >= m_rows.size())
        return false;
    // Stored under the task, not the row. Other rows keep their highlight, so the caller has to
    // clear the old one.
    m_roles[m_rows.at(index.row())].insert(HighlightRole, value);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags CommissioningTasksModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractListModel::flags(index);
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

void CommissioningTasksModel::updateTasksInfo()
{
    // Hidden tasks are worked out as well, so RSMForcedDataUpdated goes out on each update even
    // when the RSM test mode has no row.
    for (int task = 0; task < m_taskBound; ++task)
        m_roles[task].insert(StatusRole, statusOf(task));
    // The rows hidden by a restriction leave fewer rows than tasks.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(m_rows.size() - 1));
}

void CommissioningTasksModel::singleDevicePollresetRecieved(TC::panel_t panel)
{
    // Panel 255 is taken here as all panels; the slots for a started poll and for the IR mode
    // accept this panel's number only.
    if (panel == m_panel || panel == 255)
        updateTasksInfo();
}

void CommissioningTasksModel::singleDevicePolladdRecieved(TC::panel_t panel, TC::channelAddressNumerical_t, TC::point_t)
{
    if (panel == m_panel)
        updateTasksInfo();
}

void CommissioningTasksModel::irModeChanged(TC::panel_t panel)
{
    if (panel == m_panel)
        updateTasksInfo();
}

void CommissioningTasksModel::ConnectedServicesResponseHandler(TC::panel_t panel, TC::cs_configuration configuration,
                                                               TC::cs_state accessState, quint16 accessTime, quint16,
                                                               TC::cs_state controlState, quint16 controlTime, quint16)
{
    if (panel != m_panel)
        return;
    // The whole reply is stored before the update, because both connected-service statuses are
    // worked out from these fields.
    m_configuration = configuration;
    m_accessState = accessState;
    m_accessTime = accessTime;
    m_controlState = controlState;
    m_controlTime = controlTime;
    updateTasksInfo();
}

void CommissioningTasksModel::refreshConnectedServices()
{
    // Support is asked again on each timeout, although the rows were fixed at construction. A
    // reply refreshes all statuses, so on a supporting panel the flags read from the commissioning
    // page, which no signal here watches, catch up with it too.
    if (offersConnectedServices())
        SyncClient::instance()->sendConnectedServicesRequest(m_panel, StateRequest);
}
