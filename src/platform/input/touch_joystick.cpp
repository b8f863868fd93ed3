/*
 * Turns one finger's offset from the object's centre into values for up to two virtual axes. The
 * first pointer to press owns the stick until it is lifted or the stick is disabled. Each press or
 * move of that pointer runs follow(), which works out the value, places the knob and has deliver()
 * write the axes; release() undoes all of it.
 */
#include "platform/input/touch_joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/input/virtual_axes.h"

namespace sw {

SW_REGISTER(TouchJoystick) {
    type.field("horizontalAxis", &TouchJoystick::horizontalAxis)
        .field("verticalAxis", &TouchJoystick::verticalAxis)
        .field("radius", &TouchJoystick::radius)
        .field("deadZone", &TouchJoystick::deadZone)
        .field("stepped", &TouchJoystick::stepped)
        .field("stepShare", &TouchJoystick::stepShare)
        .optionalField("knob", &TouchJoystick::knob);
}

namespace {
// A finger placed on the rim can come out a rounding error short of it; that is still the rim.
constexpr float kRimTolerance = 1e-4f;

// Expects an offset already clamped to [-1, 1]: 0.99995 becomes 1, while 0.999 stays as it is.
float axisValue(float offset) {
    if (offset >= 1.0f - kRimTolerance) return 1.0f;
    if (offset <= -1.0f + kRimTolerance) return -1.0f;
    return offset;
}
} // namespace

float TouchJoystick::steppedValue(float offset, float share) {
    // The test for 0 matters when share is 0: a centred stick would otherwise pass and read -1.
    // With a share of 0.5, 0.4 gives 0 and -0.6 gives -1.
    if (offset == 0.0f || std::abs(offset) < share) return 0.0f;
    return offset > 0 ? 1.0f : -1.0f;
}

void TouchJoystick::onEnable() {
    source_ = "joystick@" + std::to_string(handle().index) + "." + std::to_string(handle().generation);
    TouchLayout::get().join(*this, placement_);
}

// A disabled behaviour gets no pointer events, so the finger's lift would not arrive; letting go
// here frees the stick for the next press.
void TouchJoystick::onDisable() {
    TouchLayout::get().leave(*this);
    release();
}

glm::vec2 TouchJoystick::centre() const { return glm::vec2(transform().position()); }

// Only the x scale counts, without its sign, so a mirrored object keeps a positive radius.
float TouchJoystick::radiusPixels() const { return radius * std::abs(transform().lossyScale().x); }

void TouchJoystick::onPointerDown(const PointerEvent& e) {
    if (pointer_) return;
    pointer_ = e.pointer;
    follow(e.position);
}

void TouchJoystick::onPointerMove(const PointerEvent& e) {
    if (pointer_ == e.pointer) follow(e.position);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
    if (pointer_ == e.pointer) release();
}

void TouchJoystick::follow(glm::vec2 screenPosition) {
    const float r = radiusPixels();
    // A radius of 0 reads as centred instead of dividing by zero.
    const glm::vec2 offset = r > 0 ? (screenPosition - centre()) / r : glm::vec2(0.0f);
    // Each axis on its own, clamped: pushing right to the rim reads exactly 1 across, even when
    // the finger is a little above or below the horizontal.
    if (stepped)
        value_ = glm::vec2(steppedValue(offset.x, stepShare), steppedValue(offset.y, stepShare));
    else
        value_ = glm::length(offset) < deadZone ? glm::vec2(0.0f)
                                                : glm::vec2(axisValue(std::clamp(offset.x, -1.0f, 1.0f)),
                                                            axisValue(std::clamp(offset.y, -1.0f, 1.0f)));
    // The knob stays inside the circle though the axes are clamped separately: an offset of (1.2,
    // 0.9) has length 1.5 and puts the knob at (0.8, 0.6), while an unstepped stick reads 1 and
    // 0.9.
    if (Transform* k = knob.get()) {
        const float length = glm::length(offset);
        const glm::vec2 inside = length > 1.0f ? offset / length : offset;
        k->setPosition(glm::vec3(centre() + inside * r, k->position().z));
    }
    deliver();
}

void TouchJoystick::release() {
    pointer_.reset();
    value_ = glm::vec2(0.0f);
    if (Transform* k = knob.get()) k->setPosition(glm::vec3(centre(), k->position().z));
    // source_ is empty until onEnable() has first run.
    if (!source_.empty()) VirtualAxes::get().clearSource(source_);
}

void TouchJoystick::deliver() {
    if (!horizontalAxis.empty()) VirtualAxes::get().set(horizontalAxis, source_, value_.x);
    if (!verticalAxis.empty()) VirtualAxes::get().set(verticalAxis, source_, value_.y);
}

} // namespace sw
