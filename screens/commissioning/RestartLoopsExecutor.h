#pragma once

#include "screens/commissioning/CommonCommissioningShutdownExecutor.h"

#include <QList>
#include <QSet>

// Puts shut-down loops of a panel back into service, one at a time in
// ascending order: the next loop is asked for once the commissioning page
// shows the one before back in service. A cancel lets the loop under way
// finish and asks for no more.
class RestartLoopsExecutor final : public CommonCommissioningShutdownExecutor
{
    Q_OBJECT

public:
    // No loops: every configured loop of the panel that is shut down.
    RestartLoopsExecutor(quint8 panel, const QSet<int> &loops, QObject *parent = nullptr);

    void execute() override;
    void requestCancel() { m_cancelRequested = true; }
    int totalLoops() const { return m_totalLoops; }

signals:
    void userCancelled();

public slots:
    void checkFinalLoopStatus();

private:
    void requestNextLoop();

    bool m_cancelRequested = false;
    QList<int> m_pendingLoops;
    QSet<int> m_loopsToRestart;
    int m_totalLoops = -1;
};
