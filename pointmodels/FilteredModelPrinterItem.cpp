/*
 * Answers the display role with the printer's name, looked up on each call so that a language
 * change shows, and two number roles from the bytes given at construction; other roles go to
 * QStandardItem.
 */
#include "pointmodels/FilteredModelPrinterItem.h"

#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/FilteredRoles.h"

QVariant FilteredModelPrinterItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return PanelConfiguration::instance()->printerName(m_panel, m_printerNumber,
                                                           TeskGlobalConfig::instance()->getCurrentLang());
    case FilteredRoles::PrinterNumberRole:
        return uint(m_printerNumber);
    case FilteredRoles::PrinterByteRole:
        return uint(m_printerByte);
    default:
        return QStandardItem::data(role);
    }
}
