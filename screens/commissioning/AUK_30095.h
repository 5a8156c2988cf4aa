#pragma once

#include "screens/commissioning/WalkTestStartScreen.h"

class PointsSelector;
struct SimplePointInfo;

// Walk test of single points: a panel and zone (or logical zone), the kind
// of device, the point and the sensor mode.
class AUK_30095 final : public WalkTestStartScreen
{
    Q_OBJECT

public:
    explicit AUK_30095(QWidget *parent = nullptr);
    ~AUK_30095() override;

public slots:
    void updateFilterSelection(int row);
    void autoSelectSensorTypeWhileCurrent(int count);
    void sendWalkTestCommand() override;

private:
    QVector<SimplePointInfo> chosenPoints();
    bool scopeChosen() override;
    int countActiveDevices() override;
    int countDevicesInTest() override;

    PointsSelector *m_pointsSelector;
};
