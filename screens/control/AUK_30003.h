#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;

// The tasks menu: the panel test, the day/night mode, and by user level the
// force and disablement menus, the custom tasks and the key depot.
class AUK_30003 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30003(int userLevel, QWidget *parent = nullptr);
    ~AUK_30003() override;

public slots:
    void showPanelTest();
    void showDayNightMode();
    void showForceIO();
    void showCustomTasks();
    void showKeySafe();
    void on_disable_clicked();

private:
    AUK_90002 *m_panelTest;
    AUK_90002 *m_forceIO;
    AUK_90002 *m_customTasks;
    AUK_90002 *m_dayNightPopup;
    AUK_90002 *m_disable;
    AUK_90002 *m_keyDepot;
};
