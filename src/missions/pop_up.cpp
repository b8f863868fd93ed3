/*
 * Two tweens that start each other on completion make the pulse, shrinking and then growing.
 */
#include "missions/pop_up.h"

#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(PopUp) {
    type.field("myObj", &PopUp::myObj).field("Pop", &PopUp::Pop);
}

namespace {
constexpr float kShrunk = 0.9f, kFull = 1.0f, kHalfPulseSeconds = 0.3f;
}

void PopUp::onFirstFrame() { pulse(); }

void PopUp::pulse() {
    // Tested only here, between pulses at full size; once the loop has ended, setting Pop again
    // does not restart it.
    if (!Pop) return;
    tween::scale(myObj->transform(), kShrunk, kHalfPulseSeconds).ease(Ease::Linear).onComplete(*this, &PopUp::grow);
}

void PopUp::grow() {
    tween::scale(myObj->transform(), kFull, kHalfPulseSeconds).ease(Ease::Linear).onComplete(*this, &PopUp::pulse);
}

} // namespace sw
