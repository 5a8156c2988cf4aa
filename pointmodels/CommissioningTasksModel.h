#pragma once

#include "core/TCTypes.h"

#include <QAbstractListModel>
#include <QHash>
#include <QVector>

class SC_Timer;

// The commissioning tasks of one panel, each with its name and its live
// status: whether a panel mode is on, how long a timed mode still runs,
// whether a poll or a loop shutdown is active. The statuses come from the
// commissioning and panel status pages, the poll and IR mode handlers, the
// controller's connected-services replies and two settings of this front
// end; the connected-services state is asked for every 30 s. Which rows
// exist is decided once, at construction.
class CommissioningTasksModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role : int { StatusRole = 4, HighlightRole = Qt::UserRole, TaskIndexRole = 75 };
    enum Task : int {
        LoopShutdownRestart = 0,
        SingleDevicePolling = 1,
        IrServiceMode = 2,
        FastLogic = 3,
        RateOfRise = 4,
        FastFault = 5,
        DetectorPowerUp = 6,
        NoisyDevice = 7,
        DisableNonLedOutputs = 8,
        RsmTestMode = 9,
        InhibitNoResponse = 10,
        InhibitDownload = 11,
        QuiescentPrint = 12,
        TestEquipment = 13,
        CommissioningAccess = 14,
        PollAddress255 = 15,
        ConnectedServiceAccess = 16,
        ConnectedServiceControl = 17,
        DisableBuzzer = 18,
        NetworkStatsGathering = 19,
        TaskCount = 20
    };
    static constexpr int ConnectedServicesRefreshMs = 30000;
    // Connected-services requests: 1 asks for the state.
    static constexpr quint8 StateRequest = 1;
    // A connected-service time that never runs out.
    static constexpr quint16 UnlimitedTime = 0xFFFF;

    CommissioningTasksModel(quint8 panel, QObject *parent);
    ~CommissioningTasksModel() override;

    quint8 panel() const { return m_panel; }
    // The last connected-services reply's access and control states.
    TC::cs_state accessState() const { return m_accessState; }
    TC::cs_state controlState() const { return m_controlState; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void RSMForcedDataUpdated(bool forced);

public slots:
    void updateTasksInfo();
    void singleDevicePollresetRecieved(TC::panel_t panel);
    void singleDevicePolladdRecieved(TC::panel_t panel, TC::channelAddressNumerical_t loop, TC::point_t point);
    void irModeChanged(TC::panel_t panel);
    void ConnectedServicesResponseHandler(TC::panel_t panel, TC::cs_configuration configuration,
                                          TC::cs_state accessState, quint16 accessTime, quint16 accessSpare,
                                          TC::cs_state controlState, quint16 controlTime, quint16 controlSpare);
    void refreshConnectedServices();

private:
    bool isListed(int task) const;
    QVariant statusOf(int task);
    QVariant connectedServiceStatus(TC::cs_state state, quint16 time) const;
    bool offersConnectedServices() const;

    const quint8 m_panel;
    int m_taskBound = TaskCount;
    QVector<QHash<int, QVariant>> m_roles;
    QVector<int> m_rows;
    QHash<int, bool> m_hiddenByMask;
    TC::cs_configuration m_configuration = 0;
    TC::cs_state m_accessState = 0;
    quint16 m_accessTime = 0;
    TC::cs_state m_controlState = 0;
    quint16 m_controlTime = 0;
    SC_Timer *m_refreshTimer;
};
