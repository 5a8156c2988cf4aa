#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

class PanelSelector;

// The choice of the panel for a device tool: loop calibration (mode 1),
// which leaves out the panels that cannot calibrate, or the sounder
// auto-test (any other mode). View opens the tool for the chosen panel.
class AUK_30104 final : public AUK_10017
{
    Q_OBJECT

public:
    static constexpr int LoopCalibrationMode = 1;
    static constexpr int SounderAutoTestMode = 2;

    AUK_30104(int mode, QWidget *parent);
    ~AUK_30104() override;

    PanelSelector *panelSelector() const { return m_panelSelector; }

public slots:
    void updateLozengeBar(int count);
    void showLoopCalibScreen();
    void showAutoTestScreen();

private:
    FilterModel m_filterModel;
    int m_mode;
    PanelSelector *m_panelSelector;
};
