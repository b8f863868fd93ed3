/*
 * Requests banner, native express, interstitial and rewarded video ads, and writes the events of
 * views and rewarded videos to the log. A request picks the ad unit, creates or fetches the ad
 * object and starts its load at once; showing is a separate, later call. Banner and native views
 * share one construction path, while the rewarded video is a process-wide object whose handlers
 * this adapter installs and later removes. Show calls made before a matching request do nothing.
 */
#include "adkit/ad_mob.h"

#include "platform/core/log.h"
#include "platform/services/app_service.h"
#include "platform/services/log_escape.h"

namespace sw {

namespace {
// Native express views get this fixed size, so callers choose only the anchor; a banner's size
// comes from its caller.
constexpr int kNativeWidth = 360;
constexpr int kNativeHeight = 320;
} // namespace

// The flag limits the reset to an adapter that installed handlers itself: one that never requested
// a rewarded video leaves the shared object's events alone.
AdMob::~AdMob() {
    // The shared rewarded-video object outlives the adapter; its events must not reach it.
    if (rewardedWired_) ads::RewardedVideo::instance().events = {};
}

// A development build ignores the configured unit and requests the test one; any other build
// passes the configured unit on unchanged, even if it is empty.
std::string AdMob::unitFor(const char* testUnit, const std::string& unit) {
    return AppService::get().developmentBuild() ? std::string(testUnit) : unit;
}

// The `native` flag changes only which loaded handler is attached. The handlers capture the
// adapter and not the view, so the view's own events hold no shared_ptr that would keep it alive.
std::shared_ptr<ads::AdView> AdMob::makeView(ads::ViewKind kind, const std::string& unit, ads::Size size,
                                             ads::Anchor anchor, bool native) {
    auto view = std::make_shared<ads::AdView>(kind, unit, size, anchor);
    const ads::Request request = ads::buildRequest();
    if (native) view->events.loaded = [this] { HandleOnAdLoadedNative(); };
    else view->events.loaded = [this] { HandleOnAdLoaded(); };
    view->events.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    view->events.opening = [this] { HandleOnAdOpened(); };
    view->events.closed = [this] { HandleOnAdClosed(); };
    view->events.leavingApplication = [this] { HandleOnAdLeavingApplication(); };
    // Loading comes last, so that the handlers are in place for whatever event the load raises.
    view->loadAd(request);
    return view;
}

void AdMob::RequestBanner(const std::string& adID, ads::Size adSize, ads::Anchor adPosition) {
    // A repeated request puts a new view in the member, and ShowAdmobBanner and HideAdmobBanner
    // then act on that one.
    bannerView = makeView(ads::ViewKind::Banner, unitFor(AdTestUnits::kBanner, adID), adSize, adPosition, false);
}

void AdMob::RequestNativeExpressAdView(const std::string& adID, ads::Anchor adPosition) {
    nativeExpressAdView = makeView(ads::ViewKind::NativeExpress, unitFor(AdTestUnits::kNativeExpress, adID),
                                   {kNativeWidth, kNativeHeight, false}, adPosition, true);
}

void AdMob::ShowAdmobBanner() { if (bannerView) bannerView->show(); }
void AdMob::HideAdmobBanner() { if (bannerView) bannerView->hide(); }
void AdMob::ShowAdmobNative() { if (nativeExpressAdView) nativeExpressAdView->show(); }
void AdMob::HideAdmobNative() { if (nativeExpressAdView) nativeExpressAdView->hide(); }

void AdMob::RequestInterstitial(const std::string& adUnitId) {
    interstitial = std::make_shared<ads::Interstitial>(unitFor(AdTestUnits::kInterstitial, adUnitId));
    interstitial->loadAd(ads::buildRequest());
}

void AdMob::RequestHouseInterstitial(const std::string& adUnitId) {
    houseInterstitial = std::make_shared<ads::Interstitial>(unitFor(AdTestUnits::kInterstitial, adUnitId));
    houseInterstitial->loadAd(ads::buildRequest());
}

// False means that nothing was requested or the load has not finished; no new load is started, so
// the caller must request one. True says that show() was called.
bool AdMob::ShowInterstitial() {
    if (!interstitial || !interstitial->isLoaded()) return false;
    interstitial->show();
    return true;
}

// The house interstitial has its own slot, so it can be loaded and waiting beside the regular one.
bool AdMob::ShowHouseInterstitial() {
    if (!houseInterstitial || !houseInterstitial->isLoaded()) return false;
    houseInterstitial->show();
    return true;
}

void AdMob::RequestRewardBasedVideo(const std::string& adUnitId) {
    const std::string unit = unitFor(AdTestUnits::kRewardedVideo, adUnitId);
    rewardBasedVideo = &ads::RewardedVideo::instance();
    // The handlers go onto the shared object once per adapter; later requests skip this and only
    // load again.
    if (!rewardedWired_) {
        ads::RewardedEvents& e = rewardBasedVideo->events;
        e.loaded = [this] { HandleRewardBasedVideoLoaded(); };
        e.failedToLoad = [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); };
        e.opening = [this] { HandleRewardBasedVideoOpened(); };
        e.started = [this] { HandleRewardBasedVideoStarted(); };
        e.rewarded = [this](const std::string& type, double amount) { HandleRewardBasedVideoRewarded(type, amount); };
        e.closed = [this] { HandleRewardBasedVideoClosed(); };
        e.leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
        rewardedWired_ = true;
    }
    // The unit is handed over with each load, as the one shared object isn't built for a
    // particular unit.
    rewardBasedVideo->loadAd(ads::buildRequest(), unit);
}

void AdMob::HandleOnAdLoaded() { log("OnAdLoaded event received."); }

void AdMob::HandleOnAdLoadedNative() {
    log("OnAdLoaded event received.");
    // The flag is read when the ad arrives, so a change made while it was loading still counts.
    if (hideNative) HideAdmobNative();
}

void AdMob::HandleOnAdFailedToLoad(const std::string& message) { log("Interstitial Failed to load: " + escapeForLog(message)); }
void AdMob::HandleOnAdOpened() { log("HandleAdOpened event received"); }
void AdMob::HandleOnAdClosed() { log("HandleAdClosed event received"); }
void AdMob::HandleOnAdLeavingApplication() { log("HandleAdLeftApplication event received"); }
void AdMob::HandleRewardBasedVideoLoaded() { log("HandleRewardBasedVideoLoaded event received"); }
void AdMob::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    log("HandleRewardBasedVideoFailedToLoad event received with message: " + escapeForLog(message));
}
void AdMob::HandleRewardBasedVideoOpened() { log("HandleRewardBasedVideoOpened event received"); }
void AdMob::HandleRewardBasedVideoStarted() { log("HandleRewardBasedVideoStarted event received"); }
void AdMob::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    log("HandleRewardBasedVideoRewarded event received for " + num(amount) + " " + escapeForLog(type));
}
void AdMob::HandleRewardBasedVideoClosed() { log("HandleRewardBasedVideoClosed event received"); }
void AdMob::HandleRewardBasedVideoLeftApplication() { log("HandleRewardBasedVideoLeftApplication event received"); }

} // namespace sw
