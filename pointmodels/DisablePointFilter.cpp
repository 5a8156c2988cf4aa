/*
 * Decides in two steps whether a task may act on a point. Mode, channel and the configured bit can
 * refuse it outright; after that the point's disabled bit is weighed against the action, with
 * disable and enable wanting opposite values.
 */
#include "pointmodels/DisablePointFilter.h"

#include "core/ChannelKind.h"
#include "pointmodels/TaskMapPages.h"

#include <QDebug>

namespace {

constexpr quint8 ConfiguredPoint = 0x01;

} // namespace

bool DisablePointFilter::accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const
{
    if (!isOfMode(*record) || channel->number() == TC::cOutputsChannelNumber || !(record->attributes & ConfiguredPoint))
        return false;
    const bool disabled =
        bitOfMode(TaskMapPages::DisabledInputs, TaskMapPages::DisabledOutputs, panel, *channel, *record);
    switch (action()) {
    case Invalid:
        qWarning() << "DisablePointFilter::accept"
                   << "Using DISABLE_INVALID";
        return true;
    case Disable:
        return !disabled;
    case Enable:
        return disabled;
    // Both holds must be clear: a disabled point held only by its zone is refused here, though
    // plain Enable would pass it.
    case EnableUnheld:
        return disabled && !bit(TaskMapPages::HeldByDisablement, panel, *channel, *record)
               && !bit(TaskMapPages::HeldByZone, panel, *channel, *record);
    default:
        return false;
    }
}
