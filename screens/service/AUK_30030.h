#pragma once

#include "core/TCTypes.h"
#include "screens/status/EventsSummaryCommon.h"
#include "widgets/SystemStatusNetworkListDelegate.h"

#include <QSharedPointer>

#include <memory>

class CountModel;
class EventsSummaryViewer;

// The nodes of one network behind two counter buttons, those configured and
// those that do not answer, with keys to restart the whole network, to open
// the counters of each node, and to print or save the list in view.
class AUK_30030 final : public EventsSummaryCommon
{
    Q_OBJECT

public:
    enum NetworkKind : int { PanelNetwork = 0, Ethernet = 1, NBus = 2 };

    AUK_30030(int accessLevel, int userLevel, QSharedPointer<CountModel> configuredModel,
              QSharedPointer<CountModel> notRespondingModel, int kind, QWidget *parent = nullptr);
    ~AUK_30030() override;

    int kind() const { return m_kind; }
    EventsSummaryViewer *configuredViewer() const { return m_configuredViewer.get(); }
    EventsSummaryViewer *notRespondingViewer() const { return m_notRespondingViewer.get(); }
    // The panel prints the network's details itself instead of a saved list.
    bool printsOnPanel() const;
    // The configured row a node update redraws: invalid off the panel
    // network or for a node not listed.
    QModelIndex updatedRow(TC::panel_t node) const;
    // The columns of the list in view as a report prints them.
    QList<int> reportRoles() const;

public slots:
    void print() override;
    void updateConfigCount(const QString &count);
    void updateNonRespondingCount(const QString &count);
    void restartNetwork();
    void showDiagnostics();
    void confirmPopup();
    void cancelPopup();
    void checkAndUpdateFlavor() override;
    void requestLknetStatus(const QModelIndex &index);
    void nodeUpdated(TC::panel_t node);
    void saveEventLog() override;

private:
    QString nodeNameTitle() const;
    void setUpKeys();

    QSharedPointer<CountModel> m_configuredModel;
    QSharedPointer<CountModel> m_notRespondingModel;
    int m_kind;
    std::unique_ptr<EventsSummaryViewer> m_configuredViewer;
    std::unique_ptr<EventsSummaryViewer> m_notRespondingViewer;
    std::unique_ptr<SystemStatusNetworkListDelegate> m_configuredDelegate;
    std::unique_ptr<SystemStatusNetworkListDelegate> m_notRespondingDelegate;
};
