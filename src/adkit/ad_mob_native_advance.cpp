/*
 * Requests one template ad on the first frame and moves its content to the screen from the
 * per-frame method. The loader's callback only stores the ad and raises adLoaded; onFrame sees the
 * flag, copies texture and headline, logs the asset names and lowers the flag, so a delivered ad
 * is processed once. A click is passed on to whichever ad is stored.
 */
#include "adkit/ad_mob_native_advance.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/services/log_escape.h"
#include "platform/ui/graphic.h"

namespace sw {

SW_REGISTER(AdMobNativeAdvance) {
    type.field("imgMain", &AdMobNativeAdvance::imgMain);
    type.method("AdClicked", &AdMobNativeAdvance::AdClicked);
}

void AdMobNativeAdvance::onFirstFrame() {
    ads::Service::get().initialize(SampleApplicationId);
    adLoaded = false;
    RequestNativeAd();
}

void AdMobNativeAdvance::RequestNativeAd() {
    loader_ = std::make_shared<ads::NativeTemplateLoader>(AdUnitId, TemplateId);
    // The loader lives with this behaviour, so its events never outlive it.
    loader_->templateAdLoaded = [this](std::shared_ptr<ads::NativeTemplateAd> ad) {
        customNativeTemplateAd = std::move(ad);
        adLoaded = true;
    };
    loader_->failedToLoad = [](const std::string& message) {
        log("Ad Loader fail event received with message: " + escapeForLog(message));
    };
    // Both handlers are attached before this call, so neither outcome can arrive without one.
    loader_->loadAd(ads::buildRequest());
    log(std::string("Ad ID : ") + loader_->unitId());
}

void AdMobNativeAdvance::onFrame(float) {
    if (!adLoaded) return;
    mainImageTexture = customNativeTemplateAd->imageTexture("Image2");
    headline = customNativeTemplateAd->text("Headline");
    const std::string& id = customNativeTemplateAd->templateId;
    log("temlate id : " + escapeForLog(id));
    for (const std::string& name : customNativeTemplateAd->assetNames) log("available assets name : " + escapeForLog(name));
    // The id comes as text, so the numeric constants are converted to compare; an ad of some other
    // template leaves imgMain unchanged.
    if (id == std::to_string(NATIVE_AD_TEMPLATE_1)) {
        imgMain->texture = mainImageTexture;
        log("template 1 displayed");
    } else if (id == std::to_string(NATIVE_AD_TEMPLATE_2)) {
        log("template 2 displayed");
        imgMain->texture = mainImageTexture;
    }
    adLoaded = false;
}

void AdMobNativeAdvance::AdClicked() {
    if (customNativeTemplateAd) {
        customNativeTemplateAd->performClick("MainImage");
        customNativeTemplateAd->recordImpression();
    }
    log("Clicking on native MainImage");
}

} // namespace sw
