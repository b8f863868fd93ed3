#pragma once
// Draws the simulated ad service's ads on screen, as clearly marked test ads: the banner and the
// native view where their anchors put them while loaded and not hidden, a shown interstitial over
// the whole screen with a close button, and a rewarded video as a countdown that ends in its
// reward and a close button. They live on a canvas of their own above the game's screens, kept
// across scene loads ("/TestAds/Banner", "/TestAds/Interstitial/Close", ...).
#include "platform/core/handle.h"
#include "platform/core/subsystem.h"

namespace sw {

class Object;

class AdViews : public Subsystem {
public:
    static constexpr int kSortOrder = 30000;
    // After the frame's sequences, so an ad shown this frame is drawn this frame.
    void advancePlayback(Engine& engine, float dt, float unscaledDt) override;

private:
    Object& screen(Engine& engine);
    Ref<Object> canvas_;
};

} // namespace sw
