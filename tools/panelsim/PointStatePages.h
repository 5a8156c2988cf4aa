#pragma once

#include "SiteConfiguration.h"
#include "SiteStatus.h"

#include <QByteArray>
#include <QSet>

#include <functional>

// The pages a controller sends when points change state: the point maps
// of a panel (disabled inputs 14, disabled outputs 15, and a map per force
// of a direction: per channel a bit per point), the not-responding panels
// (134) and the panel's forced point counts (page 139), and the custom tasks
// the panel offers (13).
namespace PointStatePages {

constexpr int DisabledInputsMap = 14;
constexpr int DisabledOutputsMap = 15;
constexpr int ForcedCounts = 139;
constexpr int NotRespondingMap = 134;
constexpr int TasksMap = 13;

using PointTest = std::function<bool(const SitePoint &)>;

// The force map of each force a direction's points can hold, by the force
// type the command carries.
struct ForceMap
{
    int page;
    bool outputs;
    quint8 action;
};
inline constexpr ForceMap ForceMaps[] = {{140, false, 1}, {141, false, 2}, {137, true, 1},
                                         {138, true, 2},  {142, true, 3},  {143, true, 4}};

QByteArray pointMap(int page, const SitePanel &panel, int layout, const PointTest &marked);
QByteArray forcedCounts(const SitePanel &panel);
// What does not answer a panel: its silent loop devices, a bit per address
// of each loop, and on the local panel the panels that do not answer, as the
// map of its network channel (kind 15, number 1): a bit per panel number.
QByteArray notRespondingMap(quint8 panel, quint8 localPanel, const SiteStatus &status, int layout);
// Every point of the panel's task channel; empty for a panel without one.
QByteArray tasksMap(const SitePanel &panel, int layout);

} // namespace PointStatePages
