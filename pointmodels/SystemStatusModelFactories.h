#pragma once

#include <QVector>

class CountModel;
class QObject;
class SystemStatusFireFaultZonesModel;

// The system-status lists, each built by one fixed point filter chain over
// every panel of the network, and the loop and zone counters beside them.
// A list factory clears its model first.

// Disabled points that are forced, of the fire function; then the same
// among the forced points that are not disabled.
void fillFireDisableMapModel(CountModel *model);
void fillFireForceMapModel(CountModel *model);
// The same of every other function; the disabled list never holds a fire
// point.
void fillNonFireDisableMapModel(CountModel *model);
void fillNonFireForceMapModel(CountModel *model);
// Disabled points, with their count reported.
void fillDisablementsModel(CountModel *model);
// Every point set in the map page, with their count reported.
void fillPointDataMapModel(CountModel *model, int mapPage);

// The loop's configured real physical points.
int countLoopPoints(quint8 panel, quint8 loop);
// The loop's isolators, as the one byte the summary keeps.
quint8 countLoopIsolators(quint8 panel, quint8 loop);
// How many devices answered each scan of the loop (both ends, left, right),
// each as one byte.
void loopResponseCounts(quint8 panel, quint8 loop, QVector<quint8> *out);

SystemStatusFireFaultZonesModel *makeFireZonesModel(quint8 panel, QObject *parent);
SystemStatusFireFaultZonesModel *makeFaultZonesModel(quint8 panel, QObject *parent);
