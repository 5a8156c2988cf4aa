#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class AUK_90004;
class AUK_90046;

// The service tool attached to the panel: its use switched on and off, and
// while on, requests to initialise it, report its status, test itself or
// produce an RSM report. The tool's state comes from the controller; the
// page tells the controller when it opens and closes.
class AUK_30053 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30053(QWidget *parent = nullptr);
    ~AUK_30053() override;

    bool isToolEnabled() const { return m_toolEnabled; }

public slots:
    void enableButtons();
    void sendInitServiceToolCommand();
    void sendStatusReportCommand();
    void sendSelfTestCommand();
    void sendRSMResportCommand();
    void processServiceToolStatusUpdate();

private:
    void readState();
    bool isToolReady() const;
    void setToolEnabled(bool enabled);
    void sendCommand(int command, int popupKind);
    void showPopup(int kind);

    AUK_90002 *m_initButton;
    AUK_90002 *m_selfTestButton;
    AUK_90002 *m_statusReportButton;
    AUK_90002 *m_rsmReportButton;
    AUK_90004 *m_status;
    AUK_90046 *m_enableButton;
    int m_linkStatus = 4;
    int m_toolStatus = 3;
    bool m_toolEnabled = false;
};
