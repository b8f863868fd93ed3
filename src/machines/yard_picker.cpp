/*
 * Keeps one machine of a list switched on and moves a camera to it. A tapped bay and the next and
 * previous buttons all go through btnPick, which wraps the index and calls show to switch
 * controls, pictures and components. Nothing there touches the camera: aimCamera reads picked
 * after each frame, so a new pick makes the view glide over.
 */
#include "machines/yard_picker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/portable_maths.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/vehicle_controller.h"

namespace sw {

SW_REGISTER(YardPicker) {
    type.field("machines", &YardPicker::machines)
        .field("controls", &YardPicker::controls)
        .field("pictures", &YardPicker::pictures)
        .field("camera", &YardPicker::camera)
        .field("cameraOffset", &YardPicker::cameraOffset)
        .field("views", &YardPicker::views)
        .field("lookHeight", &YardPicker::lookHeight)
        .field("cameraFollow", &YardPicker::cameraFollow)
        .field("picked", &YardPicker::picked);
    type.method("btnNext", &YardPicker::btnNext)
        .method("btnPrevious", &YardPicker::btnPrevious)
        .method("btnPick", &YardPicker::btnPick)
        .method("btnMenu", &YardPicker::btnMenu);
}

SW_REGISTER(YardBay) { type.field("picker", &YardBay::picker).field("index", &YardBay::index); }

void YardBay::onPointerClick(const PointerEvent&) { picker->btnPick(index); }

void YardPicker::onFirstFrame() {
    show(picked);
    // A blend of 1 puts the camera in place at once, so the scene doesn't open with a glide.
    aimCamera(1);
}

void YardPicker::onAfterFrame() {
    // Capped at 1 so that a long frame lands on the target rather than beyond it: at cameraFollow
    // 3, a frame of 0.5 s would give 1.5.
    aimCamera(std::min(1.0f, engine().time().delta() * cameraFollow));
}

void YardPicker::btnNext() { btnPick(picked + 1); }
void YardPicker::btnPrevious() { btnPick(picked - 1); }

void YardPicker::btnPick(int index) {
    const int count = static_cast<int>(machines.size());
    if (count == 0) return;
    // The remainder keeps the sign of index, hence the added count: with 5 machines, -1 becomes
    // -1, then 4, and 5 becomes 0.
    show(((index % count) + count) % count);
}

void YardPicker::btnMenu() { engine().requestScene("MainMenu"); }

void YardPicker::show(int index) {
    picked = index;
    for (std::size_t i = 0; i < machines.size(); ++i) {
        const bool mine = static_cast<int>(i) == index;
        // Hidden controls deliver nothing, so the parked machines' keys and sticks rest too.
        if (i < controls.size() && controls[i]) controls[i]->setActive(mine);
        if (i < pictures.size() && pictures[i]) pictures[i]->transform().setLocalScale(glm::vec3(mine ? 1.25f : 1.0f));
        if (!machines[i]) continue;
        for (const auto& component : machines[i]->components()) {
            // Parked machines stay solid: their bodies and colliders keep working.
            Component* c = component.get();
            if (dynamic_cast<RigidBody*>(c) || dynamic_cast<Collider*>(c)) continue;
            // A parked vehicle stands on its wheels with the brakes on.
            if (auto* vehicle = dynamic_cast<VehicleController*>(c)) {
                // The vehicle component itself stays enabled; the continue keeps it from the
                // setEnabled below.
                vehicle->setCanControl(mine);
                continue;
            }
            if (auto* behaviour = dynamic_cast<Behaviour*>(c)) behaviour->setEnabled(mine);
        }
    }
}

void YardPicker::aimCamera(float blend) {
    if (!camera || picked < 0 || picked >= static_cast<int>(machines.size()) || !machines[picked]) return;
    const glm::vec3 foot = machines[picked]->transform().position();
    Transform& eye = *camera;
    const std::size_t i = static_cast<std::size_t>(picked);
    // A view of exactly zero counts as not set and falls back to cameraOffset.
    const glm::vec3 offset = i < views.size() && views[i] != glm::vec3(0) ? views[i] : cameraOffset;
    eye.setPosition(glm::mix(eye.position(), foot + offset, blend));
    // Measured from the position just blended, so the machine stays centred while the camera is
    // still travelling.
    const glm::vec3 look = foot + glm::vec3(0, lookHeight, 0) - eye.position();
    const float length = glm::length(look);
    // With the eye on the look point there is no direction to divide out, so the old rotation
    // stays.
    if (length < 1e-4f) return;
    const glm::vec3 f = look / length;
    constexpr float kDegrees = 57.29577951f;
    eye.setEuler({-maths::asin(f.y) * kDegrees, maths::atan2(f.x, f.z) * kDegrees, 0});
}

} // namespace sw
