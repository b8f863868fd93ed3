/*
 * Evaluates a curve at a given time and words a curve's target for messages.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>
#include <cassert>

namespace sw {

glm::vec3 ClipCurve::sample(float time) const {
    assert(!keys.empty());
    // Finds the first key strictly later than `time`, so below a.time <= time < b.time and the
    // divisor is above zero. With keys at 1 s and 3 s, time 2 gives f = 0.5, and time 1 gives f =
    // 0, the first key's exact value.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ClipKey& k) { return t < k.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end() || property == ClipProperty::Active) return std::prev(after)->value;
    const ClipKey& a = *std::prev(after);
    const ClipKey& b = *after;
    const float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

std::string ClipCurve::describe() const {
    std::string what;
    switch (property) {
    case ClipProperty::Position: what = "position"; break;
    case ClipProperty::Rotation: what = "rotation"; break;
    case ClipProperty::Scale: what = "scale"; break;
    case ClipProperty::Active: what = "active"; break;
    case ClipProperty::Field: what = className + "." + fieldName; break;
    }
    return (path.empty() ? std::string(".") : path) + " " + what;
}

} // namespace sw
