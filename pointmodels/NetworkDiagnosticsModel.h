#pragma once

#include "pointmodels/CountModel.h"
#include "pointmodels/PointRoles.h"

#include <functional>

class QAbstractItemModel;

// The communication counters of the configured nodes as a tree, a top item
// per node; the values are read live from each node's row, so the tree is
// built once and only redrawn.
class NetworkDiagnosticsModel final : public CountModel
{
    Q_OBJECT

public:
    // The configured nodes' rows give a node's number as a point's.
    static constexpr int NodeRole = PointRoles::PointRole;
    static constexpr int ValueRole = 55;
    using RoleTitle = std::function<QString(int role)>;

    explicit NetworkDiagnosticsModel(QObject *parent = nullptr);

    // Clears the tree and builds a node's groups for each row of the
    // configured nodes, in their order; a statistic is titled by its role.
    void build(const QAbstractItemModel *configuredNodes, const RoleTitle &roleTitle);
};
