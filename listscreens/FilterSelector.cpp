/*
 * Holds what the steps of a filter screen have in common: making and styling the list editor,
 * checking and unchecking the filter button, and reading or changing the list's selection. The
 * editor sits in a QPointer because a parent widget may delete it before the selector goes. The
 * helpers that read or clear the selection therefore accept a missing editor, and report nothing
 * chosen or nothing cleared.
 */
#include "listscreens/FilterSelector.h"

#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QListView>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardItem>

namespace {

constexpr int RowHeight = 65;

} // namespace

FilterSelector::FilterSelector(QButtonGroup *group, QObject *parent, bool multiSelection)
    : QObject(parent)
    , m_group(group)
    , m_multiSelection(multiSelection)
{
}

FilterSelector::~FilterSelector()
{
    // Deletes the editor only if it still exists; the QPointer is null once a parent widget has
    // deleted it.
    delete m_filterEditor.data();
}

QPointer<AUK_90048> FilterSelector::ensureFilterEditor()
{
    if (!m_filterEditor)
        m_filterEditor = new AUK_90048;
    AUK_90048 *list = m_filterEditor.data();
    // Plain connections add up: after a second call for the same list, one scroll click would
    // reach it twice.
    connect(this, &FilterSelector::scrollUpButtonClicked, list, &AUK_90048::scrollUpButtonClicked);
    connect(this, &FilterSelector::scrollDownButtonClicked, list, &AUK_90048::scrollDownButtonClicked);
    connect(this, &FilterSelector::scrollUpButtonHeld, list, &AUK_90048::scrollUpButtonHeld);
    connect(this, &FilterSelector::scrollDownButtonHeld, list, &AUK_90048::scrollDownButtonHeld);
    connect(this, &FilterSelector::updateScrollBarButtons, list, &AUK_90048::updateScrollBarButtons);
    connect(list, &AUK_90048::scrollBarAtStart, this, &FilterSelector::scrollBarAtStart);
    connect(list, &AUK_90048::scrollBarAtEnd, this, &FilterSelector::scrollBarAtEnd);
    return m_filterEditor;
}

void FilterSelector::scrollToRow(int row)
{
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    const QModelIndex index = m_filterEditor->listView()->model()->index(row, 0);
    // A row past the end gives an invalid index in the usual models, which is how a search without
    // a match ends in no movement.
    if (index.isValid() && index.row() == row)
        m_filterEditor->flicker()->animateTo(index);
}

AUK_90008 *FilterSelector::makeFilterButton(const QString &label)
{
    auto *button = new AUK_90008;
    // Auto-exclusion works among buttons with the same parent; once a button is in a group, the
    // group's own exclusivity decides instead.
    button->setAutoExclusive(true);
    button->setCheckable(true);
    button->setButtonLabel(label);
    if (m_group)
        m_group->addButton(button);
    return button;
}

void FilterSelector::styleList(AUK_90048 *list, bool multiSelection)
{
    list->setDelegateHeight(RowHeight);
    if (multiSelection) {
        list->listView()->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setDelegateCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80131_Check_on.png")));
        list->setDelegateUncheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80130_Check_off.png")));
    } else {
        list->listView()->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setDelegateCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80084_Radio_on.png")));
        list->setDelegateUncheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80083_Radio_off.png")));
    }
}

void FilterSelector::activateButton(QAbstractButton *button)
{
    if (button)
        button->setChecked(true);
    emit activated();
}

void FilterSelector::deactivateButton(QAbstractButton *button)
{
    if (!button)
        return;
    // The checked button of an exclusive group, or of auto-exclusive
    // siblings when there is no group, refuses to be unchecked.
    if (m_group) {
        // Exclusivity is lifted just for the one call and then restored, which leaves the group
        // with no checked button until another is checked.
        m_group->setExclusive(false);
        button->setChecked(false);
        m_group->setExclusive(true);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

void FilterSelector::clearButton(AUK_90008 *button, bool disable)
{
    if (!button)
        return;
    if (disable)
        button->clearAndDisable();
    else
        button->clearAndEnable();
}

bool FilterSelector::clearEditorSelection()
{
    if (!m_filterEditor)
        return false;
    QItemSelectionModel *selection = m_filterEditor->listView()->selectionModel();
    if (!selection)
        return false;
    // Selected rows are reported as deselected here, so slots connected to the selection can run
    // before this returns. The result true means that there was a selection model, not that
    // anything had been selected.
    selection->clearSelection();
    return true;
}

QModelIndex FilterSelector::firstSelectedRow() const
{
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return {};
    // selectedIndexes() is not sorted, so with several rows chosen the first entry need not be the
    // topmost one.
    const QModelIndexList selected = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

int FilterSelector::selectedRowCount() const
{
    if (!m_filterEditor || !m_filterEditor->listView()->selectionModel())
        return 0;
    return m_filterEditor->listView()->selectionModel()->selectedIndexes().size();
}

QStandardItem *FilterSelector::makeAllRow(int role, int value)
{
    // The item has no owner until the caller inserts it into a QStandardItemModel, which then
    // deletes it.
    auto *item = new QStandardItem(tr("_ALL_LISTITEM"));
    item->setEditable(false);
    item->setData(value, role);
    return item;
}

void FilterSelector::scrollToValue(const QAbstractItemModel &model, int role, quint32 value)
{
    int row = 0;
    // Stops at the first match: for the values 4, 7, 9 a search for 7 gives row 1, and one for 5
    // runs to 3, the row count, for which scrollToRow() does nothing. A row without data in the
    // role reads as 0 and so matches a search for 0.
    while (row < model.rowCount() && model.index(row, 0).data(role).toUInt() != value)
        ++row;
    scrollToRow(row);
}

// Needs an existing editor whose list has a model, since both are used unchecked.
void FilterSelector::selectAlone(const QModelIndex &index)
{
    m_autoAdvance = false;
    // Blocks the editor's own signals only. The selection model is a separate object and still
    // tells the view to repaint, but slots connected to the editor do not run, so updating the
    // button and emitting valueChanged are left to the caller.
    const QSignalBlocker blocker(m_filterEditor.data());
    QItemSelectionModel *selection = m_filterEditor->listView()->selectionModel();
    selection->clearSelection();
    selection->select(index, QItemSelectionModel::Select);
}
