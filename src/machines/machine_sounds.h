#pragma once
// Sounds that follow what a machine does, kept apart from its controls: the hydraulics whine
// while any of its joints, booms or ropes move, and the reversing alarm (or a roller's drum)
// sounds while it drives. Each starts its source when the work starts and stops it when it ends.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class AudioSource;
class VehicleController;

class MotionSound : public Behaviour {
    SW_TYPE(MotionSound, Behaviour)
public:
    std::vector<Ref<Transform>> parts;   // the moving parts it listens to
    Ref<AudioSource> source;

    void onPhysicsStep() override;
    void onDisable() override;

private:
    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1.0f};
        bool operator==(const Pose&) const = default;
    };
    std::vector<Pose> last_;
};

class DrivingSound : public Behaviour {
    SW_TYPE(DrivingSound, Behaviour)
public:
    Ref<VehicleController> vehicle;
    Ref<AudioSource> source;
    bool reverseOnly = false;   // the reversing alarm: only while it backs up
    float minSpeed = 0.3f;      // metres per second before it sounds

    void onPhysicsStep() override;
    void onDisable() override;
};

} // namespace sw
