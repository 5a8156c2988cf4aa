/*
 * Offers every address in a range of panels, channels and points, whether or not a point is
 * configured there. The constructor turns its arguments into inclusive bounds, and run walks them
 * in nested loops, passing each point to ModelFacade::visit with the same blank record.
 */
#include "pointmodels/AllPointsFacade.h"

#include "core/ChannelKind.h"
#include "core/TCTypes.h"
#include "pointmodels/model.h"

namespace {

constexpr quint8 LastChannelNumber = 7;
constexpr quint8 LastMorrickAddress = 3;
constexpr quint8 LastPoint = 240;
constexpr quint8 FreeAddressDeviceType = 127;

} // namespace

AllPointsFacade::AllPointsFacade(PointSink *model, const QSharedPointer<SimplePointFilter> &head, TC::panel_t panel,
                                 quint8 channelNumber, quint8 channelKind, quint8 channelAddress, quint8 point)
    : ModelFacade(model, head, panel)
{
    // Zero keeps the default range of 0 to 0. A 3 walks channel number 3 alone; a 9 is above 7 and
    // walks 0 to 7.
    if (channelNumber != 0) {
        const bool single = channelNumber <= LastChannelNumber;
        m_firstNumber = single ? channelNumber : 0;
        m_lastNumber = single ? channelNumber : LastChannelNumber;
    }
    if (channelAddress != 0) {
        if (channelKind == TC::eLoopChannel) {
            if (channelAddress > TC::cLastLoop) {
                m_firstAddress = 1;
                m_lastAddress = TC::cLastLoop;
            } else {
                m_firstAddress = m_lastAddress = channelAddress;
                // Only a single loop narrows the points to the range the model gives; loops 1 to
                // 32 together keep 0 to 240.
                const QPair<quint8, quint8> range = model::instance()->pairedLoopAddressRange(panel, channelAddress);
                m_firstPoint = range.first;
                m_lastPoint = range.second;
            }
        } else if (channelKind == TC::eMorrickChannel) {
            const bool single = channelAddress <= LastMorrickAddress;
            m_firstAddress = single ? channelAddress : 1;
            m_lastAddress = single ? channelAddress : LastMorrickAddress;
        }
    }
    // Has to come last: a given point replaces whatever range was set above.
    if (point <= LastPoint)
        m_firstPoint = m_lastPoint = point;
}

void AllPointsFacade::run()
{
    if (hasNoFilter())
        return;
    // One record serves all visits and only its point number changes. At the widest, 8 channel
    // numbers, 32 loops and 241 points make 61,696 visits for a panel.
    PointAddressKey record(0, PointAddressKey::NoZone, FreeAddressDeviceType, 0, 0xFFFFFFFFu,
                           PointAddressKey::NoLogicalPointNumber);
    for (int panel = m_firstPanel; panel <= m_lastPanel; ++panel) {
        for (int number = m_firstNumber; number <= m_lastNumber; ++number) {
            for (int address = m_firstAddress; address <= m_lastAddress; ++address) {
                const ChannelAddress channel(TC::eLoopChannel, quint8(address), quint8(number));
                for (int point = m_firstPoint; point <= m_lastPoint; ++point) {
                    record.pointNumber = quint8(point);
                    ModelFacade::visit(TC::panel_t(panel), &channel, &record);
                }
            }
        }
    }
}
