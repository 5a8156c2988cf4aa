#pragma once

#include "pointmodels/CountModel.h"

#include <QBitArray>

// One of the four lists of a loop after its last scan (all, responding, not
// responding, isolators): a row per device address, with the answers of
// the three scans read from the scan texts of its panel and loop.
class SystemStatusLoopSnapshotModel final : public CountModel
{
public:
    explicit SystemStatusLoopSnapshotModel(QObject *parent = nullptr);

    // Reads the scan texts of the panel and loop.
    void setPanelLoop(quint8 panel, quint8 loop);

    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    // An address that answered but has no configured point.
    void addUnconfiguredResponder(quint8 panel, quint8 loop, quint8 address);
    // The addresses that answered any scan and have no row of the list.
    QBitArray unconfiguredResponders(quint8 panel, quint8 loop);

private:
    void appendAddress(quint8 panel, quint8 loop, quint8 zone, quint8 address);

    quint8 m_panel = 255;
    quint8 m_loop = 255;
    QString m_bothResponses;
    QString m_leftResponses;
    QString m_rightResponses;
};
