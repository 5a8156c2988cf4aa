#pragma once

#include "widgets/AUK_90001.h"
#include "widgets/PanelIcon.h"

// The header icons in each banner colour of the force screens and menu,
// and of the disable screens and menu.
inline void setForceIcons(AUK_90001 *page)
{
    page->setIconBlueFlavour(panelIcon("AUK_80062_force_smll_blue.png"));
    page->setIconYellowFlavour(panelIcon("AUK_80064_force_smll_yellow.png"));
    page->setIconRedFlavour(panelIcon("AUK_80063_force_smll_red.png"));
}

inline void setDisablementIcons(AUK_90001 *page)
{
    page->setIconBlueFlavour(panelIcon("AUK_80132_disablements_smll_blue.png"));
    page->setIconYellowFlavour(panelIcon("AUK_80134_disablements_smll_yellow.png"));
    page->setIconRedFlavour(panelIcon("AUK_80133_disablements_smll_red.png"));
}
