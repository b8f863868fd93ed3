/*
 * Moves a clip's time forward and collects the events in the stretch covered, split at each wrap
 * of a loop so that both sides of the seam are searched.
 */
#include "platform/anim/clip_clock.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {
// A very long frame over a very short looping clip passes its events this many times at most.
constexpr int kMaxWrapsPerAdvance = 16;

void passEvents(const AnimationClip& clip, float from, float to, bool includeFrom, std::vector<const ClipEvent*>& passed) {
    // from is normally left out because the previous advance already covered it.
    for (const ClipEvent& e : clip.events)
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) passed.push_back(&e);
}
} // namespace

void ClipClock::advance(const AnimationClip& clip, bool loop, float dt, std::vector<const ClipEvent*>& passed) {
    bool includeFrom = !started;
    started = true;
    const float length = clip.length;
    float to = time + dt;
    if (length <= 0 || (!loop && to >= length)) {
        to = std::max(0.0f, length);
        reachedEnd = true;
    }
    int wraps = 0;
    // With length 2, time 1.5 and dt 1, this passes events after 1.5 up to 2, then the call below
    // takes 0 to 0.5.
    while (loop && length > 0 && to >= length) {
        // Past the cap the remaining laps' events are dropped, but fmod still lands time on the
        // right point of the loop.
        if (++wraps > kMaxWrapsPerAdvance) {
            to = std::fmod(to, length);
            break;
        }
        passEvents(clip, time, length, includeFrom, passed);
        to -= length;
        time = 0;
        includeFrom = true;
        reachedEnd = true;
    }
    passEvents(clip, time, to, includeFrom, passed);
    time = to;
}

} // namespace sw
