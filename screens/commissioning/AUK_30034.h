#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_10010.h"
#include "pointmodels/FilterModel.h"

class AUK_90004;
class LoopFilterSelector;

// Switches a panel's infrared service mode: on for a chosen loop (or all of
// them), or off on every loop. The panel's own report of the mode decides
// what is shown; while the mode is on the loop cannot be changed.
class AUK_30034 final : public AUK_10010
{
    Q_OBJECT

public:
    // The IR modes the panel reports.
    enum IrMode : int { Enabled = 0, Disabled = 1, NotAvailable = 2 };
    static constexpr int HideScrollKeysDelayMs = 2;

    explicit AUK_30034(quint8 panel, QWidget *parent = nullptr);
    ~AUK_30034() override;

    AUK_90004 *summaryPane() const { return m_summaryPane; }

public slots:
    void executeLeftSKAction();
    void updateSummaryBox();
    void showFilterLink();
    void irModeChanged(TC::panel_t panel);
    void configureLozengeButtons();
    void hideScrollButtons();
    void enableIR();
    void disableAllLoops();

private:
    int irMode() const;
    void buildSummaryPane();

    FilterModel m_filterModel;
    LoopFilterSelector *m_loopSelector;
    AUK_90004 *m_summaryPane = nullptr;
    int m_summaryPageIndex = -1;
    const quint8 m_panel;
};
