/*
 * Keeps one ad kit alive and turns a sequence number into a shown ad. Both onCreate and Instance
 * lead to initialize, which picks the store's ids, makes the cross-promotion copy and requests the
 * ads the kit is set up for. From then on ShowSequence takes the network at the sequence's
 * counter, showAdNetwork tries it, and ShowFailover goes through the fallbacks when it reports
 * false. The AdMob interstitial, house and rewarded kinds request their next ad right after each
 * attempt, ready for a later turn.
 */
#include "adkit/quenzo_sdk.h"

#include <ctime>

#include "adkit/cross_promo.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"

namespace sw {

namespace {
Ref<QuenzoSdk> _instance;

// tm_year counts from 1900, so 124 stands for 2024; the year is the one in the device's time zone.
int currentLocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}
} // namespace

SW_REGISTER(QuenzoSdk) {
    type.field("gpMoreFunURL", &QuenzoSdk::gpMoreFunURL)
        .field("adSequences", &QuenzoSdk::adSequences)
        .field("admobBanner", &QuenzoSdk::admobBanner)
        .field("admobNative", &QuenzoSdk::admobNative)
        .field("hideNativeOnStart", &QuenzoSdk::hideNativeOnStart)
        .enumField("admobBannerSize", &QuenzoSdk::admobBannerSize, bannerSizeNames())
        .enumField("admobBannerPosition", &QuenzoSdk::admobBannerPosition, anchorNames())
        .enumField("admobNativePosition", &QuenzoSdk::admobNativePosition, anchorNames())
        .field("gpAdmobBannerID", &QuenzoSdk::gpAdmobBannerID)
        .field("gpAdmobInterstitialID", &QuenzoSdk::gpAdmobInterstitialID)
        .field("gpAdmobNativeID", &QuenzoSdk::gpAdmobNativeID)
        .field("gpAdmobHouseInterstitialID", &QuenzoSdk::gpAdmobHouseInterstitialID)
        .field("gpAdmobRewardedID", &QuenzoSdk::gpAdmobRewardedID)
        .field("amAdmobBannerID", &QuenzoSdk::amAdmobBannerID)
        .field("amAdmobInterstitialID", &QuenzoSdk::amAdmobInterstitialID)
        .field("amAdmobNativeID", &QuenzoSdk::amAdmobNativeID)
        .field("amAdmobHouseInterstitialID", &QuenzoSdk::amAdmobHouseInterstitialID)
        .field("amAdmobRewardedID", &QuenzoSdk::amAdmobRewardedID)
        .field("QuenzoCrossPromo", &QuenzoSdk::QuenzoCrossPromo)
        .classState([] { _instance = nullptr; });
    type.method("ShowNative", &QuenzoSdk::ShowNative)
        .method("HideNative", &QuenzoSdk::HideNative)
        .method("ShowBanner", &QuenzoSdk::ShowBanner)
        .method("HideBanner", &QuenzoSdk::HideBanner)
        .method("ShowSequence", &QuenzoSdk::ShowSequence);
}

// May run before the kit's own onCreate, so it finds the kit in the world and starts it itself.
// Calling initialize each time costs one flag test once start-up is done, and repeats a start-up
// that stopped for want of the cross-promotion template.
QuenzoSdk* QuenzoSdk::Instance() {
    if (!_instance) {
        World& world = Engine::current().world();
        if (QuenzoSdk* found = world.findFirst<QuenzoSdk>()) {
            _instance = found;
            world.keepAcrossLoads(found->object());
        }
    }
    QuenzoSdk* kit = _instance.get();
    if (kit) kit->initialize();
    return kit;
}

void QuenzoSdk::onCreate() {
    bundleIdentifier = AppService::get().identifier();
    if (!_instance) {
        _instance = this;
        initialize();
        engine().world().keepAcrossLoads(object());
        return;
    }
    // If Instance registered this very kit earlier, it must stay; a different one is a duplicate.
    if (_instance.get() != this) engine().world().destroy(object());
}

void QuenzoSdk::initialize() {
    if (initialized) return;
    // The ids have to be in place before the requests below pass them on.
    selectStore();
    // Without its interstitial the kit is not set up: nothing is requested, and the next use tries again.
    if (!makeCrossPromo()) return;
    if (admobBanner) initializeAdmobBanner();
    if (admobNative) initializeAdmobNative();
    adMob->hideNative = hideNativeOnStart;
    // Fallbacks are preloaded as well. A network named in several sequences is requested once,
    // because each initialize method keeps its own flag.
    for (const AdSequence& s : adSequences) {
        for (AdNetwork n : s.adSequence) initAdNetwork(n);
        initAdNetwork(s.failOver);
        initAdNetwork(s.failOver2);
    }
    initialized = true;
}

void QuenzoSdk::selectStore() {
    // Reached through Instance before this object's own creation ran.
    if (bundleIdentifier.empty()) bundleIdentifier = AppService::get().identifier();
    if (androidStore == AndroidStore::Amazon) {
        rateUsURL = amRateUsURL + bundleIdentifier;
        // Needs rateUsURL from the line above: an address ending in p=com.a.b becomes
        // p=com.a.b&showAll=1.
        moreFunURL = rateUsURL + "&showAll=1";
        admobBannerID = amAdmobBannerID;
        admobNativeID = amAdmobNativeID;
        admobInterstitialID = amAdmobInterstitialID;
        admobHouseInterstitialID = amAdmobHouseInterstitialID;
        admobRewardedID = amAdmobRewardedID;
    } else {
        moreFunURL = gpMoreFunURL;
        rateUsURL = gpRateUsURL + bundleIdentifier;
        admobBannerID = gpAdmobBannerID;
        admobNativeID = gpAdmobNativeID;
        admobInterstitialID = gpAdmobInterstitialID;
        admobHouseInterstitialID = gpAdmobHouseInterstitialID;
        admobRewardedID = gpAdmobRewardedID;
    }
}

bool QuenzoSdk::makeCrossPromo() {
    if (crossPromo) return true;   // made by an earlier, interrupted start-up
    const Object* prototype = QuenzoCrossPromo.prototype();
    if (!prototype) return false;
    World& world = Engine::current().world();
    Object& copy = world.instantiate(*prototype, &object());
    copy.transform().setPosition(glm::vec3(0.0f));
    copy.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // If no CrossPromo is found, start-up goes on all the same and showQuenzoInterstitial has
    // nothing to call.
    crossPromo = copy.getComponentInChildren<CrossPromo>(true);
    return true;
}

void QuenzoSdk::initAdNetwork(AdNetwork network) {
    switch (network) {
    case AdNetwork::ADMOBINTERSTITIAL: return initializeAdmobInterstitial();
    case AdNetwork::ADMOBHOUSEINTERSTITIAL: return initializeAdmobHouseInterstitial();
    case AdNetwork::ADMOBREWARDEDVIDEO: return initializeAdmobRewardedVideo();
    case AdNetwork::EMPTY:
    case AdNetwork::QUENZOINTERSTITIAL: return;   // the cross-promotion loads itself
    }
}

// The flag covers the preload alone; ShowAdmobInterstitial requests the next ad directly. The
// house and rewarded kinds work the same way.
void QuenzoSdk::initializeAdmobInterstitial() {
    if (initAdmobInterstitial) return;
    adMob->RequestInterstitial(admobInterstitialID);
    initAdmobInterstitial = true;
}

void QuenzoSdk::initializeAdmobHouseInterstitial() {
    if (initAdmobHouseInterstitial) return;
    adMob->RequestHouseInterstitial(admobHouseInterstitialID);
    initAdmobHouseInterstitial = true;
}

void QuenzoSdk::initializeAdmobRewardedVideo() {
    if (initAdmobRewarded) return;
    adMob->RequestRewardBasedVideo(admobRewardedID);
    initAdmobRewarded = true;
}

void QuenzoSdk::initializeAdmobBanner() {
    if (initAdmobBanner) return;
    if (isBannerSize(admobBannerSize)) adMob->RequestBanner(admobBannerID, bannerAdSize(admobBannerSize), admobBannerPosition);
    // Set even when the size is no banner size and nothing was requested, so a later call does not
    // try again.
    initAdmobBanner = true;
}

void QuenzoSdk::initializeAdmobNative() {
    if (initAdmobNative) return;
    initAdmobNative = true;
    adMob->RequestNativeExpressAdView(admobNativeID, admobNativePosition);
}

void QuenzoSdk::ShowSequence(int sequenceId) {
    if (sequenceId < 0 || static_cast<std::size_t>(sequenceId) >= adSequences.size()) return;
    AdSequence& s = adSequences[static_cast<std::size_t>(sequenceId)];
    if (s.adSequence.empty()) return;
    const AdNetwork network = s.adSequence[static_cast<std::size_t>(s.Count())];
    // A skipped request returns before the counter is set, so the rotation does not move on.
    if (s.skipFirst && s.IsFirst()) return;
    // With three networks the counter goes 0, 1, 2, 0. It moves whether or not the ad shows. The
    // first log line prints the new counter, the second the network picked with the old one.
    s.setCount((s.Count() + 1) % static_cast<int>(s.adSequence.size()));
    log(num(s.Count()));
    log(adNetworkName(network));
    if (!showAdNetwork(network)) ShowFailover(network, s.failOver, s.failOver2);
}

// False sends ShowSequence to the fallbacks. EMPTY gives true, so an empty slot passes with no ad
// and no fallback.
bool QuenzoSdk::showAdNetwork(AdNetwork network) {
    switch (network) {
    case AdNetwork::ADMOBINTERSTITIAL: return ShowAdmobInterstitial();
    case AdNetwork::ADMOBHOUSEINTERSTITIAL: return ShowAdmobHouseInterstitial();
    case AdNetwork::QUENZOINTERSTITIAL: return showQuenzoInterstitial();
    case AdNetwork::ADMOBREWARDEDVIDEO: return ShowAdmobRewardedVideo();
    case AdNetwork::EMPTY: break;
    }
    return true;
}

bool QuenzoSdk::ShowAdmobInterstitial() {
    const bool shown = adMob->ShowInterstitial();
    adMob->RequestInterstitial(admobInterstitialID);
    return shown;
}

bool QuenzoSdk::ShowAdmobHouseInterstitial() {
    const bool shown = adMob->ShowHouseInterstitial();
    adMob->RequestHouseInterstitial(admobHouseInterstitialID);
    return shown;
}

bool QuenzoSdk::ShowAdmobRewardedVideo() {
    bool shown = false;
    if (adMob->rewardBasedVideo && adMob->rewardBasedVideo->isLoaded()) {
        adMob->rewardBasedVideo->show();
        shown = true;
    }
    // Requested after a miss too, so that a later turn may find a video loaded.
    adMob->RequestRewardBasedVideo(admobRewardedID);
    return shown;
}

// True even without a cross-promotion, so this network does not lead to a fallback.
bool QuenzoSdk::showQuenzoInterstitial() {
    if (CrossPromo* promo = crossPromo.get()) promo->showQuenzoAds();
    return true;
}

void QuenzoSdk::ShowFailover(AdNetwork current, AdNetwork failOver, AdNetwork failOver2) {
    log("Failed: " + adNetworkName(current));
    // A first fallback equal to the failed network ends the chain here, and the second is not
    // tried.
    if (failOver == current) return;
    const bool result = showAdNetwork(failOver);
    log(std::string("fail over result ") + (result ? "True" : "False"));
    // The second is tried when the first shows nothing and differs from it; an EMPTY first
    // fallback counts as shown.
    if (!result && failOver2 != failOver) showAdNetwork(failOver2);
}

// Without a banner view, showing and hiding do nothing.
void QuenzoSdk::ShowBanner() { if (adMob->bannerView) adMob->ShowAdmobBanner(); }
void QuenzoSdk::HideBanner() { if (adMob->bannerView) adMob->HideAdmobBanner(); }

void QuenzoSdk::ShowNative() {
    // A kit set up without admobNative makes its native request here, at the first show.
    initializeAdmobNative();
    adMob->ShowAdmobNative();
}

void QuenzoSdk::HideNative() { adMob->HideAdmobNative(); }

void QuenzoSdk::LogScreen(const std::string& title) { Analytics::get().logEvent(title); }

void QuenzoSdk::SetGenderAge(AnalyticsGender gender, int age) {
    Analytics::get().setUserGender(gender);
    // An estimate: age 10 in 2024 gives 2014, though the birthday may still be ahead and the true
    // year 2013.
    const int birthYear = currentLocalYear() - age;
    Analytics::get().setUserBirthYear(birthYear);
    log(std::string("Gender set : ") + genderName(gender) + " Birth year: " + num(birthYear));
}

bool QuenzoSdk::ShowVideoAd() {
    log("Please use admob mediation");
    return true;
}

bool QuenzoSdk::ShowVideoRewardedAd() {
    log("Please use admob mediation");
    return true;
}

} // namespace sw
