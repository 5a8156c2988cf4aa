#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class AUK_90004;

// The disablements menu: disable and enable by zone and points, status,
// function, device type or single address, beside the network's count of
// isolations, which turns the header YELLOW while there are any.
class AUK_30009 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30009(QWidget *parent = nullptr);
    ~AUK_30009() override;

public slots:
    void on_zonePointsButton_clicked();
    void on_statusButton_clicked();
    void on_functionButton_clicked();
    void on_singleAddressButton_clicked();
    void on_devicesButton_clicked();
    void updateDisablements();

private:
    AUK_90002 *m_zonePointsButton;
    AUK_90002 *m_statusButton;
    AUK_90002 *m_functionButton;
    AUK_90002 *m_devicesButton;
    AUK_90002 *m_singleAddressButton;
    AUK_90004 *m_isolations;
};
