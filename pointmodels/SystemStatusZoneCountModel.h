#pragma once

#include "pointmodels/CountModel.h"

#include <array>

class SystemStatusZonesModelItem;

// The zones of a panel that hold disabled points, one row per zone in the
// order a walk first meets a disabled point of it.
class SystemStatusZoneCountModel final : public CountModel
{
public:
    explicit SystemStatusZoneCountModel(QObject *parent = nullptr);

    void clearModel() override;
    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    SystemStatusZonesModelItem *zoneItem(quint8 zone) const;

    // Each zone's row, so a walk of many points does not search the rows
    // for every point; checked against the row before it is trusted.
    std::array<int, 256> m_zoneRows;
};

// A zone count model of the panel's disabled points, filled.
SystemStatusZoneCountModel *makeSystemStatusZoneCountModel(quint8 panel, QObject *parent);
// Refills a count model with the disabled points of one panel and reports
// its row count.
void fillZoneDisablementCounts(quint8 panel, CountModel *model);
