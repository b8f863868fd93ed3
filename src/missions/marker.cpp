/*
 * Switches a marker's box collider and highlight child separately or, to disarm it, together; the
 * marker must have both, since each lookup is used directly.
 */
#include "missions/marker.h"

#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

void setMarkerCollider(Object& marker, bool on) { marker.getComponent<BoxCollider>()->setEnabled(on); }

void setMarkerHighlight(Object& marker, bool shown) { marker.findChild("Cube")->setActive(shown); }

void disarmMarker(Object& marker) {
    setMarkerCollider(marker, false);
    setMarkerHighlight(marker, false);
}

} // namespace sw
