#pragma once
// An animation controller on an object: it plays the states of its controller asset on the
// object's children, moves between states when its boolean parameters say so, and calls the
// methods its clips' events name. Mission scripts drive it with setBool("First1", true) and the
// like. Disabled (or on an inactive object) it holds the pose where it is and resumes from there.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_assets.h"
#include "platform/anim/clip_binding.h"
#include "platform/anim/clip_clock.h"
#include "platform/anim/playback_behaviour.h"

namespace sw {

class Animator : public PlaybackBehaviour {
    SW_TYPE(Animator, PlaybackBehaviour)
public:
    AnimatorControllerRef controller;

    Animator() = default;
    // A copy (a template's instance) has the settings and starts playing afresh.
    Animator(const Animator& other) : PlaybackBehaviour(other), controller(other.controller) {}

    // An unknown parameter is logged, naming the object, the parameter and the controller.
    void setBool(std::string_view parameter, bool value);
    bool getBool(std::string_view parameter);

    // The state playing ("" without a controller), its time, and whether a blend into it is going on.
    std::string_view stateName();
    float stateTime() const { return clock_.time; }
    bool inTransition() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }

    void advance(float dt) override;

private:
    // Starts over whenever the controller field names another controller than the one playing.
    bool ready();
    void enter(std::size_t state, float blend);
    void applyPose();
    bool takeTransition();
    std::optional<std::size_t> parameter(std::string_view name);

    std::shared_ptr<const AnimatorController> playing_;
    std::vector<bool> values_;
    std::size_t state_ = 0;
    ClipClock clock_;
    std::vector<ClipBinding> bindings_;   // one per state, bound on first entry
    float blendDuration_ = 0;
    float blendElapsed_ = 0;
    std::vector<const ClipEvent*> passed_;
};

} // namespace sw
