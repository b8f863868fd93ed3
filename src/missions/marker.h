#pragma once
// A marker is a spot with a box collider and a highlight child (named kHighlightChild): armed,
// its collider is on and the highlight shows; disarmed, both are off.
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/type_info.h"

namespace sw {

class Object;

void setMarkerCollider(Object& marker, bool on);
void setMarkerHighlight(Object& marker, bool shown);
void disarmMarker(Object& marker);

// For the checks of scene files: what the marker in `field` lacks of the above.
void checkMarker(std::vector<FieldProblem>& out, const char* field, const Ref<Object>& marker);

} // namespace sw
