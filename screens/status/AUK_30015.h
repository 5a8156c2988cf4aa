#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class AUK_90058;

// The system status menu: status by point, function, zone, loop and
// network, the commissioning tasks, and beside them the system summary
// box, whose touch opens the summary of the whole system.
class AUK_30015 final : public AUK_90001A
{
    Q_OBJECT

public:
    AUK_30015(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30015() override;

signals:
    void updateScrollBarButtons();

public slots:
    void setInfoCounters();
    void on_pointButton_clicked();
    void on_functionButton_clicked();
    void on_zoneButton_clicked();
    void on_loopButton_clicked();
    void on_networkButton_clicked();
    void on_commissionButton_clicked();
    void on_summaryBox_clicked();
    void setInformationText();

private:
    void setUpSummaryBox();

    AUK_90002 *m_pointButton;
    AUK_90002 *m_functionButton;
    AUK_90002 *m_zoneButton;
    AUK_90002 *m_loopButton;
    AUK_90002 *m_networkButton;
    AUK_90002 *m_commissionButton;
    AUK_90058 *m_summaryBox;
    int m_accessLevel;
    int m_userLevel;
};
