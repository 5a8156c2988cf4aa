#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_90001B.h"

#include <QPointer>
#include <QSharedPointer>

class AUK_30030;
class AUK_90040;
class CountModel;
class NetworkDiagnosticsModel;
class QLabel;
class SC_Timer;

// The communication counters of every configured node of the panel
// network as a tree, with keys to ask for fresh counters, to print or save
// the network list and, on panels that keep them, to zero the counters.
class AUK_30112 final : public AUK_90001B
{
    Q_OBJECT

public:
    static constexpr int ResetRefreshDelayMs = 500;

    AUK_30112(QSharedPointer<CountModel> configuredModel, AUK_30030 *networkStatus);
    ~AUK_30112() override;

    AUK_90006 *lozengeBar() const override { return m_lozengeBar; }
    AUK_90040 *tree() const { return m_tree; }
    NetworkDiagnosticsModel *diagnosticsModel() const { return m_diagnosticsModel.data(); }
    QLabel *resetLabel() const { return m_resetLabel; }

signals:
    void resetClicked();

public slots:
    void print();
    void refresh();
    void nodeUpdated(TC::panel_t node);
    void handleResetButtonPressed();
    void sendResetCountRequest();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void redrawWithChildren(const QModelIndex &index);

    // Pushed pages are the stack's children: the screen under this one may
    // go first.
    QPointer<AUK_30030> m_networkStatus;
    QSharedPointer<CountModel> m_configuredModel;
    QSharedPointer<NetworkDiagnosticsModel> m_diagnosticsModel;
    AUK_90006 *m_lozengeBar;
    AUK_90040 *m_tree;
    QLabel *m_resetLabel;
    SC_Timer *m_refreshTimer;
};
