/*
 * Drags an object at a fixed depth from the camera. The press stores that depth and the gap
 * between object and finger, each move reuses both, and release restores the position and material
 * saved on the first frame.
 */
#include "minigames/candy.h"

#include <cassert>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/screen.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

SW_REGISTER(Candy) {
    type.field("M", &Candy::M)
        .field("N", &Candy::N)
        .optionalField("Paint", &Candy::Paint)
        .field("orig", &Candy::orig)
        .field("screenPoint", &Candy::screenPoint)
        .field("offset", &Candy::offset);
}

namespace {
MeshRenderer& rendererOf(Object& o) {
    MeshRenderer* renderer = o.getComponent<MeshRenderer>();
    assert(renderer && "a Candy shows its materials on its own mesh renderer");
    return *renderer;
}

Camera& mainCamera() {
    Camera* camera = Camera::drawing();
    assert(camera && "a Candy is dragged under the scene's camera");
    return *camera;
}

std::string oneDecimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}
} // namespace

void Candy::onFirstFrame() {
    orig = transform().localPosition();
    // Saved before a press can replace it with M; whatever N held until now is overwritten.
    N = rendererOf(object()).material;
    log("(" + oneDecimal(orig.x) + ", " + oneDecimal(orig.y) + ", " + oneDecimal(orig.z) + ")");
}

glm::vec3 Candy::underFinger(const PointerEvent& e) const {
    return mainCamera().screenToWorld(e.position, screenPoint.z, Screen::get().size());
}

void Candy::onPointerDown(const PointerEvent& e) {
    rendererOf(object()).material = M;
    if (Paint) Paint->setActive(false);
    const auto onScreen = mainCamera().worldToScreen(transform().position(), Screen::get().size());
    assert(onScreen && "a Candy the player can press lies in front of the camera");
    // Must be set before the offset is taken, because underFinger() reads its depth from
    // screenPoint.z.
    screenPoint = glm::vec3(onScreen->pixel, onScreen->depth);
    // With the object at x 2.0 and the finger's point at 1.5, the offset is 0.5; keeping it stops
    // the object from jumping to the finger.
    offset = transform().position() - underFinger(e);
}

void Candy::onPointerMove(const PointerEvent& e) { transform().setPosition(underFinger(e) + offset); }

void Candy::onPointerUp(const PointerEvent&) {
    rendererOf(object()).material = N;
    // Home is a local position, so it still fits if the parent has moved since the first frame.
    transform().setLocalPosition(orig);
}

} // namespace sw
