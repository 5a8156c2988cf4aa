#pragma once

#include "PointListBlock.h"
#include "SiteConfiguration.h"

#include <QVector>

// The site's points an engine command's point list names: those of its
// individual entries, or those its wildcard pattern and zone map match;
// how many entries named no point of the site.
struct SelectedPoints
{
    SitePanel *panel = nullptr;
    QVector<SitePoint *> points;
    int missing = 0;
};

SelectedPoints selectPoints(SiteConfiguration &configuration, const PointListBlock &block, int layout);
