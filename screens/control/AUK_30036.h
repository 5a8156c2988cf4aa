#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class AUK_90004;

// The service and settings hub: the settings and service menus, the walk
// test, the service device tools and the system review by user level, with
// the fire cycle and test cycle counts and the battery state beside them.
class AUK_30036 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30036(int userLevel, QWidget *parent = nullptr);
    ~AUK_30036() override;

public slots:
    void showServiceScreen();
    void showSystemReview();
    void showWalkTestScreen();
    void showServiceDeviceScreen();
    void showSettingsScreen();
    void setFireCycleCount();
    void setInfoCounters();
    void setTestCycleCount();
    void showPanelInformation();

private:
    void setBatteryState();

    AUK_90002 *m_showService;
    AUK_90004 *m_systemReview;
    AUK_90002 *m_showSettings;
    AUK_90002 *m_showWalkTest;
    AUK_90002 *m_showServiceDevice;
    AUK_90002 *m_showPanelInformation;
};
