#pragma once

#include <QtGlobal>

class SC_PointsIndividual;
class SystemStatusLoopSnapshotModel;

// Fills the four lists of a loop from its last scan, each in address order:
// every real physical point of the loop and every address that answered
// without a configured point; those of them that answered any scan; the
// configured points that answered none; and the loop's isolators.
void buildLoopStatusModels(quint8 panel, quint8 loop, SystemStatusLoopSnapshotModel *all,
                           SystemStatusLoopSnapshotModel *responding, SystemStatusLoopSnapshotModel *notResponding,
                           SystemStatusLoopSnapshotModel *isolators);
// Appends every real physical point of the loop that answered the scan.
void collectScanResponders(quint8 panel, quint8 loop, int scan, SC_PointsIndividual *out);
