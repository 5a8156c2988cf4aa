#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

class GuiModeSelecter;
class RBusAddressSelector;
class RBusModeSelector;
class ZonalLedSelector;

// How the engine reaches its panel: the GUI mode and, for the modes on the
// front-panel bus, the bus address, whether the bus is monitored and, for
// the bus repeater, the zonal LED scheme. It opens on the stored settings;
// Save asks for confirmation, and only a confirmed write changes them.
class AUK_30109 final : public AUK_10017
{
    Q_OBJECT

public:
    explicit AUK_30109(QWidget *parent = nullptr);
    ~AUK_30109() override;

public slots:
    void configureSelectors(int guiMode);
    void confirmPopup();

private:
    void showSelectorsOfMode(int guiMode);

    FilterModel m_filterModel;
    GuiModeSelecter *m_guiModeSelector;
    RBusAddressSelector *m_rbusAddressSelector;
    RBusModeSelector *m_rbusModeSelector;
    ZonalLedSelector *m_zonalLedSelector;
};
