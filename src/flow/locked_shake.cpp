/*
 * A press on a button that is not interactable stores where the button rests, and each frame then
 * offsets it from there by a fading sine until the duration is over. rest_ doubles as the running
 * flag: while it is empty, onFrame and stop do nothing.
 */
#include "flow/locked_shake.h"

#include <cmath>

#include "platform/core/object.h"
#include "platform/core/portable_maths.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace sw {

SW_REGISTER(LockedShake) {
    type.field("clip", &LockedShake::clip).field("distance", &LockedShake::distance).field("duration", &LockedShake::duration);
}

namespace {
constexpr float kShakesPerSecond = 9;
constexpr float kTwoPi = 6.2831853f;
} // namespace

void LockedShake::onCreate() { source_.create(); }

void LockedShake::onPointerDown(const PointerEvent&) {
    const Button* button = object().getComponent<Button>();
    RectTransform* rect = object().getComponent<RectTransform>();
    if (!rect || (button && button->interactable)) return;
    // A second press during a shake restarts the clock but keeps the first rest position, since
    // the current one is displaced.
    if (!rest_) rest_ = rect->anchoredPosition;
    elapsed_ = 0;
    source_.play(GameAudio::clip(clip.name));
}

void LockedShake::onFrame(float dt) {
    if (!rest_) return;
    RectTransform* rect = object().getComponent<RectTransform>();
    elapsed_ += dt;
    // Leaving here also keeps a duration of 0 away from the division below.
    if (!rect || elapsed_ >= duration) return stop();
    const float fade = 1 - elapsed_ / duration;
    rect->setAnchoredPosition(*rest_ + glm::vec2(distance * fade * maths::sin(kTwoPi * kShakesPerSecond * elapsed_), 0));
}

void LockedShake::onDisable() { stop(); }

void LockedShake::stop() {
    if (!rest_) return;
    if (RectTransform* rect = object().getComponent<RectTransform>()) rect->setAnchoredPosition(*rest_);
    rest_.reset();
}

} // namespace sw
