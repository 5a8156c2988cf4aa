#pragma once

#include "link/SimplePointInfo.h"
#include "pointmodels/CountModel.h"

// The configured nodes of one network, a row per node: type 0 the panel
// network, 1 Ethernet, 2 the N-bus (none).
class SystemStatusNetworkConfigModel final : public CountModel
{
    Q_OBJECT

public:
    enum NetworkType : int { PanelNetwork = 0, Ethernet = 1, NBus = 2 };

    explicit SystemStatusNetworkConfigModel(QObject *parent = nullptr);

    // Refills the list and reports its count; an unknown type only clears.
    void updateModel(int networkType);

private:
    void appendNode(const SimplePointInfo &node, const QString &text);
    void fillPanelNetworkNodes();
    void fillEthernetNodes();
};
