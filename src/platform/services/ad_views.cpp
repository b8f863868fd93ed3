/*
 * Draws the simulated ads as ordinary UI objects and passes taps back to them. advancePlayback()
 * builds two canvases on its first call, one for banner and native cards and one for full-screen
 * ads, and after that only copies the state of ads::Service and RewardedVideo into them. Nothing
 * here listens to ad events. The buttons work the other way: a card tap reaches the view last
 * drawn on that card, and a close button calls close() on the ad. Objects are found again by name,
 * so the names used for building and for lookup must match.
 */
#include "platform/services/ad_views.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace sw {

namespace {

const Color kPaper{1.0f, 0.98f, 0.9f, 1.0f};
const Color kMark{1.0f, 0.8f, 0.1f, 1.0f};
const Color kInk{0.15f, 0.15f, 0.2f, 1.0f};
const Color kShade{0.05f, 0.05f, 0.1f, 0.85f};

// The point is a fraction of the parent's rectangle, with y growing upwards, so Top is y = 1.
// place() uses it both as anchor and as pivot.
glm::vec2 anchorPoint(ads::Anchor a) {
    switch (a) {
    case ads::Anchor::Top: return {0.5f, 1.0f};
    case ads::Anchor::Bottom: return {0.5f, 0.0f};
    case ads::Anchor::TopLeft: return {0.0f, 1.0f};
    case ads::Anchor::TopRight: return {1.0f, 1.0f};
    case ads::Anchor::BottomLeft: return {0.0f, 0.0f};
    case ads::Anchor::BottomRight: return {1.0f, 0.0f};
    case ads::Anchor::Center: break;
    }
    return {0.5f, 0.5f};
}

Object& element(Object& parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                glm::vec2 position, glm::vec2 size) {
    Object& o = parent.addChild(name);
    RectTransform& rt = o.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

Object& stretched(Object& parent, const std::string& name) {
    // The anchors sit at opposite corners, so a size delta of zero means exactly as large as the
    // parent.
    return element(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

void panel(Object& o, Color colour) {
    Image& image = o.addComponent<Image>();
    image.sprite.name = "panel";
    image.color = colour;
}

Text& label(Object& parent, const std::string& name, const std::string& text, float size, Color colour) {
    Object& o = stretched(parent, name);
    Text& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
    t.alignment = TextAlignment::Centre;
    // The text covers its whole parent, so as a raycast target it would take the taps meant for
    // the button beneath it.
    t.raycastTarget = false;
    return t;
}

// The yellow "TEST AD" badge in a corner of every ad.
void badge(Object& ad) {
    Object& tag = element(ad, "TestAdMark", {0, 1}, {0, 1}, {0, 1}, {6, -6}, {96, 30});
    panel(tag, kMark);
    tag.getComponent<Image>()->raycastTarget = false;
    label(tag, "Text", "TEST AD", 18, kInk);
}

Object& closeButton(Object& ad, std::function<void()> onClose) {
    Object& close = element(ad, "Close", {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {72, 72});
    panel(close, {0.9f, 0.25f, 0.2f, 1.0f});
    close.addComponent<Button>().addListener(std::move(onClose));
    label(close, "Text", "X", 40, {1, 1, 1, 1});
    return close;
}

Object& adCard(Object& parent, const std::string& name, const std::string& kind) {
    // The centre position and the size of 100 by 100 only hold until place() lays the card out,
    // which happens before it is first made active.
    Object& card = element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    panel(card, kPaper);
    label(card, "Text", kind, 22, kInk);
    badge(card);
    card.setActive(false);
    return card;
}

void place(Object& card, const ads::AdView& view) {
    RectTransform& rt = *card.getComponent<RectTransform>();
    const ads::Size size = view.size();
    const glm::vec2 at = anchorPoint(view.anchor());
    if (size.fullWidth) {
        // The full-width banner: as tall as a phone's, taller on big screens.
        rt.anchorMin = {0.0f, at.y};
        rt.anchorMax = {1.0f, at.y};
        // The anchors already span the parent's width, so the width delta is 0 and only the height
        // is given.
        rt.sizeDelta = {0.0f, 90.0f};
    } else {
        rt.anchorMin = rt.anchorMax = at;
        rt.sizeDelta = {static_cast<float>(size.width), static_cast<float>(size.height)};
    }
    // With the pivot equal to the anchor, the card touches its edge from the inside. A 320 by 50
    // view at Bottom gets anchor and pivot (0.5, 0), so the middle of its lower edge lies on the
    // middle of the parent's lower edge.
    rt.pivot = at;
    rt.anchoredPosition = {0, 0};
}

Object& fullScreen(Object& parent, const std::string& name, const std::string& title) {
    Object& shade = stretched(parent, name);
    panel(shade, kShade);
    shade.getComponent<Image>()->sprite.name.clear();
    // The card spans 10% to 90% of the shade each way: on a shade 1000 units wide it runs from 100
    // to 900.
    Object& card = element(shade, "Card", {0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel(card, kPaper);
    // Only the card gives up raycasts; the shade behind it remains a target across the whole
    // screen.
    card.getComponent<Image>()->raycastTarget = false;
    badge(card);
    label(card, "Text", title, 48, kInk);
    shade.setActive(false);
    return shade;
}

} // namespace

void AdViews::makeCanvases(Engine& engine) {
    // The canvases are built once and then kept as plain pointers, which is why both are marked to
    // survive scene loads. The card listeners capture this, so this object has to outlive them.
    if (views_ && fullScreen_) return;
    Object& views = createCanvas(engine.world(), "TestAdViews", kViewsSortOrder);
    engine.world().keepAcrossLoads(views);
    adCard(views, "Banner", "Test banner ad").addComponent<Button>().addListener([this] { tapped(true); });
    adCard(views, "Native", "Test native ad").addComponent<Button>().addListener([this] { tapped(false); });
    Object& root = createCanvas(engine.world(), "TestAds", kFullScreenSortOrder);
    engine.world().keepAcrossLoads(root);
    Object& interstitial = fullScreen(root, "Interstitial", "Test interstitial ad");
    closeButton(interstitial, [] {
        for (auto& weak : ads::Service::get().interstitials)
            if (auto ad = weak.lock(); ad && ad->onScreen()) ad->close();
    });
    Object& rewarded = fullScreen(root, "Rewarded", "Test rewarded video");
    closeButton(rewarded, [] { ads::RewardedVideo::instance().close(); });
    views_ = &views;
    fullScreen_ = &root;
}

void AdViews::tapped(bool banner) {
    // These weak pointers are set while drawing. If the game has let go of the view since then,
    // the tap does nothing.
    auto view = (banner ? banner_ : native_).lock();
    if (!view) return;
    if (view->events.opening) view->events.opening();
    if (view->events.leavingApplication) view->events.leavingApplication();
}

void AdViews::advancePlayback(Engine& engine, float, float) {
    ads::Service& service = ads::Service::get();
    makeCanvases(engine);
    Object& views = *views_;
    Object& root = *fullScreen_;
    bool banner = false, native = false;
    for (auto& weak : service.views) {
        auto view = weak.lock();
        // There is one card for each kind. When several views of a kind are loaded and not hidden,
        // each overwrites the one before, so the last in the service's list gets both the place
        // and the taps.
        if (!view || !view->loaded() || view->hidden()) continue;
        const bool isBanner = view->kind() == ads::ViewKind::Banner;
        Object& card = *views.findChild(isBanner ? "Banner" : "Native");
        place(card, *view);
        (isBanner ? banner : native) = true;
        (isBanner ? banner_ : native_) = view;
    }
    auto show = [&](const char* name, bool shown) {
        // Looks in the full-screen canvas first and then in the other, so one helper serves all
        // four names. A name found in neither would dereference null.
        Object& o = root.findChild(name) ? *root.findChild(name) : *views.findChild(name);
        if (o.activeSelf() != shown) o.setActive(shown);
    };
    show("Banner", banner);
    show("Native", native);
    bool interstitial = false;
    for (auto& weak : service.interstitials)
        if (auto ad = weak.lock(); ad && ad->onScreen()) interstitial = true;
    show("Interstitial", interstitial);
    const ads::RewardedVideo& video = ads::RewardedVideo::instance();
    show("Rewarded", video.onScreen());
    if (video.onScreen()) {
        Object& card = *root.findChild("Rewarded")->findChild("Card");
        const double left = video.secondsLeft();
        card.findChild("Text")->getComponent<Text>()->text =
            left > 0 ? "Test rewarded video\nReward in " + num(static_cast<int>(left + 0.999)) + " s"
                     : "Test rewarded video\nYou earned " + num(video.reward.amount) + " " + video.reward.type;
        // The service grants the reward in the same readInput() that brings the countdown to 0, so
        // by the time this button appears RewardedVideo::close() accepts the tap.
        root.findChild("Rewarded")->findChild("Close")->setActive(left <= 0);
    }
}

} // namespace sw
