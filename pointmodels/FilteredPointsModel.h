#pragma once

#include "pointmodels/FilteredPointRow.h"
#include "pointmodels/PointSink.h"

#include <QAbstractListModel>
#include <QMap>
#include <QVector>

class QStandardItem;

// The list of points of a filter screen: one row per point a facade hands
// it, each carrying the task the list was built for. A walk over every
// panel gives 150,000 points, so a point is a plain row of its address and
// its texts are computed when asked for. Rows of other kinds (the row that
// chooses every point, a loop's point-setting addresses) are items.
class FilteredPointsModel final
    : public QAbstractListModel
    , public PointSink
{
    Q_OBJECT

public:
    // Item types of the rows: what a selected row is offered for.
    enum ItemType : int { EnableItem = 6, DisableItem = 7 };

    explicit FilteredPointsModel(bool showPointNumbers, QObject *parent = nullptr);
    ~FilteredPointsModel() override;

    // Disable action 1 makes the rows disable items, 2 and 3 enable items;
    // 0 is a caller's slip and keeps the item type, with a warning. The
    // task is the list's: a new task comes with a new list.
    void setTaskActions(int forceAction, int disableAction);
    int forceAction() const { return m_task.forceAction; }
    int disableAction() const { return m_task.disableAction; }
    int itemType() const { return m_task.itemType; }
    bool showsPointNumbers() const { return m_task.showPointNumbers; }

    // Views see the first row go before the reset.
    void clearModel() override;
    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    void beginPointWalk() override;
    void endPointWalk() override;

    // The model owns the item.
    void appendRow(QStandardItem *item);
    void insertRow(int row, QStandardItem *item);
    // A point, as a plain row or as a point item, not the row choosing
    // every point.
    bool isPointRow(const QModelIndex &index) const;
    // Ascending point numbers, rows of equal numbers kept in their order;
    // rows without a point number go last.
    void sortByPoint();
    // The first row whose point number is at least the point, the last row
    // when none is; -1 without rows. Rows sorted by point.
    int rowAtOrAfterPoint(int point) const;

    // A value for a role of every row at once (an empty text for a column
    // a screen leaves blank, say); replaces an earlier value of the role.
    void setRoleOverride(int role, const QVariant &value);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A value set on a point row (a view's pressed mark, say) makes that row
    // an item, which keeps it; the point answers its own roles as before.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A point row, or an item row: then the item answers.
    struct Row
    {
        FilteredPointRow point;
        // Owned; null for a point row.
        QStandardItem *item = nullptr;
    };

private:
    void putRows(int row, const QVector<Row> &rows);

    FilteredPointTask m_task;
    QVector<Row> m_rows;
    // A walk's rows while it runs.
    QVector<Row> m_walkRows;
    bool m_walking = false;
    QMap<int, QVariant> m_roleOverrides;
};

Q_DECLARE_TYPEINFO(FilteredPointsModel::Row, Q_PRIMITIVE_TYPE);
