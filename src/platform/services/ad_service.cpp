/*
 * Simulates loading and showing ads on the run's own clock. A loadAd() call settles at once
 * whether the request fills and queues the outcome through Service::later(). Service::readInput()
 * then moves the clock, runs the callbacks that are due and grants the rewarded video's reward.
 * Queued callbacks hold views, interstitials and native loaders weakly, so one that the game has
 * dropped gets no event. The service and the rewarded video are single shared objects, each with
 * its own reset().
 */
#include "platform/services/ad_service.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/type_info.h"

namespace sw::ads {

namespace {
[[maybe_unused]] const bool registeredForTests = (ClassState::add("AdService", [] {
    Service::get().reset();
    RewardedVideo::instance().reset();
}), true);

constexpr const char* kNoFill = "No fill";
} // namespace

Request buildRequest() { return Request{}; }

// ---- views ----
AdView::AdView(ViewKind kind, std::string unit, Size size, Anchor anchor)
    : kind_(kind), unit_(std::move(unit)), size_(size), anchor_(anchor) {}

void AdView::loadAd(const Request& request) {
    childDirected_ = request.childDirected;
    ++loads_;
    Service& s = Service::get();
    // A view that is loaded again must not be listed twice. The list holds weak pointers, so each
    // is locked to compare its address with this one.
    if (std::find_if(s.views.begin(), s.views.end(), [&](auto& w) { return w.lock().get() == this; }) == s.views.end())
        s.views.push_back(weak_from_this());
    const bool fills = s.nextFills();
    std::weak_ptr<AdView> self = weak_from_this();
    s.later([self, fills] {
        auto view = self.lock();
        if (!view) return;
        if (fills) {
            view->loaded_ = true;
            if (view->events.loaded) view->events.loaded();
        } else if (view->events.failedToLoad) {
            // A failed reload leaves loaded_ alone, so a view that was loaded earlier stays
            // loaded.
            view->events.failedToLoad(kNoFill);
        }
    });
}

// ---- interstitials ----
void Interstitial::loadAd(const Request& request) {
    childDirected_ = request.childDirected;
    Service& s = Service::get();
    s.interstitials.push_back(weak_from_this());
    const bool fills = s.nextFills();
    std::weak_ptr<Interstitial> self = weak_from_this();
    s.later([self, fills] {
        // An interstitial has no failure event: when the request does not fill, isLoaded() just
        // stays false.
        if (auto ad = self.lock(); ad && fills) ad->loaded_ = true;
    });
}

void Interstitial::show() {
    if (!isLoaded()) return;
    // shown_ is never cleared, so each interstitial can be shown only once, even if it is loaded
    // again.
    shown_ = true;
    onScreen_ = true;
    Service::get().showing.push_back(shared_from_this());
}

void Interstitial::close() {
    if (!onScreen_) return;
    // Cleared before the erase, because showing may hold the last reference to this object; no
    // member may be touched after that.
    onScreen_ = false;
    std::erase_if(Service::get().showing, [this](auto& ad) { return ad.get() == this; });
}

// ---- rewarded video ----
RewardedVideo& RewardedVideo::instance() {
    static RewardedVideo video;
    return video;
}

void RewardedVideo::loadAd(const Request&, const std::string& unit) {
    unit_ = unit;
    Service& s = Service::get();
    const bool fills = s.nextFills();
    // Capturing this is enough here, since the one instance is static and outlives the queued
    // callbacks.
    s.later([this, fills] {
        if (fills) {
            loaded_ = true;
            if (events.loaded) events.loaded();
        } else if (events.failedToLoad) {
            events.failedToLoad(kNoFill);
        }
    });
}

void RewardedVideo::show() {
    if (!loaded_ || onScreen_) return;
    // Showing uses up the loaded video, so another loadAd() has to fill before the next show().
    loaded_ = false;
    onScreen_ = true;
    rewarded_ = false;
    startedAt_ = Service::get().now();
    Service::get().soon([this] {
        if (events.opening) events.opening();
        if (events.started) events.started();
    });
}

double RewardedVideo::secondsLeft() const {
    return std::max(0.0, kCountdownSeconds - (Service::get().now() - startedAt_));
}

void RewardedVideo::close() {
    // Closing is ignored until readInput() has granted the reward, so the closed event always
    // comes after the reward.
    if (!onScreen_ || !rewarded_) return;
    onScreen_ = false;
    if (events.closed) events.closed();
}

// Assigning a fresh object also drops the game's event handlers and restores the default reward.
void RewardedVideo::reset() { *this = RewardedVideo(); }

// ---- native templates ----
std::string NativeTemplateAd::imageTexture(const std::string& asset) const {
    auto it = images.find(asset);
    return it == images.end() ? std::string() : it->second;
}

std::string NativeTemplateAd::text(const std::string& asset) const {
    auto it = texts.find(asset);
    return it == texts.end() ? std::string() : it->second;
}

void NativeTemplateLoader::loadAd(const Request&) {
    Service& s = Service::get();
    const bool fills = s.nextFills();
    std::weak_ptr<NativeTemplateLoader> self = weak_from_this();
    s.later([self, fills] {
        auto loader = self.lock();
        if (!loader) return;
        if (!fills) {
            if (loader->failedToLoad) loader->failedToLoad(kNoFill);
            return;
        }
        auto ad = std::make_shared<NativeTemplateAd>();
        ad->templateId = loader->templateId_;
        ad->images = {{"Image2", "star"}, {"MainImage", "star"}};
        ad->texts = {{"Headline", "Test ad"}};
        ad->assetNames = {"Headline", "Image2", "MainImage"};
        if (loader->templateAdLoaded) loader->templateAdLoaded(ad);
    });
}

// ---- the service ----
Service& Service::get() {
    static Service service;
    return service;
}

void Service::setSettings(Settings s) {
    s.fillRate = std::clamp(s.fillRate, 0.0, 1.0);
    s.loadDelay = std::max(0.0, s.loadDelay);
    settings_ = s;
}

bool Service::nextFills() {
    fillCredit_ += settings_.fillRate;
    // Each request adds the fill rate as credit, and a full unit buys one fill. At 0.25 the fourth
    // request fills. At 0.1 ten additions give just under 1, and the margin lets the tenth fill
    // all the same.
    if (fillCredit_ >= 1 - 1e-9) {
        fillCredit_ -= 1;
        return true;
    }
    return false;
}

// The due time is fixed here, so a later change of loadDelay does not move events already queued.
void Service::later(std::function<void()> event) { pending_.push_back({now_ + settings_.loadDelay, std::move(event)}); }

void Service::readInput(Engine& engine) {
    now_ = engine.time().unscaledNow();
    // Events due now, in the order they were asked for; events they cause wait for a later frame.
    std::vector<Pending> due;
    // Due events are moved out of pending_ before any of them runs, because a handler may call
    // loadAd() or show() and so append to pending_ during the loop.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now_; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    for (Pending& p : due) p.event();
    RewardedVideo& video = RewardedVideo::instance();
    if (video.onScreen_ && !video.rewarded_ && video.secondsLeft() <= 0) {
        video.rewarded_ = true;
        if (video.events.rewarded) video.events.rewarded(video.reward.type, video.reward.amount);
    }
    std::erase_if(views, [](auto& w) { return w.expired(); });
    std::erase_if(interstitials, [](auto& w) { return w.expired(); });
}

void Service::reset() {
    // Default settings have a fill rate of 0, so after a reset no request fills until
    // setSettings() raises it.
    settings_ = {};
    fillCredit_ = 0;
    now_ = 0;
    pending_.clear();
    views.clear();
    interstitials.clear();
    showing.clear();
    applicationId_.clear();
}

} // namespace sw::ads
