#pragma once

#include "pointmodels/ExtPointInfoModelItem.h"

// One point (or network node) of a system-status list. It keeps only the
// point's address; texts, device types, zone, live values, test state and a
// node's network statistics are looked up when a view asks.
class SystemStatusPointsModelItem final : public ExtPointInfoModelItem
{
public:
    static constexpr int Type = QStandardItem::UserType + 7;

    enum Role : int {
        ChannelNumberAgainRole = 66,
        FirstAnalogueTitleRole = 85,
        FirstAnalogueValueRole = 86,
        DirtinessRole = 94,
        PercentRole = 95,
        FetchValuesRole = 136,
        TestTimeRole = 145,
        TestStateRole = 146,
        FirstNodeStatusRole = 148,
        LastNodeStatusRole = 154,
        FirstNodeStatisticRole = 155,
        LastNodeStatisticRole = 173,
        PanelTypeRole = 175,
    };
    // The three analogue channels' roles lie three apart.
    static constexpr int AnalogueRoleStep = 3;

    SystemStatusPointsModelItem(PointValueFetcher *fetcher, const SimplePointInfo &point);

    int type() const override { return Type; }
    QVariant data(int role = Qt::UserRole + 1) const override;

    // A panel-network node's status bit of the mask: good, fault or "-".
    QString nodeStatusText(int mask) const;
    QVariant nodeStatistic(int column) const;

private:
    bool isPanelNetworkNode() const;
    QVariant valueText(int role) const;
    QString analogueTitle(int channel) const;
    QString analogueValue(int channel) const;
    QString testTimeText() const;
    QString testStateText() const;
};
