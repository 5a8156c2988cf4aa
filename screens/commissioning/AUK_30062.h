#pragma once

#include "screens/commissioning/WalkTestStartScreen.h"

class LoopFilterSelector;

// Walk test of whole loops: a panel, the kind of device, one loop or all of
// them (for sounders, all sounders) and the sensor mode.
class AUK_30062 final : public WalkTestStartScreen
{
    Q_OBJECT

public:
    explicit AUK_30062(QWidget *parent = nullptr);
    ~AUK_30062() override;

public slots:
    void configureLoopNSensorSelectors(int row);
    void sendWalkTestCommand() override;

private:
    bool scopeChosen() override;
    int countActiveDevices() override;
    int countDevicesInTest() override;
    QVector<Filter> loopFilters(bool activeOnly) const;

    LoopFilterSelector *m_loopSelector;
};
