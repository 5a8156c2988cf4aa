#pragma once

#include "LoopScan.h"
#include "SiteConfiguration.h"
#include "SiteTexts.h"

#include <QByteArray>
#include <QVector>

// The network, device and service pages of a site, as payloads of support
// packets: the network configuration (17) and nodes (39), the device type
// attributes (36), the device uses (38) and the service tool status (37) for
// the whole system; per panel the logical zones (9), commissioning (27), IR
// mode (30), communication nodes (31), panel values (147) and loop status
// (148). The loop point counters (29) go only when the engine asks.
namespace ServicePages {

QVector<QByteArray> payloads(const SiteConfiguration &site, const SiteTexts &texts);

// Page 37: the service tool's link and tool status.
QByteArray serviceTool(const SiteConfiguration &site);

// Page 17: each panel's state on the network.
QByteArray networkConfiguration(const SiteConfiguration &site);

// Page 31 of a panel: the panels of its network and the nodes it reaches
// over Ethernet.
QByteArray communicationNodes(const SitePanel &panel, int panels);

// Page 27 of a panel: its shut-down loops (the first sixteen), its mode
// flags, the time its non-LED outputs still stay isolated and its polls.
QByteArray commissioning(const SitePanel &panel);
// Page 30 of a panel: its IR service mode, loops (the first sixteen) and
// counter.
QByteArray irMode(const SitePanel &panel);

// Page 148 of a panel: each loop's state and calibration status.
QByteArray loopStatusPage(const SitePanel &panel);

// Page 29 of one loop of a panel after a loop scan.
QByteArray loopCounters(quint8 panel, quint8 loop, const LoopScan &scan);
// Page 29 of a loop the panel could not scan.
QByteArray loopScanFailed(quint8 panel, quint8 loop);

} // namespace ServicePages
