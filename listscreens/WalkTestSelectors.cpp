/*
 * Offers two single-choice lists, one of device kinds and one of test modes, whose rows carry
 * their values as item data. The editors are built on the first filterEditor() call and returned
 * as they are afterwards. A click leads to itemClicked(), which reads the selection back, puts its
 * text on the button and reports the number of selected rows. The device kind is also written to
 * the filter model, while the test mode is fetched through selectedMode().
 */
#include "listscreens/WalkTestSelectors.h"

#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QItemSelectionModel>
#include <QListView>

namespace {

// The key is marked for translation in the table and looked up by tr() when the rows are filled,
// so the context named there has to match the class that calls tr().
struct TypeRow
{
    const char *key;
    int deviceClass;
    int typeBit;
};

// The class alone does not tell the rows apart: the first and the fourth both have class 1 and
// differ in the type bit, 0 against 4.
constexpr TypeRow TypeRows[] = {
    {QT_TRANSLATE_NOOP("TypeSelector", "_TYPE_INPUT_LISTITEM"), 1, 0},
    {QT_TRANSLATE_NOOP("TypeSelector", "_TYPE_DETECTORS_LISTITEM"), 4, 0},
    {QT_TRANSLATE_NOOP("TypeSelector", "_TYPE_CALLPOINTS_LISTITEM"), 3, 0},
    {QT_TRANSLATE_NOOP("TypeSelector", "_TYPE_ALARM_INPUTS_LISTITEM"), 1, 4},
    {QT_TRANSLATE_NOOP("TypeSelector", "_TYPE_SOUNDERS_LISTITEM"), 2, 8},
};
// Serves as the row's index and as the row count without it: 4 leaves rows 0 to 3. The sounders
// therefore have to stay last in the table.
constexpr int SoundersRow = 4;

const char *const ModeRows[] = {
    QT_TRANSLATE_NOOP("MultiSensorSelector", "_MSENSOR_PART_LISTITEM"),
    QT_TRANSLATE_NOOP("MultiSensorSelector", "_MSENSOR_FULL_LISTITEM"),
    QT_TRANSLATE_NOOP("MultiSensorSelector", "_MSENSOR_AUTO_LISTITEM"),
};

QStandardItem *makeRow(const QString &text)
{
    auto *item = new QStandardItem(text);
    // Standard items are editable by default, and a double click could otherwise open a text
    // editor on the row.
    item->setEditable(false);
    return item;
}

// The rows in a styled list, its clicks going to the selector.
template <typename Selector> void showRadioList(AUK_90048 *list, QStandardItemModel *items, Selector *selector)
{
    list->installSelectorDelegate(items);
    QObject::connect(list->listView(), &QAbstractItemView::clicked, selector, &Selector::itemClicked);
}

} // namespace

TypeSelector::TypeSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : BasicFilterSelector(model, group, parent)
{
    m_button->setButtonLabel(tr("_TYPE_FILTERBTN"));
}

QWidget *TypeSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    fillRows();
    AUK_90048 *list = ensureFilterEditor().data();
    styleList(list, false);
    showRadioList(list, &m_items, this);
    return list;
}

void TypeSelector::setShowSounders(bool show)
{
    if (show == m_showSounders)
        return;
    m_showSounders = show;
    fillRows();
}

void TypeSelector::fillRows()
{
    // Rows can be filled more than once, by setShowSounders() and again by filterEditor(), and
    // would double without this. Clearing also drops a selection made in the list.
    m_items.clear();
    const int rows = m_showSounders ? SoundersRow + 1 : SoundersRow;
    for (int row = 0; row < rows; ++row) {
        QStandardItem *item = makeRow(tr(TypeRows[row].key));
        item->setData(TypeRows[row].deviceClass, DeviceClassRole);
        item->setData(TypeRows[row].typeBit, TypeBitRole);
        m_items.appendRow(item);
    }
}

int TypeSelector::selectedDirection() const
{
    const QModelIndex first = firstSelectedRow();
    return first.isValid() ? first.data(DeviceClassRole).toInt() : NoDirection;
}

int TypeSelector::selectedTypeBit() const
{
    const QModelIndex first = firstSelectedRow();
    return first.isValid() ? first.data(TypeBitRole).toInt() : NoTypeBit;
}

void TypeSelector::itemClicked(const QModelIndex &)
{
    if (!m_filterEditor)
        return;
    // The index passed in is ignored; what counts is the selection. For the sounders row the
    // filter model gets type bit 8 and device class 2.
    const QModelIndex first = firstSelectedRow();
    if (first.isValid()) {
        m_button->setButtonValue(first.data().toString());
        m_filterModel->walkTestTypeBit = first.data(TypeBitRole).toInt();
        m_filterModel->walkTestDeviceClass = first.data(DeviceClassRole).toInt();
    }
    emit valueChanged(selectedRowCount());
    emit itemSelected(m_filterEditor->listView()->selectionModel()->currentIndex().row());
}

MultiSensorSelector::MultiSensorSelector(QButtonGroup *group, QObject *parent)
    : BasicFilterSelector(nullptr, group, parent)
{
    m_button->setButtonLabel(tr("_MULTISENSOR_FILTERBTN"));
    m_usesScrollButtons = false;
}

QWidget *MultiSensorSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    // The mode equals the row number, 0 to 2, so reordering the texts changes the values read
    // back. NoMode is 3, the first number no row uses; a fourth row would collide with it.
    int mode = 0;
    for (const char *key : ModeRows) {
        QStandardItem *item = makeRow(tr(key));
        item->setData(mode++, ModeRole);
        m_items.appendRow(item);
    }
    AUK_90048 *list = ensureFilterEditor().data();
    styleList(list, false);
    showRadioList(list, &m_items, this);
    return list;
}

void MultiSensorSelector::selectFirstItem()
{
    if (!m_filterEditor)
        return;
    QListView *list = m_filterEditor->listView();
    // Selecting in code sends no clicked(), so itemClicked() is called by hand to set the button
    // and report the choice.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    itemClicked(QModelIndex());
}

int MultiSensorSelector::selectedMode() const
{
    const QModelIndex first = firstSelectedRow();
    return first.isValid() ? first.data(ModeRole).toInt() : NoMode;
}

void MultiSensorSelector::itemClicked(const QModelIndex &)
{
    if (!m_filterEditor)
        return;
    const QModelIndex first = firstSelectedRow();
    if (first.isValid())
        m_button->setButtonValue(first.data().toString());
    emit valueChanged(selectedRowCount());
}

void MultiSensorSelector::reset(bool disableFilterButton)
{
    BasicFilterSelector::reset(disableFilterButton);
    if (m_filterEditor && m_filterEditor->listView()->selectionModel())
        emit valueChanged(0);
}
