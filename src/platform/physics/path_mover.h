#pragma once
// Moves its object along waypoints at a speed, every physics step, facing along the path. At the
// last waypoint it goes round again (loop) or stops. Paused, it holds still: for a number of
// seconds, or with 0 until resumed. It moves the transform, so a kinematic body on the object
// carries its colliders along and pushes what is in the way.
#include <vector>

#include "platform/core/component.h"

namespace sw {

class PathMover : public Behaviour {
    SW_TYPE(PathMover, Behaviour)
public:
    std::vector<Ref<Transform>> waypoints;
    float speed = 5;                // metres per second
    bool loop = true;
    bool faceAlongPath = true;
    bool startPaused = false;

    // Holds still for `seconds` of scaled time, or until resume() when 0 (or less).
    void pause(float seconds = 0);
    void resume();
    // For scene calls: pause until resumed.
    void pauseUntilResumed() { pause(0); }
    bool paused() const { return paused_; }
    // Reached the last waypoint of a path that does not loop.
    bool finished() const { return finished_; }
    // The waypoint it is heading for.
    int targetIndex() const { return next_; }

    void onCreate() override;
    void onPhysicsStep() override;

private:
    bool paused_ = false;
    float pauseLeft_ = 0;     // seconds; 0 with paused_ is until resumed
    bool finished_ = false;
    int next_ = 0;
};

} // namespace sw
