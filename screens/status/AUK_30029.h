#pragma once

#include "widgets/AUK_90001A.h"

#include <QSharedPointer>

#include <memory>

class AUK_90003;
class AUK_90004;
class AUK_90006;
class CountModel;
class QLabel;
class QFrame;
class SystemStatusNWCfgEventLogModel;
class SystemStatusNetworkConfigModel;

// Network summary: the operator picks a network (Ethernet or the panel
// network; the third bus is built but never offered) and sees how many
// nodes it configures and how many of them do not answer.
class AUK_30029 final : public AUK_90001A
{
    Q_OBJECT

public:
    enum NetworkType : int { PanelNetwork = 0, Ethernet = 1, NBus = 2 };

    AUK_30029(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30029() override;

    int accessLevel() const { return m_accessLevel; }
    int userLevel() const { return m_userLevel; }

    int networkType() const { return m_networkType; }
    SystemStatusNetworkConfigModel *configModel() const { return m_configModel.data(); }
    CountModel *notRespondingModel() const { return m_notRespondingModel.data(); }

public slots:
    void selectedEthernet();
    void selectedLkNet();
    void selectedNBus();
    void updateEthernet();
    void updateLkNet();
    void updateConfigCount(const QString &count);
    void updateNonRespondingCount(const QString &count);
    void view();

private:
    void select(int networkType, const QString &infoText);
    void refreshNodeFaults(int networkType);

    QSharedPointer<SystemStatusNetworkConfigModel> m_configModel;
    QSharedPointer<CountModel> m_notRespondingModel;
    std::unique_ptr<SystemStatusNWCfgEventLogModel> m_nodeFaultsModel;
    AUK_90006 *m_lozengeBar;
    AUK_90004 *m_eventsSummary;
    QLabel *m_background;
    QLabel *m_networkTitle;
    QWidget *m_layoutWidget;
    AUK_90003 *m_ethernetButton;
    QFrame *m_line;
    AUK_90003 *m_lkNetButton;
    QFrame *m_line2;
    AUK_90003 *m_nBusButton;
    int m_accessLevel;
    int m_userLevel;
    int m_networkType = Ethernet;
};
