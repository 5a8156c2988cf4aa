#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

class AdvancedStatsSelecter;
class PanelSelector;

// The advanced statistics menu: the kind of statistics and a panel (or
// all), then View opens the statistics.
class AUK_30120 final : public AUK_10017
{
    Q_OBJECT

public:
    explicit AUK_30120(QWidget *parent = nullptr);
    ~AUK_30120() override;

    AdvancedStatsSelecter *typeSelector() const { return m_typeSelector; }
    PanelSelector *panelSelector() const { return m_panelSelector; }

public slots:
    void updateLozengeBar(int count);
    void showStats();

private:
    FilterModel m_filterModel;
    AdvancedStatsSelecter *m_typeSelector;
    PanelSelector *m_panelSelector;
};
