#pragma once

#include "widgets/AUK_90001A.h"

#include <QPointer>

class AUK_40001;
class AUK_40028;
class AUK_90002;
class DB_RFIDinterface;
class SC_Timer;

// The service menu: panel restart and update, service reports, loop
// calibration, the engine update, and writing a user's log-on credentials
// to an RFID card.
//
// A card write: the log-on popup in card-writing mode takes the user id and
// passcode and hands them to the reader; the result popup asks for the card
// and shows the reader's answer, or a failure when none comes in time.
class AUK_30049 final : public AUK_90001A
{
    Q_OBJECT

public:
    // How long the reader has to answer a card write.
    static constexpr int WriteTimeoutMs = 6000;

    explicit AUK_30049(QWidget *parent = nullptr);
    ~AUK_30049() override;

public slots:
    void rfidWriteShowResult(int result);
    void rfidWriteShowResult();
    void showServiceReports();
    void showPanelRestart();
    void addRfidCard();
    void rfidWriteInProgress();
    void showUpdatePanel();
    void showUpdateGui();
    void showLoopCalibrate();

private:
    void releaseUnshownPopups();
    // Stops listening for this write's answer and time-out.
    void endWrite();

    // Guarded: the page stack deletes a popup it removes, whenever that is.
    QPointer<AUK_40028> m_resultPopup;
    QPointer<AUK_40001> m_logOnPopup;
    SC_Timer *m_writeTimer;
    DB_RFIDinterface *m_reader;
    AUK_90002 *m_panelRestartButton;
    AUK_90002 *m_updatePanelButton;
    AUK_90002 *m_serviceReportsButton;
    AUK_90002 *m_addRfidCardButton;
    AUK_90002 *m_calibrateLoopButton;
    AUK_90002 *m_updateGuiButton;
};
