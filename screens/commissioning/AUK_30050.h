#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

class LoopFilterSelector;
class PanelSelector;
class PointsSelector;

// Sends the calibration command to the chosen devices of one loop that
// can be calibrated. Nothing comes back: the command is done once sent.
class AUK_30050 final : public AUK_10017
{
    Q_OBJECT

public:
    // The device attribute of a calibratable device.
    static constexpr quint8 CalibratableAttribute = 32;

    explicit AUK_30050(QWidget *parent = nullptr);
    ~AUK_30050() override;

    PanelSelector *panelSelector() const { return m_panelSelector; }
    LoopFilterSelector *loopSelector() const { return m_loopSelector; }
    PointsSelector *pointsSelector() const { return m_pointsSelector; }

public slots:
    void showLozengeBar();
    void updateLozengeBar(int count);
    void sendSlot();

private:
    FilterModel m_filterModel;
    PanelSelector *m_panelSelector;
    LoopFilterSelector *m_loopSelector;
    PointsSelector *m_pointsSelector;
};
