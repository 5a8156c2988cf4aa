#pragma once

#include "link/PanelUpdateTypes.h"
#include "screens/popups/AUK_40040.h"

class SC_Timer;

// Follows a panel update that the controller runs: polls its overview once
// a second for the popup's whole life and shows the state, what is copied
// and how far; its one key aborts, commits (the panel restarts) or closes
// as the state allows. An error aborts and shows the file error popup.
class AUK_40034 final : public AUK_40040
{
    Q_OBJECT

public:
    explicit AUK_40034(QWidget *parent);
    ~AUK_40034() override;

    int state() const { return m_state; }
    // The update runs, or its end is shown, until the operator's key takes
    // this popup away: a fire holds it, polling, until it is back.
    bool hasWorkInHand() const override { return true; }
    // From the compatibility check to the commit the controller waits on
    // this popup's key: leaving it any other way would strand the update.
    bool isHeldOpen() const;

public slots:
    void confirmRestart();
    void progressValueChanged(uint operation, quint8 progress, quint8 CurrOperSeq, quint8 totalOperSeq);
    void updateDownloadStatus();
    void TimerTick();
    void handlePanelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes errorTyp);
    void handlePanelUpdateOverViewReply(LkSpeak::PanelUpdateOverview panelUpdateOverview);
    void handleRightButtonClick();

private:
    void takeErrorPath(int code);
    void leaveForRestart();

    SC_Timer *m_timer;
    int m_state = 0;
    QMetaObject::Connection m_replyConnection;
    QMetaObject::Connection m_overviewConnection;
};
