/*
 * Switches a marker's box collider and highlight child, singly or both off together, and reports
 * which of them a marker lacks. The switches use both parts untested, so a marker should pass
 * checkMarker first.
 */
#include "missions/marker.h"

#include "machines/highlight.h"
#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

void setMarkerCollider(Object& marker, bool on) { marker.getComponent<BoxCollider>()->setEnabled(on); }

void setMarkerHighlight(Object& marker, bool shown) { marker.findChild(kHighlightChild)->setActive(shown); }

void disarmMarker(Object& marker) {
    setMarkerCollider(marker, false);
    setMarkerHighlight(marker, false);
}

void checkMarker(std::vector<FieldProblem>& out, const char* field, const Ref<Object>& marker) {
    const Object* m = marker.get();
    // An empty reference adds no problem here; a marker lacking both parts adds two.
    if (!m) return;
    if (!m->getComponent<BoxCollider>()) out.push_back({field, "the marker " + m->path() + " has no BoxCollider to switch"});
    if (!m->findChild(kHighlightChild))
        out.push_back({field, "the marker " + m->path() + " has no child named " + std::string(kHighlightChild) + ", its highlight"});
}

} // namespace sw
