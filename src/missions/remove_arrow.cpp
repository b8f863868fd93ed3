/*
 * Hides the arrow and disables the spot's own collider when an object tagged "MCrane" enters;
 * other tags change nothing.
 */
#include "missions/remove_arrow.h"

#include <cassert>

#include "platform/core/object.h"
#include "platform/physics/collider.h"

namespace sw {

SW_REGISTER(removeArrow) { type.field("Arrow", &removeArrow::Arrow); }

void removeArrow::onTriggerEntry(Collider& other) {
    if (other.object().tag != "MCrane") return;
    Arrow->setActive(false);
    Collider* own = object().getComponent<Collider>();
    assert(own && "the crane's spot is a trigger collider");
    own->setEnabled(false);
}

} // namespace sw
