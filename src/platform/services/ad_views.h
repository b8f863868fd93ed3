#pragma once
// Draws the simulated ad service's ads on screen, as clearly marked test ads: the banner and the
// native view where their anchors put them while loaded and not hidden, a shown interstitial over
// the whole screen with a close button, and a rewarded video as a countdown that ends in its
// reward and a close button. They live on canvases of their own, kept across scene loads: the
// views over the game's screens and under its own full-screen panels ("/TestAdViews/Banner"), the
// full-screen ads over everything ("/TestAds/Interstitial/Close").
#include <memory>

#include "platform/core/handle.h"
#include "platform/core/subsystem.h"

namespace sw {

class Object;
namespace ads {
class AdView;
}

class AdViews : public Subsystem {
public:
    static constexpr int kViewsSortOrder = 50;
    static constexpr int kFullScreenSortOrder = 30000;
    // After the frame's sequences, so an ad shown this frame is drawn this frame.
    void advancePlayback(Engine& engine, float dt, float unscaledDt) override;

private:
    void makeCanvases(Engine& engine);
    // A tap on a view opens its ad, which leaves the game for the advertiser.
    void tapped(bool banner);
    std::weak_ptr<ads::AdView> banner_, native_;
    Ref<Object> views_;
    Ref<Object> fullScreen_;
};

} // namespace sw
