#pragma once

#include "listscreens/BasicFilterSelector.h"

// The device type of the point being inserted or modified: the types that
// fit the address, written to the filter model, whose device uses follow.
class DeviceTypePointsSelector final : public BasicFilterSelector
{
    Q_OBJECT

public:
    DeviceTypePointsSelector(FilterModel *model, QButtonGroup *group, QObject *parent);

    QWidget *filterEditor() override;
    // Makes the type's row the current one; nothing for a type not listed.
    void selectDeviceType(quint8 deviceType);

public slots:
    void itemClicked(const QModelIndex &index) override;
};
