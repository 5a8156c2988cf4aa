#pragma once

#include "widgets/AUK_90001.h"
#include "widgets/PanelIcon.h"

// The walk-test icon in each banner colour, shared by the walk-test menu,
// its start screens and the summary.
inline void setWalkTestIcons(AUK_90001 *page)
{
    page->setIconBlueFlavour(panelIcon("AUK_80213_walk_smll_blue.png"));
    page->setIconYellowFlavour(panelIcon("AUK_80215_walk_smll_yellow.png"));
    page->setIconRedFlavour(panelIcon("AUK_80214_walk_smll_red.png"));
}
