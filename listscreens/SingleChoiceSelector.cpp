/*
 * Pairs a filter button with a list of rows and turns a click on a row into a button text and a
 * number passed to the subclass's write(). The list displays m_items, which addFirstRows fills
 * when the editor is first requested and setRows can refill later. The choice is not stored here
 * but read from the list's selection whenever it is needed.
 */
#include "listscreens/SingleChoiceSelector.h"

#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStandardItem>

SingleChoiceSelector::SingleChoiceSelector(FilterModel *model, QButtonGroup *group, const QString &label, int valueRole,
                                           QObject *parent)
    : FilterSelector(group, parent, false)
    , m_model(model)
    , m_valueRole(valueRole)
{
    m_button = makeFilterButton(label);
    connect(m_button.data(), &QAbstractButton::clicked, this, &SingleChoiceSelector::activate);
    m_usesScrollButtons = true;
}

SingleChoiceSelector::~SingleChoiceSelector()
{
    // The list shows the rows held here: it goes first.
    delete m_filterEditor.data();
    delete m_button.data();
}

QWidget *SingleChoiceSelector::button()
{
    return m_button.data();
}

QWidget *SingleChoiceSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    // This virtual call cannot move to the constructor, where the subclass's version would not yet
    // be reached.
    addFirstRows();
    AUK_90048 *list = ensureFilterEditor().data();
    styleList(list, false);
    list->installSelectorDelegate(&m_items);
    connect(list->listView(), &QAbstractItemView::clicked, this, &SingleChoiceSelector::itemClicked);
    return list;
}

void SingleChoiceSelector::setRows(const QVector<Row> &rows)
{
    // Clearing the model also drops the list's selection, so chosenRow then gives -1 and
    // chosenValue its fallback until a row is chosen again.
    m_items.clear();
    for (const Row &row : rows) {
        // Absent rows leave no gap: of three rows with the second absent, the third becomes row 1.
        // The number in the role, not the position, identifies a row.
        if (!row.present)
            continue;
        auto *item = new QStandardItem(row.text);
        item->setEditable(false);
        item->setData(row.value, m_valueRole);
        m_items.appendRow(item);
    }
}

int SingleChoiceSelector::chosenValue(int fallback) const
{
    // Before the editor is built there is no list to ask, so nothing counts as chosen.
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return fallback;
    const QModelIndexList chosen = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? fallback : chosen.first().data(m_valueRole).toInt();
}

int SingleChoiceSelector::chosenRow() const
{
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return -1;
    const QModelIndexList chosen = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}

void SingleChoiceSelector::itemClicked(const QModelIndex &)
{
    // The selection decides, not the clicked index: a click that leaves nothing selected writes
    // nothing and signals 0. Otherwise write() comes before the signal, so receivers find the
    // model up to date.
    const QModelIndexList chosen = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    if (!chosen.isEmpty()) {
        m_button->setButtonValue(chosen.first().data().toString());
        write(chosen.first().data(m_valueRole).toInt());
    }
    emit valueChanged(chosen.count());
}

void SingleChoiceSelector::reset(bool disableFilterButton)
{
    clearButton(m_button.data(), disableFilterButton);
    clearEditorSelection();
}

void SingleChoiceSelector::activate()
{
    activateButton(m_button.data());
}

void SingleChoiceSelector::deactivate()
{
    deactivateButton(m_button.data());
}
