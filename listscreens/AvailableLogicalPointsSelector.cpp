/*
 * Lists the logical points the filter model offers and stages the chosen one in its
 * logicalPointNumber. A press on the button selects and scrolls to the staged number, and a tap on
 * a row writes the new number back to the model.
 */
#include "listscreens/AvailableLogicalPointsSelector.h"

#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QItemSelectionModel>
#include <QListView>

AvailableLogicalPointsSelector::AvailableLogicalPointsSelector(FilterModel *model, QButtonGroup *group,
                                                               QObject *parent)
    : BasicFilterSelector(model, group, parent)
{
    m_button->setButtonLabel(tr("_LOGICAL_ADDRESS_FILTERBTN"));
    connect(m_button.data(), &QAbstractButton::clicked, this, &AvailableLogicalPointsSelector::update);
}

QWidget *AvailableLogicalPointsSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    // The points are filled before the list is built over them, and not again while the editor
    // exists.
    m_filterModel->fillPointsForSelection();
    return buildListEditor("AvailableLogicalPointsSelector::m_filterEditor", m_filterModel->thirdFilteredModel());
}

quint8 AvailableLogicalPointsSelector::logicalPoint() const
{
    return m_filterModel->logicalPointNumber;
}

void AvailableLogicalPointsSelector::update()
{
    QListView *list = static_cast<AUK_90048 *>(filterEditor())->listView();
    const QAbstractItemModel *numbers = list->model();
    for (int row = 0; row < numbers->rowCount(); ++row) {
        const QModelIndex index = numbers->index(row, 0);
        if (index.data().toUInt() == m_filterModel->logicalPointNumber) {
            // Selecting from code does not emit the view's clicked signal, so itemClicked() does
            // not run and nothing is staged again.
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            list->scrollTo(index);
            return;
        }
    }
}

void AvailableLogicalPointsSelector::itemClicked(const QModelIndex &)
{
    // The choice comes from the selection, as autoSelectSingleItem() hands over an invalid index.
    const QModelIndex chosen = firstSelectedRow();
    if (chosen.isValid())
        m_filterModel->logicalPointNumber = quint8(chosen.data().toUInt());
    emit valueChanged(selectedRowCount());
}
