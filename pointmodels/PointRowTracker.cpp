/*
 * Keeps a point-to-row index in step with a model through the model's own signals. Appended rows
 * are added at once, while removals and insertions elsewhere only mark the index stale, and
 * rowOf() rebuilds it when next asked.
 */
#include "pointmodels/PointRowTracker.h"

#include "pointmodels/ExtPointInfoModelItem.h"

#include <QStandardItemModel>

PointRowTracker::PointRowTracker(QStandardItemModel *model, int itemType)
    : m_model(model)
    , m_itemType(itemType)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                     [this](const QModelIndex &parent, int first, int last) {
                         if (!parent.isValid())
                             indexRows(first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, model, [this] { m_rowsStale = true; });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, [this] {
        m_rows.clear();
        m_rowsStale = false;
    });
}

void PointRowTracker::indexRows(int first, int last)
{
    // Rows put in before others shift them; the first row of a point must
    // stay the one found.
    if (m_rowsStale || last != m_model->rowCount() - 1) {
        // With 10 rows after the insertion, rows 8 to 9 are an append; rows 3 to 4 are not.
        m_rowsStale = true;
        return;
    }
    for (int row = first; row <= last; ++row) {
        QStandardItem *entry = m_model->item(row);
        // The type check comes first because the cast itself checks nothing.
        if (entry && entry->type() == m_itemType)
            m_rows.addRow(static_cast<const ExtPointInfoModelItem *>(entry)->point(), entry);
    }
}

QStandardItem *PointRowTracker::rowOf(const SimplePointInfo &point)
{
    if (m_rowsStale) {
        m_rows.clear();
        // The flag must be down before indexRows(), which otherwise gives up at once and leaves
        // the index empty.
        m_rowsStale = false;
        indexRows(0, m_model->rowCount() - 1);
    }
    return m_rows.row(point);
}

bool PointRowTracker::redrawRow(const SimplePointInfo &point)
{
    QStandardItem *row = rowOf(point);
    if (!row)
        return false;
    const QModelIndex index = row->index();
    emit m_model->dataChanged(index, index);
    return true;
}
