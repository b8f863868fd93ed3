#pragma once
// The ad kit's single entry point. One kit object lives for the whole run: the first one created
// keeps itself across scene loads, later ones destroy themselves. Callers fetch
// QuenzoSdk::Instance() for every call and skip the call when it gives none, so the game runs
// unchanged on scenes that carry no kit.
#include <string>

#include "platform/core/component.h"

namespace sw {

enum class AndroidStore : int { Google = 0, Amazon = 1 };

class QuenzoSdk : public Behaviour {
    SW_TYPE(QuenzoSdk, Behaviour)
public:
    // The live kit, started up, or none when no kit object exists in the loaded scenes.
    static QuenzoSdk* Instance();

    void onCreate() override;

    // The store addresses in force, for the more-fun and rate-us buttons.
    const std::string& MoreFunURL() const { return moreFunURL; }
    const std::string& RateUsURL() const { return rateUsURL; }

    // The screens' requests for ads. Each returns at once; the ad orchestration decides what
    // appears, and until it does, nothing does.
    virtual void ShowSequence(int sequenceId);
    virtual void ShowNative();
    virtual void HideNative();
    virtual void ShowBanner();
    virtual void HideBanner();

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

private:
    void selectStore();
};

} // namespace sw
