/*
 * Serves a flat list of point rows to views and tells them of each change. A point added on its
 * own is inserted at once, while those added between beginPointWalk and endPointWalk wait in
 * m_walkRows and go in together, so a long walk costs the views one insertion. Both ways end in
 * appendRows.
 */
#include "pointmodels/SummaryPointsModel.h"

#include <utility>

SummaryPointsModel::SummaryPointsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SummaryPointsModel::clearModel()
{
    // Rows gathered by a walk still under way go too, or endPointWalk would bring them back. The
    // walk itself goes on gathering.
    m_walkRows.clear();
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, 0);
        m_rows.removeFirst();
        endRemoveRows();
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void SummaryPointsModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    if (!channel || !record)
        return;
    const DisablementsRow row{{panel, channel->kind(), channel->number(), channel->address(), record->pointNumber},
                              record->zone,
                              true};
    if (m_walking)
        m_walkRows.append(row);
    else
        appendRows({row});
}

void SummaryPointsModel::beginPointWalk()
{
    m_walking = true;
}

void SummaryPointsModel::endPointWalk()
{
    m_walking = false;
    // The exchange empties the waiting list as it hands the rows over, so the next walk starts
    // from nothing.
    appendRows(std::exchange(m_walkRows, {}));
}

void SummaryPointsModel::appendRows(const QVector<DisablementsRow> &rows)
{
    // An empty batch would announce a last row before the first, which beginInsertRows does not
    // allow.
    if (rows.isEmpty())
        return;
    // Both ends are inclusive: 3 rows added to 10 are announced as 10 to 12.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
}

bool SummaryPointsModel::isRow(const QModelIndex &index) const
{
    // Views ask with the invalid index too: that is no slip to warn of.
    return index.isValid() && checkIndex(index);
}

QModelIndex SummaryPointsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= m_rows.size())
        return QModelIndex();
    return createIndex(row, column);
}

int SummaryPointsModel::rowCount(const QModelIndex &parent) const
{
    // List rows have no children, so a valid parent counts none.
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant SummaryPointsModel::data(const QModelIndex &index, int role) const
{
    if (!isRow(index))
        return {};
    return m_rows.at(index.row()).data(role);
}

Qt::ItemFlags SummaryPointsModel::flags(const QModelIndex &index) const
{
    if (!isRow(index))
        return QAbstractListModel::flags(index);
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QHash<int, QByteArray> SummaryPointsModel::roleNames() const
{
    return DisablementsRow::columnRoleNames();
}
