#pragma once
// Plays one clip on an object's children, once or in a loop, and can be switched to another clip
// by name (a screen that fades in and out plays "FadInOutScreen"). It starts playing by itself
// when it comes alive, unless told not to; disabled, it holds the pose where it is. One told to
// play on enable starts its clip afresh each time it is shown (a picture on a page that shows
// again plays from its beginning, in step with the page's spoken line).
#include <string_view>
#include <vector>

#include "platform/anim/animation_assets.h"
#include "platform/anim/clip_binding.h"
#include "platform/anim/clip_clock.h"
#include "platform/anim/playback_behaviour.h"

namespace sw {

enum class ClipWrap { Once, Loop };

class ClipPlayer : public PlaybackBehaviour {
    SW_TYPE(ClipPlayer, PlaybackBehaviour)
public:
    AnimationClipRef clip;
    ClipWrap wrap = ClipWrap::Once;
    bool playOnStart = true;
    bool playOnEnable = false;

    ClipPlayer() = default;
    // A copy (a template's instance) has the settings and starts afresh.
    ClipPlayer(const ClipPlayer& other)
        : PlaybackBehaviour(other), clip(other.clip), wrap(other.wrap), playOnStart(other.playOnStart),
          playOnEnable(other.playOnEnable) {}

    // Plays the clip from its start.
    void play();
    // Switches to the clip of that name and plays it; an unknown clip is logged and nothing changes.
    bool play(std::string_view clipName);
    // Stops where it is; the pose stays.
    void stop() { playing_ = false; }
    // Playing until a clip played once reaches its end.
    bool isPlaying() const { return playing_; }
    float time() const { return clock_.time; }

    void onCreate() override;
    void onEnable() override;
    void advance(float dt) override;

private:
    bool playing_ = false;
    ClipClock clock_;
    ClipBinding binding_;
    std::vector<const ClipEvent*> passed_;
};

} // namespace sw
