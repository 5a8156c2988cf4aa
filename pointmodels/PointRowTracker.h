#pragma once

#include "link/SimplePointInfo.h"
#include "pointmodels/PointRowIndex.h"

class QStandardItem;
class QStandardItemModel;

// Finds the row of a point in a list of point rows (ExtPointInfoModelItems
// of one item type) through a point-to-row index, so a value reply for a
// long list is not searched row by row. Rows appended at the end are
// indexed as they come; rows put in elsewhere, or taken out, make it
// rebuild at the next look-up. The first row of a point is its row.
class PointRowTracker final
{
public:
    PointRowTracker(QStandardItemModel *model, int itemType);
    PointRowTracker(const PointRowTracker &) = delete;
    PointRowTracker &operator=(const PointRowTracker &) = delete;

    QStandardItem *rowOf(const SimplePointInfo &point);
    // Tells the views that the point's row changed; false when no row
    // shows the point.
    bool redrawRow(const SimplePointInfo &point);

private:
    void indexRows(int first, int last);

    QStandardItemModel *m_model;
    const int m_itemType;
    PointRowIndex m_rows;
    bool m_rowsStale = false;
};
