/*
 * Plays a single clip on an object, without states or blending. Starting only rewinds the clock
 * and raises a flag; the next advance binds the clip if needed, writes the pose and calls the
 * events passed.
 */
#include "platform/anim/clip_player.h"

#include "platform/anim/clip_events.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(ClipPlayer) {
    type.field("clip", &ClipPlayer::clip)
        .enumField("wrap", &ClipPlayer::wrap, {"once", "loop"})
        .field("playOnStart", &ClipPlayer::playOnStart)
        .field("playOnEnable", &ClipPlayer::playOnEnable)
        .check([](const ClipPlayer& p, std::vector<FieldProblem>& out) {
            if (p.clip) checkClipTargets(out, "clip", *p.clip.clip, p.object());
        });
    // The cast picks the overload without arguments, as play also has one taking a clip name.
    type.method("play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::play)).method("stop", &ClipPlayer::stop);
}

void ClipPlayer::onCreate() {
    if (playOnStart && clip) play();
}

void ClipPlayer::onEnable() {
    PlaybackBehaviour::onEnable();
    if (playOnEnable && clip) play();
}

void ClipPlayer::play() {
    if (!clip) {
        log("Clip player on " + object().path() + " has no clip to play");
        return;
    }
    clock_ = {};
    playing_ = true;
}

// The new clip is loaded before anything changes, so after a failure the current one plays on
// undisturbed.
bool ClipPlayer::play(std::string_view clipName) {
    std::string error;
    AnimationClipRef next = AnimationClipRef::load(clipName, error);
    if (!next) {
        log("Clip player on " + object().path() + ": the clip " + std::string(clipName) + " was not loaded: " + error);
        return false;
    }
    clip = std::move(next);
    play();
    return true;
}

void ClipPlayer::advance(float dt) {
    if (!playing_ || !clip) return;
    const std::shared_ptr<const AnimationClip> playing = clip.clip;   // kept while events run
    if (!binding_.boundTo(*playing)) binding_.bind(*playing, object());
    passed_.clear();
    clock_.advance(*playing, wrap == ClipWrap::Loop, dt, passed_);
    binding_.apply(clock_.time);
    // Cleared before the events run, so that a method called by the clip's last event can start it
    // again with play().
    if (wrap == ClipWrap::Once && clock_.reachedEnd) playing_ = false;
    // Events may stop or switch the clip, or disable the player.
    for (std::size_t i = 0; i < passed_.size(); ++i) {
        callClipEvent(*passed_[i], object());
        // Replaying the same clip from an event does not end this loop; the remaining events
        // passed are still called.
        if (!isActiveAndEnabled() || clip.clip != playing) return;
    }
}

} // namespace sw
