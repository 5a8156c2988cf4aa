/*
 * Lets the user choose one or several zones and keeps the button, the list and the filter model in
 * agreement. The rows live in the filter model's zonesModel, so this class fills, sorts and clears
 * a model it does not own. A press of the button or activate() runs updateModel(), which refills
 * an empty list, selects the zones the model already holds and then reports activated().
 * Selections made in the list come back through editorSelectionChanged(), which writes them to the
 * model and reports those that changed something.
 */
#include "listscreens/ZoneSelector.h"

#include "listscreens/ListScreenPages.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/SelectorItemDelegate.h"
#include "widgets/TextIds.h"

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QListView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr int ZoneDigits = 3;

} // namespace

ZoneSelector::ZoneSelector(FilterModel *model, QButtonGroup *group, QObject *parent)
    : ZoneSelector(model, group, false, false, parent)
{
}

ZoneSelector::ZoneSelector(FilterModel *model, QButtonGroup *group, bool multiSelection, bool showAllZonesItem,
                           QObject *parent)
    : FilterSelector(group, parent, multiSelection)
    , m_showAllZones(showAllZonesItem)
    , m_model(model)
{
    m_button = makeFilterButton(tr("_ZONE_FILTERBTN"));
    connect(m_button.data(), &QAbstractButton::clicked, this, &ZoneSelector::updateModel);
    m_usesScrollButtons = true;
}

ZoneSelector::~ZoneSelector()
{
    // The filter model is still used here, so it has to outlive the selector.
    if (m_model)
        m_model->zonesModel.clear();
    delete m_button.data();
}

QWidget *ZoneSelector::button()
{
    return m_button.data();
}

QWidget *ZoneSelector::filterEditor()
{
    if (m_filterEditor)
        return m_filterEditor.data();
    AUK_90048 *list = ensureFilterEditor().data();
    list->setObjectName(QStringLiteral("ZoneSelector::m_filterEditor"));
    styleList(list, m_multiSelection);
    list->setFirstItemSelectAll(m_multiSelection);
    fillZoneList();
    connect(list, &AUK_90048::selectionChanged, this, &ZoneSelector::editorSelectionChanged);
    return list;
}

void ZoneSelector::fillZoneList()
{
    m_model->fillZones();
    m_model->zonesModel.setSortRole(FilteredRoles::ZoneRole);
    m_model->zonesModel.sort(0, Qt::AscendingOrder);
    // The all row goes in after the sort, which keeps it at row 0 whatever value AllZones has.
    // Both multiple choice and showAllZonesItem call for it.
    if (m_multiSelection || m_showAllZones)
        m_model->zonesModel.insertRow(0, makeAllRow(FilteredRoles::ZoneRole, AllZones));
    m_filterEditor->installSelectorDelegate(&m_model->zonesModel);
    if (auto *delegate = qobject_cast<SelectorItemDelegate *>(m_filterEditor->listView()->itemDelegate()))
        delegate->setCounterRoles({CounterRole(FilteredRoles::ZoneRole, 3, QLatin1Char('0'))});
}

void ZoneSelector::updateModel()
{
    if (m_model->zonesModel.rowCount() == 0) {
        // Noted before filterEditor() runs, because afterwards an editor exists in either case. A
        // new editor is filled while it is built; one built earlier is returned unchanged, and its
        // list, emptied by reset(), has to be filled here.
        const bool built = m_filterEditor;
        filterEditor();
        if (built)
            fillZoneList();
    }
    restoreChoice();
    emit activated();
}

void ZoneSelector::restoreChoice()
{
    QItemSelectionModel *selection = m_filterEditor ? m_filterEditor->listView()->selectionModel() : nullptr;
    const QList<quint8> zones = m_model->zoneList;
    if (zones.isEmpty() || !selection)
        return;
    const QStandardItemModel &rows = m_model->zonesModel;
    // One selection change for the whole choice, so the editor reports it
    // once rather than zone by zone.
    QItemSelection restored;
    bool onlyTheFirst = true;
    // One row more than there are chosen zones means that all are chosen: 12 zones against 13
    // rows. The all row is then selected, and in a single-choice list it stays the only one.
    if ((m_multiSelection || m_showAllZones) && rows.rowCount() == zones.size() + 1) {
        restored.select(rows.index(0, 0), rows.index(0, 0));
        onlyTheFirst = false;
    }
    for (const quint8 zone : zones) {
        const QModelIndexList hits =
            rows.match(rows.index(0, 0), FilteredRoles::ZoneRole, QVariant(uint(zone)), 1, Qt::MatchExactly);
        // In a single-choice list the first stored zone is the one looked for: of zones 3 and 5,
        // row 3 is selected and 5 is passed over. Zones no longer listed are skipped.
        if (!hits.isEmpty() && (m_multiSelection || onlyTheFirst))
            restored.select(hits.first(), hits.first());
        onlyTheFirst = false;
    }
    selection->select(restored, QItemSelectionModel::Select);
}

// Collects zone numbers in the order of the indexes, leaving out the all row and repeats: rows
// all, 4, 2, 4 give 4, 2.
QList<quint8> ZoneSelector::zonesOf(const QModelIndexList &indexes)
{
    QList<quint8> zones;
    for (const QModelIndex &index : indexes) {
        if (isAllRow(index))
            continue;
        const quint8 zone = quint8(index.data(FilteredRoles::ZoneRole).toUInt());
        if (!zones.contains(zone))
            zones.append(zone);
    }
    return zones;
}

bool ZoneSelector::isAllRow(const QModelIndex &index)
{
    // The all row is told by its lack of panel data, so a zone row has to carry PanelRole or it
    // would be taken for the all row and dropped from the choice.
    return index.isValid() && !index.data(FilteredRoles::PanelRole).isValid();
}

QModelIndexList ZoneSelector::withoutAllRow(const QModelIndexList &indexes)
{
    QModelIndexList rows;
    for (const QModelIndex &index : indexes) {
        if (!isAllRow(index))
            rows.append(index);
    }
    return rows;
}

QList<quint8> ZoneSelector::listedZones() const
{
    QModelIndexList everyRow;
    for (int row = 0; row < m_model->zonesModel.rowCount(); ++row)
        everyRow.append(m_model->zonesModel.index(row, 0));
    return zonesOf(everyRow);
}

QString ZoneSelector::severalZonesText(int count)
{
    return QStringLiteral("%1 %2").arg(count).arg(tr("_ZONES_SELECTED_SELTEXT"));
}

void ZoneSelector::editorSelectionChanged(const QModelIndexList &selected)
{
    const int count = m_filterEditor->selectedCount();
    // An empty selection clears the button and the model and is reported at once, without the
    // comparison made for other choices.
    if (count == 0 || selected.isEmpty()) {
        m_button->setButtonValue(QString());
        m_model->setSelectedZones({});
        emit valueChanged(0);
        return;
    }
    QString text;
    QString counter;
    QList<quint8> zones;
    bool changed = false;
    const auto allRow = std::find_if(selected.cbegin(), selected.cend(), isAllRow);
    const bool allChosen = allRow != selected.cend();
    if (count == 1) {
        // With the all row chosen, the one row counted is the all row.
        const QModelIndex first = allChosen ? *allRow : selected.first();
        text = first.data().toString();
        const quint8 zone = allChosen ? AllZones : quint8(first.data(FilteredRoles::ZoneRole).toUInt());
        // The all row stands for the zones listed now, so the model gets their numbers. For a
        // single zone 7 the list is just 7, and the counter becomes "7".
        zones = allChosen ? listedZones() : QList<quint8>{zone};
        if (zone != AllZones)
            counter = QString::number(zone);
        // Compared before setZone() writes to the model, so that it is measured against the
        // previous choice.
        changed = m_model->zoneList != QList<quint8>{zone};
        m_model->setZone(zone);
    } else {
        text = severalZonesText(count);
        const QModelIndexList current = withoutAllRow(m_filterEditor->listView()->selectionModel()->selectedIndexes());
        if (!current.isEmpty())
            m_model->setZone(int(current.first().data(FilteredRoles::ZoneRole).toUInt()));
        zones = zonesOf(selected);
    }
    // Selecting again what the model already holds, as restoreChoice() does, should not count as a
    // new choice; hence the list is written only when it differs.
    if (zones != m_model->zoneList) {
        m_model->setSelectedZones(zones);
        changed = true;
    }
    m_button->setButtonValue(text);
    // The counter is empty for several zones and for the all row, which clears the number of a
    // zone chosen before.
    m_button->setButtonCounter(counter, 3, QLatin1Char('0'));
    if (changed)
        emit valueChanged(count);
}

void ZoneSelector::moveToZone(quint32 zone)
{
    // The zone stays 32 bits wide for the search. Narrowed to a quint8, a typed 300 would become
    // 44 and lead to the wrong row.
    scrollToValue(m_model->zonesModel, FilteredRoles::ZoneRole, zone);
}

void ZoneSelector::showMoveToCardPopup()
{
    ListScreenPages::openNumberKeypad(TextIds::PopupTitle::MoveToZone, ZoneDigits, this, [this](quint32 zone) { moveToZone(zone); });
}

QList<quint8> ZoneSelector::selectedZones() const
{
    return m_model->selectedZones();
}

void ZoneSelector::selectZone(quint8 zone)
{
    // Does nothing until the editor has been built and given its rows; a zone that is not listed
    // leaves the present choice alone.
    if (!m_filterEditor || !m_filterEditor->listView()->model())
        return;
    const QAbstractItemModel *rows = m_filterEditor->listView()->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        if (index.isValid() && index.data(FilteredRoles::ZoneRole).toUInt() == zone) {
            selectAlone(index);
            // Called directly with the row found, so the button and the model are updated before
            // the list scrolls.
            editorSelectionChanged({index});
            scrollToRow(row);
            return;
        }
    }
}

void ZoneSelector::reset(bool disableFilterButton)
{
    // The button is cleared even when the editor was never built.
    clearButton(m_button.data(), disableFilterButton);
    if (!m_filterEditor)
        return;
    // A reset is no choice of the user's: the later selectors are reset by
    // whoever reset this one.
    const QSignalBlocker blocker(m_filterEditor.data());
    // With the list's signals blocked editorSelectionChanged() does not run, so the model's choice
    // is emptied here. Clearing the rows as well makes the next updateModel() fetch the zones
    // afresh.
    if (clearEditorSelection()) {
        m_model->setSelectedZones({});
        m_model->zonesModel.clear();
    }
}

void ZoneSelector::activate()
{
    if (m_button)
        m_button->setChecked(true);
    // Checking the button in code sends no clicked(), so the update that a press would start is
    // called here.
    updateModel();
}

void ZoneSelector::deactivate()
{
    deactivateButton(m_button.data());
}
