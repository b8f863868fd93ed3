#pragma once
// A small icon with a promoted game's picture; a tap opens the game's store page and loads the
// next game. It turns visible only once the picture has fully arrived.
#include <string>

#include "platform/core/component.h"
#include "platform/core/task.h"
#include "platform/services/web_request.h"

namespace sw {

class RawImage;

class PromoIcon2 : public Behaviour {
    SW_TYPE(PromoIcon2, Behaviour)
public:
    static inline double pickGame = 0;

    void onFirstFrame() override;
    // The icon's tap.
    void goPromoGame();

    std::string crossPromoXMLUrlAndroid = "/tarnicgamesads/tarnic_icon1.xml";
    std::string crossPromoXMLUrlIOS = "/quenzostudioads/qs_ios_icon2.xml";
    std::string crossPromoXMLUrlWeb = "/quenzostudioads/qs_android_icon2.xml";
    Ref<RawImage> promoImage;
    std::string promoText, thumbURL, link;
    int countAds = 3;

private:
    // Loads in a row that found only this game; a feed that names nothing else ends there
    // instead of being downloaded again and again.
    int thisGameReloads_ = 0;
    Task loadFeed();
    Task setThumb(WebRequestRef picture);
    void setOpacity(float alpha);
    WebRequestRef heldPicture_;
};

} // namespace sw
