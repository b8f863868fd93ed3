#pragma once
// The ad kit's single entry point. One kit object lives for the whole run: the first one created
// keeps itself across scene loads, later ones destroy themselves. Callers fetch
// QuenzoSdk::Instance() for every call and skip the call when it gives none, so the game runs
// unchanged on scenes that carry no kit.
//
// Screens ask for an ad by sequence number; each sequence of the table rotates through its
// networks, one per request, with two fallbacks for a network that has nothing to show. At
// start-up the kit makes its copy of the cross-promotion interstitial, requests the banner and
// native views it is set up for and preloads every network the table names.
#include <memory>
#include <string>
#include <vector>

#include "adkit/ad_mob.h"
#include "adkit/ad_sequence.h"
#include "platform/core/component.h"
#include "platform/reflect/template_ref.h"
#include "platform/services/analytics.h"

namespace sw {

enum class AndroidStore : int { Google = 0, Amazon = 1 };

class CrossPromo;

// The adapter belongs to one kit; a copy of the kit (a template instance) gets a fresh one.
struct OwnedAdMob {
    std::unique_ptr<AdMob> adapter = std::make_unique<AdMob>();
    OwnedAdMob() = default;
    OwnedAdMob(const OwnedAdMob&) : OwnedAdMob() {}
    OwnedAdMob& operator=(const OwnedAdMob&) = delete;
    AdMob* operator->() const { return adapter.get(); }
    AdMob& operator*() const { return *adapter; }
};

class QuenzoSdk : public Behaviour {
    SW_TYPE(QuenzoSdk, Behaviour)
public:
    // The live kit, started up, or none when no kit object exists in the loaded scenes.
    static QuenzoSdk* Instance();

    void onCreate() override;

    // The store addresses in force, for the more-fun and rate-us buttons.
    const std::string& MoreFunURL() const { return moreFunURL; }
    const std::string& RateUsURL() const { return rateUsURL; }

    // The screens' requests for ads; each returns at once.
    virtual void ShowSequence(int sequenceId);
    virtual void ShowNative();
    virtual void HideNative();
    virtual void ShowBanner();
    virtual void HideBanner();

    bool showAdNetwork(AdNetwork network);
    bool ShowAdmobRewardedVideo();
    void initializeAdmobBanner();
    void initializeAdmobNative();
    void LogScreen(const std::string& title);
    void SetGenderAge(AnalyticsGender gender, int age);
    // The video networks go through the ad service's mediation; nothing reaches these.
    bool ShowVideoAd();
    bool ShowVideoRewardedAd();
    bool isVideoRewardedAvailable() { return true; }

    // Runs once; a start-up that stops part-way runs again from the start on the next use.
    void initialize();

    bool initialized = false;
    std::string bundleIdentifier;
    // The build targets Google Play; the Amazon choice is kept for builds for that store.
    AndroidStore androidStore = AndroidStore::Google;
    std::string gpMoreFunURL;
    std::string gpRateUsURL = "https://play.google.com/store/apps/details?id=";
    std::string amRateUsURL = "https://www.amazon.com/gp/mas/dl/android?p=";
    std::string moreFunURL;
    std::string rateUsURL;

    std::vector<AdSequence> adSequences;
    bool admobBanner = false;
    bool admobNative = false;
    bool hideNativeOnStart = false;
    BannerSize admobBannerSize = BannerSize::SmartBanner;
    ads::Anchor admobBannerPosition = ads::Anchor::Bottom;
    ads::Anchor admobNativePosition = ads::Anchor::Center;
    std::string gpAdmobBannerID, gpAdmobInterstitialID, gpAdmobNativeID, gpAdmobHouseInterstitialID, gpAdmobRewardedID;
    std::string amAdmobBannerID, amAdmobInterstitialID, amAdmobNativeID, amAdmobHouseInterstitialID, amAdmobRewardedID;
    TemplateRef QuenzoCrossPromo;

    std::string admobBannerID, admobNativeID, admobInterstitialID, admobHouseInterstitialID, admobRewardedID;
    bool initAdmobBanner = false, initAdmobNative = false, initAdmobInterstitial = false,
         initAdmobHouseInterstitial = false, initAdmobRewarded = false;
    Ref<CrossPromo> crossPromo;
    OwnedAdMob adMob;

private:
    void selectStore();
    bool makeCrossPromo();
    void initAdNetwork(AdNetwork network);
    void initializeAdmobInterstitial();
    void initializeAdmobHouseInterstitial();
    void initializeAdmobRewardedVideo();
    void initializeVideoAds() {}
    bool ShowAdmobInterstitial();
    bool ShowAdmobHouseInterstitial();
    bool showQuenzoInterstitial();
    void ShowFailover(AdNetwork current, AdNetwork failOver, AdNetwork failOver2);
};

} // namespace sw
