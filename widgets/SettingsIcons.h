#pragma once

#include "widgets/AUK_90001.h"
#include "widgets/PanelIcon.h"

// The settings icon in each banner colour, for the configuration screens.
inline void setSettingsIcons(AUK_90001 *page)
{
    page->setIconBlueFlavour(panelIcon("AUK_80227_setting_smll_blue.png"));
    page->setIconYellowFlavour(panelIcon("AUK_80229_setting_smll_yellow.png"));
    page->setIconRedFlavour(panelIcon("AUK_80228_setting_smll_red.png"));
}
