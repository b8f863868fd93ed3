#pragma once
// Spins its object about the vertical at 100 degrees per second, from the heading it had on its
// first frame: a warning beacon, a turning sign.
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class Rotate : public Behaviour {
    SW_TYPE(Rotate, Behaviour)
public:
    void onFirstFrame() override;
    void onFrame(float dt) override;

private:
    glm::vec3 euler_{0.0f};
};

} // namespace sw
