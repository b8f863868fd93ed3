#pragma once
// The UI's side of the player's control layout: a mirrored layout mirrors a touch control's
// rectangle within its parent's (anchors, pivot and position), so a control on a full-screen
// panel or canvas moves to the other side of the screen and keeps its distance from the edge at
// any screen size; the layout's size scales the control's own scale, and with it the area it
// takes fingers in and, for a joystick, the knob's travel.
namespace sw {

class Behaviour;
struct TouchPlacement;

void placeTouchControl(Behaviour& control, TouchPlacement& placement);

} // namespace sw
