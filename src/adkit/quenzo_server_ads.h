#pragma once
// Reads the ad-settings feed once per program run and derives from it whether ads are enabled for
// this application (adsEnabling). Nothing in the game acts on the outcome.
#include <string>

#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class FeedDocument;

class QuenzoServerAds : public Behaviour {
    SW_TYPE(QuenzoServerAds, Behaviour)
public:
    static inline double pickGame = 0;
    // The live reader, or none.
    static QuenzoServerAds* Instance();

    void onCreate() override;
    void onFirstFrame() override;

    bool adsEnabling = true;
    std::string crossPromoXMLUrlAndroid = "/quenzostudioads/qs_ios_ads_settings.xml";
    std::string crossPromoXMLUrlIOS = "/quenzostudioads/qs_ios_ads_settings.xml";
    std::string crossPromoXMLUrlWeb = "/quenzostudioads/qs_ios_ads_settings.xml";
    int countAds = 3;

    // The walk over the feed's entries (exposed for the fuzzer and tests of whole feeds).
    void readSettings(const FeedDocument& doc);

private:
    Task loadSettings();
};

} // namespace sw
