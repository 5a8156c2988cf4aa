/*
 * Keeps a list of rows that are either plain point addresses or owned items, and answers views
 * from whichever a row holds. Points arrive through addPoint, one by one or gathered between
 * beginPointWalk and endPointWalk, and all insertions meet in putRows, which tells the views. A
 * role override is consulted before the row itself, so sorting and searching, which read through
 * data, see it too. Setting a value turns a plain row into an item. Rows copy the item pointer
 * freely, but one list at a time owns it.
 */
#include "pointmodels/FilteredPointsModel.h"

#include "pointmodels/FilteredModelPointItem.h"

#include <QDebug>
#include <QStandardItem>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Qt::ItemIsEditable is absent, so views open no editor on a plain row, though code can still call
// setData.
constexpr Qt::ItemFlags ModelReadOnlyFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

void deleteItems(const QVector<FilteredPointsModel::Row> &rows)
{
    for (const FilteredPointsModel::Row &row : rows)
        delete row.item;
}

} // namespace

FilteredPointsModel::FilteredPointsModel(bool showPointNumbers, QObject *parent)
    : QAbstractListModel(parent)
{
    m_task.showPointNumbers = showPointNumbers;
}

FilteredPointsModel::~FilteredPointsModel()
{
    deleteItems(m_rows);
    deleteItems(m_walkRows);
}

void FilteredPointsModel::setTaskActions(int forceAction, int disableAction)
{
    m_task.forceAction = forceAction;
    m_task.disableAction = disableAction;
    switch (disableAction) {
    case 0:
        qWarning() << "FilteredPointsModel::setTaskActions"
                   << "Using DISABLE_INVALID";
        break;
    case 1:
        m_task.itemType = DisableItem;
        break;
    case 2:
    case 3:
        m_task.itemType = EnableItem;
        break;
    default:
        break;
    }
}

void FilteredPointsModel::clearModel()
{
    // Rows gathered so far were never announced to views, so they go without signals. The walking
    // state, task and role overrides are kept.
    deleteItems(std::exchange(m_walkRows, {}));
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, 0);
        // The item pointer is null for a plain row, and deleting null does nothing.
        delete m_rows.takeFirst().item;
        endRemoveRows();
    }
    beginResetModel();
    deleteItems(std::exchange(m_rows, {}));
    endResetModel();
}

void FilteredPointsModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    if (!channel || !record)
        return;
    const Row row{{panel, channel->kind(), channel->number(), channel->address(), record->pointNumber}, nullptr};
    if (m_walking)
        m_walkRows.append(row);
    else
        putRows(m_rows.size(), {row});
}

void FilteredPointsModel::beginPointWalk()
{
    m_walking = true;
}

void FilteredPointsModel::endPointWalk()
{
    m_walking = false;
    // The whole walk reaches views as one insertion; a walk that found nothing sends no signal.
    putRows(m_rows.size(), std::exchange(m_walkRows, {}));
}

void FilteredPointsModel::appendRow(QStandardItem *item)
{
    insertRow(m_rows.size(), item);
}

void FilteredPointsModel::insertRow(int row, QStandardItem *item)
{
    if (!item)
        return;
    // The position is clamped: in a list of 5 rows, -2 inserts at 0 and 9 appends at 5.
    putRows(qBound(0, row, int(m_rows.size())), {Row{{}, item}});
}

void FilteredPointsModel::putRows(int row, const QVector<Row> &rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), row, row + rows.size() - 1);
    // A walk into an empty list hands its block over whole.
    if (m_rows.isEmpty()) {
        m_rows = rows;
    } else {
        // Blank rows open the gap in one step, so the rows behind it shift once and not once per
        // new row.
        m_rows.insert(row, rows.size(), Row{});
        std::copy(rows.cbegin(), rows.cend(), m_rows.begin() + row);
    }
    endInsertRows();
}

bool FilteredPointsModel::isPointRow(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const Row &row = m_rows.at(index.row());
    // The cast also accepts classes derived from the point item, such as the point-setting rows.
    return !row.item || dynamic_cast<const FilteredModelPointItem *>(row.item);
}

int FilteredPointsModel::rowAtOrAfterPoint(int point) const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        // With points 1, 4 and 9, asking for 4 gives row 1 and asking for 10 gives row 2, the
        // last. A row without a number reads as 0.
        if (data(index(row, 0), FilteredRoles::PointRole).toInt() >= point)
            return row;
    }
    return rows - 1;
}

void FilteredPointsModel::sortByPoint()
{
    QVector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    QVector<QVariant> points(m_rows.size());
    // Point numbers are fetched once, so the comparisons don't go through data again.
    for (int row = 0; row < m_rows.size(); ++row)
        points[row] = data(index(row, 0), FilteredRoles::PointRole);
    std::stable_sort(order.begin(), order.end(), [&points](int left, int right) {
        // An invalid left side is never less, even against another invalid one, which keeps the
        // ordering consistent as std::stable_sort requires.
        if (!points.at(left).isValid())
            return false;
        return !points.at(right).isValid() || points.at(left).toUInt() < points.at(right).toUInt();
    });
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<int> newRowOf(m_rows.size());
    QVector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int place = 0; place < order.size(); ++place) {
        // Maps old rows to new ones: points 9, 2, 5 give the order 1, 2, 0 and newRowOf 2, 0, 1.
        newRowOf[order.at(place)] = place;
        sorted.append(m_rows.at(order.at(place)));
    }
    m_rows = sorted;
    // Read after layoutAboutToBeChanged, because listeners may create persistent indexes in answer
    // to it. They must be remapped before layoutChanged, or selections would point at the wrong
    // rows.
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const QModelIndex &old : persistent)
        moved.append(index(newRowOf.at(old.row()), 0));
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FilteredPointsModel::setRoleOverride(int role, const QVariant &value)
{
    m_roleOverrides.insert(role, value);
    // An empty list has no valid index to report, so the value is just stored.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {role});
}

int FilteredPointsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant FilteredPointsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto overridden = m_roleOverrides.constFind(role);
    if (overridden != m_roleOverrides.constEnd())
        return *overridden;
    const Row &row = m_rows.at(index.row());
    return row.item ? row.item->data(role) : row.point.data(role, m_task);
}

Qt::ItemFlags FilteredPointsModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QAbstractListModel::flags(index);
    const Row &row = m_rows.at(index.row());
    return row.item ? row.item->flags() : ModelReadOnlyFlags;
}

bool FilteredPointsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    Row &row = m_rows[index.row()];
    // The first value set replaces the plain row with an item carrying the same address and task,
    // as a plain row has nowhere to store it. The row stays an item from then on.
    if (!row.item) {
        const FilteredPointRow &point = row.point;
        row.item = new FilteredModelPointItem(point.panel, point.channelKind, point.channelNumber, point.channelAddress,
                                              point.point, m_task.forceAction, m_task.disableAction, m_task.itemType,
                                              m_task.walkTestSelector, m_task.walkTestKind, m_task.showPointNumbers);
    }
    row.item->setData(value, role);
    // The item belongs to no QStandardItemModel, so this model must announce the change itself.
    emit dataChanged(index, index, {role});
    return true;
}
