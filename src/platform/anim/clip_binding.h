#pragma once
// A clip's curves bound to the objects under the animated object, to write its pose there. Paths
// are looked up once, when the clip is bound; a curve whose object is later destroyed is skipped.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/anim/animation_clip.h"
#include "platform/core/object.h"

namespace sw {

// Why a curve of a clip finds nothing to move under `root` ("nothing at Head/Mouth"), or nothing
// when it binds.
std::optional<std::string> unboundCurve(const ClipCurve& curve, Object& root);
// For the checks of scene files: each curve of `clip` that would find nothing under `root`, as a
// problem of `field`, with the clip file's line.
void checkClipTargets(std::vector<FieldProblem>& out, const char* field, const AnimationClip& clip, Object& root);

class ClipBinding {
public:
    // Finds each curve's object (and component, for fields) under `root`, and checks that each
    // event has a method to call on it. What is missing is logged once, here, and left out.
    void bind(const AnimationClip& clip, Object& root);
    bool boundTo(const AnimationClip& clip) const { return clip_ == &clip; }

    // Remembers the values the clip's properties have now, to blend from.
    void capture();
    // Writes the pose at `time`, mixed with the captured values by `weight` (1: the clip alone).
    // The active flag does not blend: it takes the clip's value at once.
    void apply(float time, float weight = 1.0f) const;

private:
    struct Target {
        const ClipCurve* curve = nullptr;
        Ref<Object> object;
        Ref<Component> component;            // fields only
        const FieldInfo* field = nullptr;
        glm::vec4 captured{0.0f};
    };
    const AnimationClip* clip_ = nullptr;
    std::vector<Target> targets_;
};

} // namespace sw
