#pragma once
// A hanging grab, and the loads on it, stopped by what is solid: the ground, a truck's deck and
// wheels, a pallet, a pad. Placed after the arm's controls on the same object, it looks at each of
// the arm's physics steps where the grab will hang; a step that would take the grab or a load into
// something solid is taken back whole (the arm's turns and the rope's length as they were), so the
// arm stops against it and moves on as soon as it is pushed another way. A grab that is already in
// something (a load taken up where it meets it) can only be lifted out.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class Object;
class Transform;

class GrabStop : public Behaviour {
    SW_TYPE(GrabStop, Behaviour)
public:
    void onFirstFrame() override;
    void onPhysicsStep() override;

    // The arm's joints and rope: what its step turns and stretches.
    std::vector<Ref<Transform>> parts;
    // Where the grab hangs: it is brought there at the start of the arm's next step.
    Ref<Transform> hangPoint;
    Ref<Object> grab;

private:
    struct Pose {
        glm::vec3 euler;
        glm::vec3 scale;
    };
    void keepPoses();
    glm::vec3 toHang() const;   // from where the grab is to where it will hang
    std::vector<Pose> kept_;
    float keptHeight_ = 0;      // of the hang point, as kept
    bool stuck_ = false;        // in something as kept
};

} // namespace sw
