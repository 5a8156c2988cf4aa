#pragma once

#include "pointmodels/ConfiguredNodeProcessorEthernet.h"
#include "pointmodels/ConfiguredNodeProcessorLKSpeak.h"

#include <QObject>

class CountModel;

// Fills a list with the nodes of the chosen network that do not respond:
// the active, unrestored node faults of the current events, of nodes the
// network configures, newest first.
class SystemStatusNWCfgEventLogModel final : public QObject
{
    Q_OBJECT

public:
    SystemStatusNWCfgEventLogModel(CountModel *target, QObject *parent = nullptr);

    // 0 the panel network, 1 Ethernet; any other type keeps the choice.
    void selectNodeProcessor(int networkType);
    // Refills the list and reports its count; until a network is chosen it
    // lists nothing. A statement that fails keeps the list as it was.
    void refresh(bool panelNetwork);

private:
    CountModel *m_target;
    ConfiguredNodeProcessorIF *m_current = nullptr;
    ConfiguredNodeProcessorEthernet m_ethernet;
    ConfiguredNodeProcessorLKSpeak m_panelNetwork;
};
