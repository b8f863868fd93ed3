#pragma once
// A marker is a spot with a box collider and a highlight child named "Cube": armed, its collider
// is on and the highlight shows; disarmed, both are off.
namespace sw {

class Object;

void setMarkerCollider(Object& marker, bool on);
void setMarkerHighlight(Object& marker, bool shown);
void disarmMarker(Object& marker);

} // namespace sw
