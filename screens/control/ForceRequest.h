#pragma once

#include <QString>

class AUK_10017;
class ChannelAddress;
class SC_PointsIndividual;

// What the force screens share about a force command: the point that
// decides a toggle, and the send itself with its progress popup.
namespace ForceRequest {

enum class ForcedOn { Yes, No, Unknown };

// Whether the point is in its direction's forced-on map (inputs 1, else
// outputs); unknown on a panel without configured points.
ForcedOn forcedOnState(quint8 panel, int direction, const ChannelAddress &channel, quint8 point);

// The left key's text for the command a toggle resolved to: force on (1)
// or unforce.
QString commandText(int forceType);

// Sends the force of the points (inputs for direction 1, else outputs)
// under the task progress popup, which counts every point done once they
// are sent. While it sends, the popup's right key leaves the popup and the
// screen; afterwards it closes only the popup.
void send(AUK_10017 *screen, int forceType, int direction, const SC_PointsIndividual &points);

} // namespace ForceRequest
