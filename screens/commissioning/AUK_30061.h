#pragma once

#include "link/AckResponse.h"
#include "widgets/AUK_90001A.h"

#include <QPointer>

class AUK_40027;
class AUK_40040;
class AUK_90002;
class AUK_90004;
class AUK_90006;
class SC_Timer;

// The walk-test menu: start a walk test over all points, zones or single
// points, see the summary, and stop every running walk test at once (kill).
// Its pane counts the running walk tests; starts are refused while a walk
// test is selected or a fire is active; a refused walk-test command is told
// in a popup.
class AUK_30061 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30061(QWidget *parent = nullptr);
    ~AUK_30061() override;

public slots:
    void showWalkTestAllScreen();
    void showWalkTestZoneScreen();
    void showWalkTestMultiZoneScreen();
    void showWalkTestPointScreen();
    void showWalkTestSummaryScreen();
    void updateActiveCounter();
    void updateWalktestState();
    void setKillButtonVisibility();
    void killButtonClicked();
    void killPopupOkClicked();
    void killPopupCancelClicked();
    void walkTestStatus(eAckResponse status);
    void closeAckPopup();

private:
    void buildPane();

    AUK_90002 *m_zoneButton;
    AUK_90004 *m_currentStatus;
    AUK_90002 *m_allButton;
    AUK_90002 *m_pointButton;
    AUK_90002 *m_multiZoneButton;
    AUK_90006 *m_lozengeBar;
    SC_Timer *m_refreshTimer;
    QPointer<AUK_40027> m_ackPopup;
};
