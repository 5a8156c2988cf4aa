#pragma once

class SC_PointsIndividual;

// What the disable screens share about a disable or enable request, from
// the action selector's value (1 disable on, 2 disable off, 3 disable off
// if clear) and the direction (1 inputs, 2 outputs, 3 both).
namespace DisableRequest {

enum SelectorAction : int { DisableOn = 1, DisableOff = 2, DisableOffIfClear = 3 };

// Only the three actions with the three directions are sent.
bool isSendable(int selectorAction, int direction);
// An enable of a list that holds a point both disabled and forced or held
// is confirmed first; a disable never is.
bool needsConfirmation(int selectorAction, const SC_PointsIndividual &points);
// Hands the points to the progress popup, which sends them and counts the
// controller's answers; its Close leaves the screen too.
void send(int selectorAction, int direction, const SC_PointsIndividual &points);

} // namespace DisableRequest
