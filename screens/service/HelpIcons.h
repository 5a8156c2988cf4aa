#pragma once

#include "widgets/AUK_90001.h"
#include "widgets/PanelIcon.h"

// The help pages' header icon in its three colours.
inline void setHelpIcons(AUK_90001 *page)
{
    page->setIconBlueFlavour(panelIcon("AUK_80135_help_smll_blue.png"));
    page->setIconYellowFlavour(panelIcon("AUK_80137_help_smll_yellow.png"));
    page->setIconRedFlavour(panelIcon("AUK_80136_help_smll_red.png"));
}
