#pragma once

#include <QtGlobal>

namespace TC {

// The channel kind: the low four bits of a ChannelAddress's first byte, as
// the controller numbers them. Kinds 0 and 12 are loop channels.
enum eChannelKind : quint8 {
    eRbusChannel = 1,
    eLnetChannel = 5,
    eLoopChannel = 12,
    // The channels of the Morrick cards, addressed 1 to 3.
    eMorrickChannel = 13,
    // The panel's own network node: its panel map and bus points.
    eNetworkChannel = 15,
    // No channel, as the numerical conversion answers for an unknown one.
    eNoChannel = 128,
};

// The channel number of a loop's own points.
inline constexpr quint8 cLoopChannelNumber = 0;
// The channel number of the panel's outputs; the point lists and the event
// log's status lists leave its points out.
inline constexpr quint8 cOutputsChannelNumber = 5;
// No channel number: a point that names none.
inline constexpr quint8 cNoChannelNumber = 254;

} // namespace TC
