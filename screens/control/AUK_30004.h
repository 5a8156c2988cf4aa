#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class AUK_90004;

// The force menu: force by status, by zone and points or by single address,
// beside a pane counting the points forced on, off and into either pulse
// pattern over the whole network.
class AUK_30004 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30004(QWidget *parent = nullptr);
    ~AUK_30004() override;

public slots:
    void on_zonePointsButton_clicked();
    void on_statusButton_clicked();
    void on_singleAddressButton_clicked();
    void on_forceStatus_clicked();
    void updateCounters();

private:
    AUK_90002 *m_statusButton;
    AUK_90004 *m_forceStatus;
    AUK_90002 *m_zonePointsButton;
    AUK_90002 *m_singleAddressButton;
};
