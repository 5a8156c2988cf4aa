#pragma once

#include "pointmodels/DisablementsRow.h"
#include "pointmodels/PointSink.h"

#include <QAbstractListModel>
#include <QVector>

// A point list of an events summary (every point of a function, its active
// points, its disabled points), filled by one walk of the whole network. A
// large site gives 50,000 rows, so a row is a plain value and the list is
// one block, cheap to build and to drop; the rows show no live values.
class SummaryPointsModel final
    : public QAbstractListModel
    , public PointSink
{
    Q_OBJECT

public:
    explicit SummaryPointsModel(QObject *parent = nullptr);

    // Views see the first row go before the reset.
    void clearModel() override;
    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    void beginPointWalk() override;
    void endPointWalk() override;

    // Without the base's virtual row and column counts: a view lays out a
    // long list by asking for every row's index.
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    bool isRow(const QModelIndex &index) const;
    void appendRows(const QVector<DisablementsRow> &rows);

    QVector<DisablementsRow> m_rows;
    // A walk's rows while it runs.
    QVector<DisablementsRow> m_walkRows;
    bool m_walking = false;
};
