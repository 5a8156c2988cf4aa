/*
 * Offers the device uses held in the filter model's second filtered list and writes the chosen one
 * to the model together with its address count. The uses are filled before the list is built on
 * them, and the single-entry choice comes last, when the editor exists.
 */
#include "listscreens/DeviceUseSelector.h"

#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

DeviceUseSelector::DeviceUseSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : BasicFilterSelector(model, group, parent)
{
    m_button->setButtonLabel(tr("_DEVICE_USE_FILTERBTN"));
}

QWidget *DeviceUseSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    m_filterModel->fillDeviceUses();
    AUK_90048 *list = buildListEditor("DevicePointsSelector::m_filterEditor", m_filterModel->secondFilteredModel());
    autoSelectSingleItem();
    return list;
}

void DeviceUseSelector::itemClicked(const QModelIndex &)
{
    const QModelIndex chosen = firstSelectedRow();
    if (!chosen.isValid())
        return;
    m_button->setButtonValue(chosen.data(FilteredRoles::DeviceUseTextRole).toString());
    m_filterModel->deviceUse = quint16(chosen.data(FilteredRoles::DeviceUseRole).toUInt());
    // The old count has to be saved before the next line overwrites it: changing from a use with 1
    // address to one with 4 leaves 1 here and 4 in addressCount.
    m_filterModel->previousAddressCount = m_filterModel->addressCount;
    m_filterModel->addressCount = quint16(chosen.data(FilteredRoles::AddressCountRole).toUInt());
    emit valueChanged(selectedRowCount());
}
