#pragma once
// Turns a driven machine's wheels (a crawler's end wheels, a roller's drum) as fast as the machine
// rolls: each frame by the distance driven over the wheel's radius, about the wheel's own axle.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class VehicleController;

class RollingWheels : public Behaviour {
    SW_TYPE(RollingWheels, Behaviour)
public:
    Ref<VehicleController> vehicle;
    std::vector<Ref<Transform>> wheels;
    float radius = 0.5f;                // metres
    glm::vec3 axle{1, 0, 0};            // in each wheel's own space, pointing to the machine's right

    void onFrame(float dt) override;
};

} // namespace sw
