#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_10010.h"
#include "pointmodels/FilterModel.h"

class LoopFilterSelector;
class PanelSelector;

// The panel and loop a serialisation runs on. Start opens the run on the
// chosen loop; in replace-device mode it takes no action. The summary key
// stays disabled until the serial numbers report it opens is here.
class AUK_30114 final : public AUK_10010
{
    Q_OBJECT

public:
    enum Mode : int { SerialisationMode = 0, ReplaceDeviceMode = 1 };

    AUK_30114(int mode, TC::panel_t panel, QWidget *parent = nullptr);
    ~AUK_30114() override;

    PanelSelector *panelSelector() const { return m_panelSelector; }
    LoopFilterSelector *loopSelector() const { return m_loopSelector; }

signals:
    void anySelectorButtonClicked();

public slots:
    void leftLozengeButtonAction();
    void middleLozengeButtonAction();
    void setLozengeButtonState();

private:
    int m_mode;
    FilterModel m_filterModel;
    PanelSelector *m_panelSelector;
    LoopFilterSelector *m_loopSelector;
};
