#pragma once

#include "SiteConfiguration.h"

#include <QByteArray>
#include <QSet>
#include <QVector>

// The pages a controller sends as one panel's walk test goes on: the
// panel's walk-test summary (page 22) and its point maps, in test (23),
// been active (24) and tested successfully (25).
namespace WalkTestPages {

constexpr int Summary = 22;
constexpr int InTestMap = 23;
constexpr int ActiveMap = 24;
constexpr int TestedMap = 25;
constexpr quint8 AllZones = 255;
constexpr quint8 NoZones = 254;
constexpr quint8 ListedZones = 252;
constexpr quint8 NoWalkTest = 6;
// What the emulated walk test of one zone tests: alarm contacts, call
// points and detectors.
constexpr quint8 AlarmInputs = 4 | 8 | 16;

// One panel's walk test as the controller keeps it. Points are named by
// their channel and number, so an edit of the site's points leaves them.
struct State
{
    quint8 status = NoWalkTest;
    quint8 zone = NoZones;
    quint8 groupMask = 0;
    // With the listed zones' selector, bit z for zone z.
    QByteArray zoneMap;
    QSet<quint32> inTest;
    QSet<quint32> active;
    QSet<quint32> tested;

    static quint32 key(const SiteChannel &channel, const SitePoint &point);
};

QVector<QByteArray> pages(const SitePanel &panel, int layout, const State &state);

// The walk test the walktest command plays: the input points of one zone
// (255: of every zone), every second of them, in site order, seen active
// and tested successfully. Status 1 to 5 a walk test in that state; 0 its
// stop, 6 none.
State zoneWalkTest(const SitePanel &panel, quint8 status, quint8 zone);

} // namespace WalkTestPages
