#pragma once

#include "listscreens/BasicFilterSelector.h"

// The first logical point of the point being inserted or modified, among
// the numbers still free for as many addresses as its use takes.
class AvailableLogicalPointsSelector final : public BasicFilterSelector
{
    Q_OBJECT

public:
    AvailableLogicalPointsSelector(FilterModel *model, QButtonGroup *group, QObject *parent);

    QWidget *filterEditor() override;
    quint8 logicalPoint() const;

public slots:
    // Brings back the row of the logical point already staged.
    void update();
    void itemClicked(const QModelIndex &index) override;
};
