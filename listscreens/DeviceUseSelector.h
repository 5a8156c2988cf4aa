#pragma once

#include "listscreens/BasicFilterSelector.h"

// The device use of the point being inserted or modified, among the uses of
// the chosen device type that fit the address; a type with a single use
// gets it at once.
class DeviceUseSelector final : public BasicFilterSelector
{
    Q_OBJECT

public:
    DeviceUseSelector(FilterModel *model, QButtonGroup *group, QObject *parent);

    QWidget *filterEditor() override;
    int selectedCount() const { return selectedRowCount(); }

public slots:
    void itemClicked(const QModelIndex &index) override;
};
