#pragma once

#include "core/SimplePointFilter.h"

#include <QSharedPointer>

class PointSink;

// A list and the chain that chooses its points; the model is the caller's.
struct ModelFilterPair
{
    PointSink *model = nullptr;
    QSharedPointer<SimplePointFilter> filter;
};
