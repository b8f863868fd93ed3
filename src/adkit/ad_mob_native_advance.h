#pragma once
// Loads one custom native template ad from the ad service's sample unit and puts its main image
// into a raw image on screen. Stands on its own: nothing else in the kit uses it.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/services/ad_service.h"

namespace sw {

class RawImage;

class AdMobNativeAdvance : public Behaviour {
    SW_TYPE(AdMobNativeAdvance, Behaviour)
public:
    static constexpr long NATIVE_AD_TEMPLATE_1 = 10063170;
    static constexpr long NATIVE_AD_TEMPLATE_2 = 10085730;
    static constexpr const char* TemplateId = "10085730";
    static constexpr const char* AdUnitId = "/3000000/sample-custom-native";
    static constexpr const char* SampleApplicationId = "pub-3000000000000000~3000000001";

    void onFirstFrame() override;
    void onFrame(float dt) override;
    void RequestNativeAd();
    void AdClicked();

    bool adLoaded = false;
    std::shared_ptr<ads::NativeTemplateAd> customNativeTemplateAd;
    std::string mainImageTexture;
    std::string headline;
    Ref<RawImage> imgMain;

private:
    std::shared_ptr<ads::NativeTemplateLoader> loader_;
};

} // namespace sw
