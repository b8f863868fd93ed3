#include "missions/marker.h"

#include "platform/core/object.h"
#include "platform/physics/shape_colliders.h"

namespace sw {

namespace {
constexpr const char* kHighlight = "Cube";
} // namespace

void setMarkerCollider(Object& marker, bool on) { marker.getComponent<BoxCollider>()->setEnabled(on); }

void setMarkerHighlight(Object& marker, bool shown) { marker.findChild(kHighlight)->setActive(shown); }

void disarmMarker(Object& marker) {
    setMarkerCollider(marker, false);
    setMarkerHighlight(marker, false);
}

void checkMarker(std::vector<FieldProblem>& out, const char* field, const Ref<Object>& marker) {
    const Object* m = marker.get();
    if (!m) return;
    if (!m->getComponent<BoxCollider>()) out.push_back({field, "the marker " + m->path() + " has no BoxCollider to switch"});
    if (!m->findChild(kHighlight))
        out.push_back({field, "the marker " + m->path() + " has no child named " + std::string(kHighlight) + ", its highlight"});
}

} // namespace sw
