/*
 * Hit-tests the control's centre, then climbs from the object found there through its parents, so
 * a hit on a child counts for the control.
 */
#include "platform/ui/tap_reach.h"

#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_elements.h"
#include "platform/ui/ui_parts.h"

namespace sw {

bool tapReaches(const Object& control) {
    if (!control.activeInHierarchy()) return false;
    const RectTransform* rect = uiPart<RectTransform>(control);
    if (!rect) return false;
    for (const Object* hit = raycastUi(rect->screenCentre()); hit; hit = hit->parent())
        if (hit == &control) return true;
    return false;
}

} // namespace sw
