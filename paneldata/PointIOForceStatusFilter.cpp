/*
 * Decides whether a point belongs in a list of forced inputs or outputs by looking it up in the
 * point data maps. The constructor turns the two kinds into flags once, and accept() works from
 * those. For inputs the output flags play no part.
 */
#include "paneldata/PointIOForceStatusFilter.h"

#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"

PointIOForceStatusFilter::PointIOForceStatusFilter(int ioKind, int outputForceKind)
    : m_inputs(ioKind == Inputs)
    , m_forcedOn(outputForceKind == 1)
    , m_pulse1(outputForceKind == 3)
    , m_pulse2(outputForceKind == 4)
{
    // One kind sets at most one flag, so all three together can come from here alone; accept()
    // recognises the whole list by that.
    if (!m_forcedOn && !m_pulse1 && !m_pulse2)
        m_forcedOn = m_pulse1 = m_pulse2 = true;
}

bool PointIOForceStatusFilter::accept(TC::panel_t panel, const ChannelAddress *channel,
                                      const PointAddressKey *record) const
{
    if (!channel || !record)
        return false;
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // The record supplies just the point number; panel and channel come from the caller.
    const auto inMap = [&](int page) { return maps->testPoint(page, panel, *channel, record->pointNumber); };
    using namespace DataMapPages;
    if (m_inputs)
        return inMap(InputsForcedOn) || inMap(InputsForcedOff);
    if (m_pulse1 && inMap(OutputsPulse1))
        return true;
    if (m_pulse2 && inMap(OutputsPulse2))
        return true;
    if (m_forcedOn && inMap(OutputsForcedOn))
        return true;
    // Forced off has no kind of its own: only the whole list shows it.
    return m_forcedOn && m_pulse1 && m_pulse2 && inMap(OutputsForcedOff);
}
