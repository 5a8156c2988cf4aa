/*
 * Looks up the panel's name on each request, so it follows the current language; other roles need
 * only the stored number or the base item.
 */
#include "pointmodels/FilteredModelPanelItem.h"

#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/FilteredRoles.h"

QVariant FilteredModelPanelItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return PanelConfiguration::instance()->panelName(m_panel, TeskGlobalConfig::instance()->getCurrentLang());
    case FilteredRoles::PanelRole:
        return uint(m_panel);
    // The same constant for every panel row, whatever its number.
    case FilteredRoles::LogicalZoneRole:
        return FilteredRoles::AnyLogicalZone;
    default:
        return QStandardItem::data(role);
    }
}
