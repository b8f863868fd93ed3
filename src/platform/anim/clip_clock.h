#pragma once
// Where a playing clip is, and which of its events it passes on the way.
#include <vector>

#include "platform/anim/animation_clip.h"

namespace sw {

struct ClipClock {
    float time = 0;
    bool started = false;      // an event at the very start is passed on the first advance
    bool reachedEnd = false;   // played to its end at least once

    // Moves on by dt seconds, wrapping round when looping and stopping at the end otherwise, and
    // appends the events passed to `passed` in the order they were passed. An event at the end of
    // a looping clip and one at its start are both passed as it wraps.
    void advance(const AnimationClip& clip, bool loop, float dt, std::vector<const ClipEvent*>& passed);
};

} // namespace sw
