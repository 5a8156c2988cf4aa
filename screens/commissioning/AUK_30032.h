#pragma once

#include "link/LoopShutdownRestartReply.h"
#include "listscreens/AUK_10010.h"
#include "pointmodels/FilterModel.h"

#include <memory>

class LoopFilterSelector;
class PanelSelector;
class ResponseManager;

// Takes one loop of a panel out of service, or puts shut-down loops back.
// Two views share the loop selector: the loops in service with the
// shutdown key, and the shut-down loops (with an entry for all of them)
// with the restart key. The panel's loop bits decide when a request is
// done; its reply only reports failures at once.
class AUK_30032 final : public AUK_10010
{
    Q_OBJECT

public:
    // What the left key does.
    enum LozengeState : int { ShutdownLoop = 0, NoLoopInService = 1, NoLoopShutDown = 2, RestartLoops = 3 };

    explicit AUK_30032(int panel, QWidget *parent = nullptr);
    ~AUK_30032() override;

    void shutdownSelectedLoop();
    void restartSelectedLoops();
    void refreshLoopModels();
    void showResultPopup();
    // After a request seen done: the other view, and the result.
    void loopOperationFinished();
    bool isShowingShutDownLoops() const { return m_showingShutDownLoops; }
    int lozengeState() const { return m_lozengeState; }

signals:
    void anySelectorButtonClicked();

public slots:
    void hideLeftLozangeBarButton();
    void leftLozengeButtonAction();
    void toggleDisableEnableLoopSelector();
    void setLozengeButtonState();
    void handleReplyPacket(LoopShutdownRestartReply &reply);

private:
    void showLoopsInService();
    void showShutDownLoops();
    void rebuildLoops(int mode);

    bool m_lastWasShutdown = true;
    bool m_allLoops = false;
    LoopShutdownRestartReply m_lastReply;
    int m_lozengeState = ShutdownLoop;
    FilterModel m_filterModel;
    PanelSelector *m_panelSelector;
    LoopFilterSelector *m_loopSelector;
    bool m_showingShutDownLoops = false;
    // Declared last: it goes first, before the selectors it refreshes.
    std::unique_ptr<ResponseManager> m_responseManager;
};
