#pragma once
// A camera rig that trails its target: it keeps behind the target at `distance` and `height`,
// catches up smoothly, looks at the target, and never goes under the ground (a solid collider
// below it) nor closer to it than `groundClearance`. The target and the distance can be changed
// at any time (a cut-scene hands the camera to another machine).
#include "platform/core/component.h"

namespace sw {

class FollowCamera : public Behaviour {
    SW_TYPE(FollowCamera, Behaviour)
public:
    Ref<Transform> target;        // optional: with none the camera stays where it is
    float distance = 12;          // metres behind the target, along the ground
    float height = 5;             // metres above it
    float lookHeight = 1;         // looks at this far above the target's origin
    float smoothing = 4;          // how fast it catches up, per second
    float groundClearance = 0.5f;

    void setTarget(Transform* t) { target = Ref<Transform>(t); }
    void setDistance(float d) { distance = d; }
    // Jumps to where it is heading at once (after a change of target, with no glide).
    void snap();

    void onFirstFrame() override;
    void onAfterFrame() override;

private:
    glm::vec3 wanted() const;
    void place(const glm::vec3& position);
};

} // namespace sw
