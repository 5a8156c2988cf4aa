/*
 * Shows logical zones in a list and writes the choice to the filter model. A click on the filter
 * button runs updateModel, which prepares the list if the model has no rows, takes a snapshot of
 * the chosen zones and then emits activated. Inside the list a click reaches itemClicked, which in
 * multiple choice narrows or widens the rows, while a change of selection reaches
 * editorSelectionChanged, which sets the button text and the model's zones. The number of the
 * clicked zone is kept for the timer that scrolls back to it.
 */
#include "listscreens/LogicalZoneSelector.h"

#include "core/SC_Timer.h"
#include "listscreens/ListScreenPages.h"
#include "listscreens/ZoneSelector.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/SelectorItemDelegate.h"
#include "widgets/TextIds.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QSignalBlocker>

namespace {

constexpr int LogicalZoneDigits = 5;
constexpr quint16 AllLogicalZones = 0;

} // namespace

LogicalZoneSelector::LogicalZoneSelector(FilterModel *model, QButtonGroup *group, QObject *parent, bool multiSelection,
                                         bool showAllItem)
    : FilterSelector(group, parent, multiSelection)
    , m_model(model)
    , m_showAll(showAllItem)
    , m_scrollBackTimer(SC_Timer::create(this))
{
    m_button = makeFilterButton(tr("_LOGICAL_ZONE_FILTERBTN"));
    connect(m_button.data(), &QAbstractButton::clicked, this, &LogicalZoneSelector::updateModel);
    m_usesScrollButtons = true;
    m_scrollBackTimer->setSingleShot(true);
    connect(m_scrollBackTimer, &SC_Timer::timeout, this, &LogicalZoneSelector::timer_timeout);
}

LogicalZoneSelector::~LogicalZoneSelector()
{
    // The pointer turns null if the button was deleted elsewhere, and delete accepts null.
    delete m_button.data();
}

QWidget *LogicalZoneSelector::button()
{
    return m_button.data();
}

QWidget *LogicalZoneSelector::filterEditor()
{
    // The early return keeps the two connections below from being made twice for one list.
    if (m_filterEditor)
        return m_filterEditor.data();
    AUK_90048 *list = ensureFilterEditor().data();
    list->setObjectName(QStringLiteral("LogicalZoneSelector::m_filterEditor"));
    styleList(list, m_multiSelection);
    list->setFirstItemSelectAll(false);
    // Rows are filled and sorted before the list's signals are connected, so building the list
    // does not run the handlers.
    m_model->fillLogicalZones();
    sortList();
    showList();
    connect(list->listView(), &QAbstractItemView::clicked, this, &LogicalZoneSelector::itemClicked);
    connect(list, &AUK_90048::selectionChanged, this, &LogicalZoneSelector::editorSelectionChanged);
    return list;
}

void LogicalZoneSelector::sortList()
{
    m_model->zonesModel.setSortRole(FilteredRoles::LogicalZoneRole);
    m_model->zonesModel.sort(0, Qt::AscendingOrder);
}

void LogicalZoneSelector::showList()
{
    m_filterEditor->installSelectorDelegate(&m_model->zonesModel);
    if (auto *delegate = qobject_cast<SelectorItemDelegate *>(m_filterEditor->listView()->itemDelegate()))
        delegate->setCounterRoles({CounterRole(FilteredRoles::LogicalZoneRole, 5, QLatin1Char('0'))});
}

void LogicalZoneSelector::takeChosenFromSelection()
{
    // Cleared first, so without an editor or a selection model the result is empty.
    m_chosen.clear();
    QItemSelectionModel *selection = m_filterEditor ? m_filterEditor->listView()->selectionModel() : nullptr;
    if (!selection)
        return;
    for (const QModelIndex &index : selection->selectedIndexes()) {
        const quint16 logical = quint16(index.data(FilteredRoles::LogicalZoneRole).toUInt());
        // The all row, numbered 0, is left out. The map orders by logical zone: 12 with zone 3 and
        // 7 with zone 9 come out as 9, 3; a repeated number keeps the zone inserted last.
        if (logical != AllLogicalZones)
            m_chosen.insert(logical, quint8(index.data(FilteredRoles::ZoneRole).toUInt()));
    }
}

void LogicalZoneSelector::updateModel()
{
    if (m_model->zonesModel.rowCount() == 0) {
        // Returns the existing list or builds it, so showList has one to work on.
        filterEditor();
        showList();
    }
    takeChosenFromSelection();
    // Emitted last, so a receiver that asks for the selected zones gets the fresh snapshot.
    emit activated();
}

void LogicalZoneSelector::itemClicked(const QModelIndex &index)
{
    // In single choice the selection change alone does the work.
    if (!m_multiSelection)
        return;
    // Kept as a number because the index may not survive a refill; the timer later finds the row
    // again by this value.
    m_lastClicked = quint16(index.data(FilteredRoles::LogicalZoneRole).toUInt());
    const QModelIndexList selected = m_filterEditor->listView()->selectionModel()->selectedIndexes();
    QStandardItemModel &rows = m_model->zonesModel;
    if (!selected.isEmpty()) {
        takeChosenFromSelection();
        // Holds for the first zone chosen and also when two are reduced to one; with two or more,
        // the rows are not filtered again.
        if (selected.size() == 1) {
            m_model->filterLogicalZonesByPanel(selected.first().data(FilteredRoles::PanelRole).toInt());
            m_scrollBackTimer->start(1);
        }
        // The look at row 0 stops a second all row from being added when another zone is clicked.
        if (m_showAll && rows.rowCount() > 0
            && rows.index(0, 0).data(FilteredRoles::LogicalZoneRole).toUInt() != AllLogicalZones) {
            rows.insertRow(0, makeAllRow(FilteredRoles::LogicalZoneRole, AllLogicalZones));
            m_filterEditor->setFirstItemSelectAll(true);
        }
    } else {
        // The refill drops the all row with the narrowed list; row 0 is now a
        // logical zone of its own (possibly one numbered 0) and must neither
        // be removed nor act as a select-all row.
        m_model->fillLogicalZones();
        sortList();
        m_filterEditor->setFirstItemSelectAll(false);
        m_scrollBackTimer->start(1);
    }
    // The count comes from the index list taken on entry, before the rows were replaced.
    emit valueChanged(selected.size());
}

void LogicalZoneSelector::editorSelectionChanged(const QModelIndexList &selected)
{
    const int count = m_filterEditor->selectedCount();
    const QModelIndexList zoneRows = ZoneSelector::withoutAllRow(selected);
    // With nothing chosen but the all row there is no zone to write, so this ends like an empty
    // selection.
    if (count == 0 || zoneRows.isEmpty()) {
        m_button->setButtonValue(QString());
        m_model->setSelectedZones({});
        emit valueChanged(0);
        return;
    }
    QString text;
    if (count == 1) {
        const QModelIndex first = zoneRows.first();
        text = first.data().toString();
        const quint16 logical = quint16(first.data(FilteredRoles::LogicalZoneRole).toUInt());
        // Padded to five digits: logical zone 42 becomes 00042.
        m_button->setButtonCounter(QStringLiteral("%1").arg(logical, 5, 10, QLatin1Char('0')), 5, QLatin1Char('0'));
        m_model->selectedPanel = quint8(first.data(FilteredRoles::PanelRole).toUInt());
        m_model->setZone(int(first.data(FilteredRoles::ZoneRole).toUInt()));
    } else {
        text = ZoneSelector::severalZonesText(count);
        m_button->setButtonCounter(QString(), 3, QLatin1Char('0'));
        // The model's single zone is the first of the view's whole current selection; the rows
        // passed in serve only when that is empty.
        const QModelIndexList current =
            ZoneSelector::withoutAllRow(m_filterEditor->listView()->selectionModel()->selectedIndexes());
        m_model->setZone(int((current.isEmpty() ? zoneRows : current).first().data(FilteredRoles::ZoneRole).toUInt()));
        const QList<quint8> zones = ZoneSelector::zonesOf(zoneRows);
        if (zones != m_model->zoneList)
            m_model->setSelectedZones(zones);
    }
    m_button->setButtonValue(text);
    emit valueChanged(count);
}

void LogicalZoneSelector::moveToZone(quint32 logicalZone)
{
    scrollToValue(m_model->zonesModel, FilteredRoles::LogicalZoneRole, logicalZone);
}

void LogicalZoneSelector::timer_timeout()
{
    moveToZone(m_lastClicked);
}

void LogicalZoneSelector::showMoveToCardPopup()
{
    ListScreenPages::openNumberKeypad(TextIds::PopupTitle::MoveToZone, LogicalZoneDigits, this,
                                      [this](quint32 logicalZone) { moveToZone(logicalZone); });
}

void LogicalZoneSelector::selectLogicalZone(quint8 panel, quint8 zone)
{
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    const QAbstractItemModel *rows = m_filterEditor->listView()->model();
    // The first matching row wins, so panel 2 with zone 255 takes the first row of panel 2;
    // without a match the choice stays as it was.
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        const bool panelMatches = index.data(FilteredRoles::PanelRole).toUInt() == panel;
        const bool zoneMatches = zone == 255 || index.data(FilteredRoles::ZoneRole).toUInt() == zone;
        if (index.isValid() && panelMatches && zoneMatches) {
            selectAlone(index);
            // Called directly, so the button and the model follow without depending on a signal
            // from the list.
            editorSelectionChanged({index});
            scrollToRow(row);
            return;
        }
    }
}

void LogicalZoneSelector::reset(bool disableFilterButton)
{
    clearButton(m_button.data(), disableFilterButton);
    if (!m_filterEditor)
        return;
    // Holds back the list's own signals, so editorSelectionChanged does not run for this clearing;
    // the snapshot and the model's zones are therefore emptied by hand below.
    const QSignalBlocker blocker(m_filterEditor.data());
    if (clearEditorSelection()) {
        m_chosen.clear();
        m_model->setSelectedZones({});
    }
}

void LogicalZoneSelector::activate()
{
    activateButton(m_button.data());
}

void LogicalZoneSelector::deactivate()
{
    deactivateButton(m_button.data());
}
