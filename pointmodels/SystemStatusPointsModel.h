#pragma once

#include "link/SimplePointInfo.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/PointRowTracker.h"
#include "pointmodels/PointValueFetcher.h"

#include <QVector>

// A system-status list of points (in fire, in fault, disabled, forced, or
// of a function). Rows hold addresses only; a row's live values are asked
// for when the view settles on it, and the row is redrawn when they come.
class SystemStatusPointsModel final : public CountModel
{
    Q_OBJECT

public:
    explicit SystemStatusPointsModel(QObject *parent = nullptr);

    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    void addPointDetails(int panel, int channelKind, int channelNumber, int channelAddress, int point) override;
    // Appends, then reports the row count.
    void addPoints(const QVector<SimplePointInfo> &points);
    // The points of the event-log rows the statement selects, in its order;
    // a statement that fails or selects nothing leaves the list empty and
    // reports nothing.
    void fillFromQuery(const QString &statement);

    PointValueFetcher &fetcher() { return m_fetcher; }

signals:
    void updatedPointValueModel(SimplePointInfo point);

public slots:
    void uiItemChangedUpdate(const QModelIndex &index);
    void updatedPointValueModelData(SimplePointInfo point);

private:
    void appendPoint(const SimplePointInfo &point);

    PointValueFetcher m_fetcher;
    PointRowTracker m_rows;
};
