#pragma once
// The kit's adapter to the advertising service: it holds the ad objects of five kinds, builds
// their requests, wires their events to handlers that only log, and offers request, show and
// hide. In a development build every request uses the service's test unit of its kind instead of
// the unit it is given. The handlers touch nothing but the log and, for the native view, its
// hidden flag.
#include <memory>
#include <string>

#include "platform/services/ad_service.h"

namespace sw {

// The service's test units, one per kind; the interstitial's serves the house interstitial too.
struct AdTestUnits {
    static constexpr const char* kBanner = "pub-3000000000000000/1000000001";
    static constexpr const char* kNativeExpress = "pub-3000000000000000/1000000002";
    static constexpr const char* kInterstitial = "pub-3000000000000000/1000000003";
    static constexpr const char* kRewardedVideo = "pub-3000000000000000/1000000004";
};

class AdMob {
public:
    AdMob() = default;
    ~AdMob();
    AdMob(const AdMob&) = delete;
    AdMob& operator=(const AdMob&) = delete;

    void RequestBanner(const std::string& adID, ads::Size adSize, ads::Anchor adPosition);
    void ShowAdmobBanner();
    void HideAdmobBanner();
    void RequestNativeExpressAdView(const std::string& adID, ads::Anchor adPosition);
    void ShowAdmobNative();
    void HideAdmobNative();
    void RequestInterstitial(const std::string& adUnitId);
    bool ShowInterstitial();
    void RequestHouseInterstitial(const std::string& adUnitId);
    bool ShowHouseInterstitial();
    void RequestRewardBasedVideo(const std::string& adUnitId);

    void HandleOnAdLoaded();
    void HandleOnAdLoadedNative();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    std::shared_ptr<ads::AdView> bannerView;
    std::shared_ptr<ads::AdView> nativeExpressAdView;
    std::shared_ptr<ads::Interstitial> interstitial;
    std::shared_ptr<ads::Interstitial> houseInterstitial;
    ads::RewardedVideo* rewardBasedVideo = nullptr;
    bool hideNative = false;

private:
    std::shared_ptr<ads::AdView> makeView(ads::ViewKind kind, const std::string& unit, ads::Size size,
                                          ads::Anchor anchor, bool native);
    static std::string unitFor(const char* testUnit, const std::string& unit);
    bool rewardedWired_ = false;
};

} // namespace sw
