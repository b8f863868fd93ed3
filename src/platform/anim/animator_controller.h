#pragma once
// What an animator plays: named boolean parameters, states that each play a clip, and
// transitions between states on parameter values, read from assets/animators/NAME.yaml:
//   parameters: {First1: false, talk: false}
//   default: Idle                    # optional, else the first state
//   states:
//     - {name: Idle, clip: CraneIdle, loop: true}
//     - {name: Lift, clip: CraneLift}  # without a clip a state holds the pose
//   transitions:                      # tried in this order; the first that applies is taken
//     - {from: Idle, to: Lift, when: {First1: true}, blend: 0.25}   # blend: seconds of cross-fade
//     - {from: Lift, to: Idle, atEnd: true}                         # once the clip has played through
//     - {from: any, to: Idle, when: {talk: false, First1: false}}
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/asset_reader.h"

namespace sw {

struct ControllerState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;   // may be empty
    bool loop = false;
};

struct TransitionCondition {
    std::size_t parameter = 0;
    bool value = true;
};

struct ControllerTransition {
    static constexpr std::size_t kAnyState = static_cast<std::size_t>(-1);
    std::size_t from = kAnyState;
    std::size_t to = 0;
    std::vector<TransitionCondition> when;   // all must hold
    bool atEnd = false;                      // and the state's clip must have played to its end
    float blend = 0;
};

struct AnimatorController {
    std::string name;
    std::string file;
    std::vector<std::string> parameters;
    std::vector<bool> initialValues;
    std::vector<ControllerState> states;
    std::vector<ControllerTransition> transitions;
    std::size_t defaultState = 0;

    std::optional<std::size_t> parameterIndex(std::string_view parameter) const;
};

// Finds a clip by name for a state, or says why not.
using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string& name, std::string& error)>;

// The controller in a file's document, or nothing with the reasons in the reader.
std::shared_ptr<AnimatorController> parseController(AssetReader& reader, std::string name, std::string file,
                                                    const ClipLookup& clips);

} // namespace sw
