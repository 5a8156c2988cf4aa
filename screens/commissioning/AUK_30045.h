#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/AutoConfig.h"
#include "pointmodels/FilterModel.h"

#include <QMetaObject>
#include <QPointer>

class AUK_40030;
class AutoConfigActionSelector;
class LogicalZoneSelector;
class LoopFilterSelector;
class PanelSelector;
class ZoneSelector;

// Starts a loop auto-configuration: the panel and zone for the new
// devices (or the logical zone), the loop, and whether the scan overwrites
// the panel's configuration or is merged with it. A loop driven together
// with a partner asks first, as both are scanned. The screen owns the run:
// leaving it abandons a run that is going on.
class AUK_30045 final : public AUK_10017
{
    Q_OBJECT

public:
    explicit AUK_30045(QWidget *parent = nullptr);
    ~AUK_30045() override;

    AutoConfig &autoConfig() { return m_autoConfig; }
    FilterModel &filterModel() { return m_filterModel; }

public slots:
    void scan();
    void updateLozengeBar(int value);
    void enableDisableJumpButton();
    void initialiseScan();
    void changedFilterSelector();

private:
    // The chosen loop, or -1 with none.
    int chosenLoop() const;

    FilterModel m_filterModel;
    PanelSelector *m_panelSelector = nullptr;
    ZoneSelector *m_zoneSelector = nullptr;
    LogicalZoneSelector *m_logicalZoneSelector = nullptr;
    LoopFilterSelector *m_loopSelector = nullptr;
    AutoConfigActionSelector *m_actionSelector = nullptr;
    AutoConfig m_autoConfig;
    QPointer<AUK_40030> m_pairConfirmation;
    QMetaObject::Connection m_jumpConnection;
};
