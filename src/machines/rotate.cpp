/*
 * Keeps its own Euler angles and writes all three back each frame, replacing turns made elsewhere.
 */
#include "machines/rotate.h"

#include "platform/core/object.h"

namespace sw {

SW_REGISTER(Rotate) {}

void Rotate::onFirstFrame() { euler_ = transform().euler(); }

void Rotate::onFrame(float dt) {
    euler_.y += dt * 100.0f;
    transform().setEuler(euler_);
}

} // namespace sw
