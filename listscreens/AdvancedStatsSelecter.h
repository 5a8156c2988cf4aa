#pragma once

#include "listscreens/SingleChoiceSelector.h"

// The kind of advanced statistics to show: the front-panel bus counters of
// each bus node (0) or the flash memory of each panel (2).
class AdvancedStatsSelecter final : public SingleChoiceSelector
{
    Q_OBJECT

public:
    static constexpr int TypeRole = 186;

    AdvancedStatsSelecter(FilterModel *model, QButtonGroup *group, QObject *parent);

    // False while no kind is chosen.
    bool selectedType(int *type) const;

signals:
    void itemSelected(int row);

public slots:
    // The kind stays as chosen whatever the other steps do.
    void reset(bool disableFilterButton) override;

protected:
    void addFirstRows() override;
    void write(int value) override;
};
