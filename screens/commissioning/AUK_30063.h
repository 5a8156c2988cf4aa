#pragma once

#include "screens/commissioning/WalkTestStartScreen.h"

#include <QByteArray>

// Walk test of zones: a panel and one or more of its zones (or logical
// zones), the kind of device and the sensor mode. The zones go to the panel
// as a bit list.
class AUK_30063 final : public WalkTestStartScreen
{
    Q_OBJECT

public:
    static constexpr int ZoneBitmapBytes = 31;

    AUK_30063(bool multiZone, QWidget *parent = nullptr);

    // One bit per zone 0 to 240, lowest zone in the lowest bit of the first
    // byte.
    QByteArray selectedZoneBitmap() const;

public slots:
    void updateFilterSelection(int row);
    void sendWalkTestCommand() override;

private:
    bool scopeChosen() override;
    int countActiveDevices() override;
    int countDevicesInTest() override;
    QVector<Filter> zoneFilters(bool activeOnly) const;
};
