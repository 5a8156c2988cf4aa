#pragma once

#include "link/SimplePointInfo.h"
#include "pointmodels/DisablementsModel.h"
#include "pointmodels/PointRowTracker.h"
#include "pointmodels/PointValueFetcher.h"

class QStandardItem;

// The disablement list with each point's live input and output state: a
// row's values are asked for when the view settles on it, and the row is
// redrawn when they come.
class DisablementsAndStatusModel final : public DisablementsModel
{
    Q_OBJECT

public:
    explicit DisablementsAndStatusModel(QObject *parent = nullptr);

    PointValueFetcher &fetcher() { return m_fetcher; }

signals:
    void updatedPointValueModel(SimplePointInfo point);

public slots:
    void uiItemChangedUpdate(const QModelIndex &index);
    void updatedPointValueModelData(SimplePointInfo point);

protected:
    PointValueFetcher *rowFetcher() override;

private:
    PointValueFetcher m_fetcher;
    PointRowTracker m_rows;
};
