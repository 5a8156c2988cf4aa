#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

class PanelSelector;

// The system review's panel choice: this panel is chosen at first, and
// View reviews the chosen one.
class AUK_30066 final : public AUK_10017
{
    Q_OBJECT

public:
    explicit AUK_30066(QWidget *parent = nullptr);
    ~AUK_30066() override;

    PanelSelector *panelSelector() const { return m_panelSelector; }

public slots:
    void view();

private:
    FilterModel m_filterModel;
    PanelSelector *m_panelSelector;
};
