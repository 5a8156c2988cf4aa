/*
 * Holds, per panel, a hash from loop to polled point, and signals each change after making it. The
 * queries read through value(), so a panel with no entry reads as an empty hash and gets none
 * inserted.
 */
#include "paneldata/SingleDevicePollingHandler.h"

#include "core/ChannelKind.h"
#include "core/PointCoreConfiguration.h"

SingleDevicePollingHandler::SingleDevicePollingHandler()
{
    // The names match the signal parameter types, which lets queued connections copy the
    // arguments.
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
    qRegisterMetaType<TC::channelAddressNumerical_t>("TC::channelAddressNumerical_t");
    qRegisterMetaType<TC::point_t>("TC::point_t");
}

void SingleDevicePollingHandler::startPolling(TC::panel_t panel, TC::channelAddressNumerical_t loop, TC::point_t point)
{
    m_polls[panel].insert(loop, point);
    emit singleDevicePollingStarted(panel, loop, point);
}

void SingleDevicePollingHandler::stopPolling(TC::panel_t panel)
{
    m_polls.remove(panel);
    emit singleDevicePollingStopped(panel);
}

void SingleDevicePollingHandler::clear()
{
    m_polls.clear();
    emit singleDevicePollingStopped(TC::cAllPanels);
}

bool SingleDevicePollingHandler::isPolling(TC::panel_t panel) const
{
    return !m_polls.value(panel).isEmpty();
}

SingleDevicePollingHandler::LoopPoints SingleDevicePollingHandler::polledPoints(TC::panel_t panel) const
{
    return m_polls.value(panel);
}

bool SingleDevicePollingHandler::pollsZone(TC::panel_t panel, TC::zone_t zone) const
{
    const LoopPoints polls = m_polls.value(panel);
    for (auto poll = polls.cbegin(); poll != polls.cend(); ++poll) {
        // Zone membership is not stored here: each poll's zone is looked up on the spot, with the
        // key as loop and the value as point.
        if (PointCoreConfiguration::instance()->pointZone(panel, TC::eLoopChannel, TC::cLoopChannelNumber, poll.key(), poll.value())
            == zone)
            return true;
    }
    return false;
}
