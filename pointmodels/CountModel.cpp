/*
 * Provides the shared row handling of the point lists. Between beginPointWalk() and
 * endPointWalk(), placeRow() gathers appended rows in m_walkRows, and the end of the walk inserts
 * them together.
 */
#include "pointmodels/CountModel.h"

#include <utility>

CountModel::CountModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setItemRoleNames({{HighlightedRole, QByteArray()}});
}

void CountModel::clearModel()
{
    // Gathered rows do not belong to the model yet, so clear() would not free them.
    qDeleteAll(std::exchange(m_walkRows, {}));
    removeRow(0, QModelIndex());
    clear();
}

void CountModel::addPointDetails(int, int, int, int, int)
{
}

void CountModel::addPoint(TC::panel_t, const ChannelAddress *, const PointAddressKey *)
{
}

void CountModel::emitCount(int count)
{
    emit countResult(QString::number(count, 10));
}

void CountModel::setRowPlacement(int row, bool replace)
{
    m_placementRow = row;
    m_replaceRow = replace;
}

void CountModel::beginPointWalk()
{
    m_walking = true;
}

void CountModel::endPointWalk()
{
    m_walking = false;
    // The list is emptied as its items pass to the model, so a later clearModel() cannot delete
    // them a second time.
    appendRows(std::exchange(m_walkRows, {}));
}

void CountModel::appendRows(const QList<QStandardItem *> &rows)
{
    if (rows.isEmpty())
        return;
    // The column first, so the insertion is the only change views see.
    if (columnCount() == 0)
        setColumnCount(1);
    invisibleRootItem()->appendRows(rows);
}

void CountModel::placeRow(QStandardItem *item)
{
    // A set placement wins over a running walk, so a patched row goes in at once.
    if (m_placementRow >= 0 && m_replaceRow)
        setItem(m_placementRow, 0, item);
    else if (m_placementRow >= 0)
        insertRow(m_placementRow, item);
    else if (m_walking)
        m_walkRows.append(item);
    else
        appendRow(item);
}
