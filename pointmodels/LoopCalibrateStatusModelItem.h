#pragma once

#include <QStandardItem>

// One row of the loop calibration list: a loop, or a pair of loops driven
// together, with the calibration status of each. The statuses are read
// once, when the row is built; the list is rebuilt when they change.
class LoopCalibrateStatusModelItem final : public QStandardItem
{
public:
    enum Role : int {
        LoopRole = 38,
        LoopLabelRole = 39,
        PartnerRole = 40,
        PartnerLabelRole = 41,
        LoopStatusRole = 137,
        PartnerStatusRole = 138,
    };
    // The first status field's value of a loop whose calibration failed.
    static constexpr uint CalibrationFaultState = 9;
    static constexpr int CalibrationFaultStatus = 5;

    LoopCalibrateStatusModelItem(quint8 panel, quint8 loop, quint8 partner, int loopSetting, int partnerSetting);

    QVariant data(int role = Qt::UserRole + 1) const override;

private:
    // A missing loop (0) shows by its setting whether it would take part.
    static int statusOf(quint8 panel, quint8 loop, int setting);

    quint8 m_loop;
    quint8 m_partner;
    int m_loopStatus;
    int m_partnerStatus;
};
