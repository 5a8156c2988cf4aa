/*
 * Offers a single choice of device type from the filter model's first filtered list. The editor is
 * built when it is first asked for, after the model's devices and uses have been filled. A click
 * then writes the chosen type to the model and refills the uses, so that the list of uses follows
 * the type.
 */
#include "listscreens/DeviceTypePointsSelector.h"

#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QItemSelectionModel>
#include <QListView>

DeviceTypePointsSelector::DeviceTypePointsSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : BasicFilterSelector(model, group, parent)
{
    m_button->setButtonLabel(tr("_DEVICE_TYPE_FILTERBTN"));
}

QWidget *DeviceTypePointsSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    m_filterModel->fillDevices();
    m_filterModel->fillDeviceUses();
    // The rows come in the order of their descriptions.
    return buildListEditor("DevicePointsSelector::m_filterEditor", m_filterModel->firstFilteredModel());
}

void DeviceTypePointsSelector::selectDeviceType(quint8 deviceType)
{
    // Asking for the editor through filterEditor() builds it when there is none yet, so this may
    // be called before the step was ever shown.
    QListView *list = static_cast<AUK_90048 *>(filterEditor())->listView();
    const QAbstractItemModel *types = list->model();
    for (int row = 0; row < types->rowCount(); ++row) {
        const QModelIndex index = types->index(row, 0);
        if (index.data(FilteredRoles::DeviceTypeRole).toUInt() == deviceType) {
            // NoUpdate moves the current index and leaves the selection alone, so the row is
            // pointed out without being chosen.
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
            list->scrollTo(index);
            return;
        }
    }
}

void DeviceTypePointsSelector::itemClicked(const QModelIndex &)
{
    const QModelIndex chosen = firstSelectedRow();
    if (chosen.isValid()) {
        m_button->setButtonValue(chosen.data().toString());
        m_filterModel->deviceType = quint8(chosen.data(FilteredRoles::DeviceTypeRole).toUInt());
        m_filterModel->fillDeviceUses();
    }
    // Sent without a selected row too; the count is then 0 and the model keeps its former type.
    emit valueChanged(selectedRowCount());
}
