#pragma once
// The kit's own interstitial: a panel with a promoted game's title and picture, an open button and
// a close button. It loads its promotion feed by itself, takes the next game of the rotation at
// each load, downloads that game's picture, and after every use loads the feed again so that the
// next use promotes the next game. The kit shows it for the network QUENZOINTERSTITIAL.
#include <string>

#include "platform/core/component.h"
#include "platform/core/task.h"
#include "platform/services/web_request.h"

namespace sw {

class Canvas;
class CanvasGroup;
class RawImage;
class Text;
class FeedDocument;

class CrossPromo : public Behaviour {
    SW_TYPE(CrossPromo, Behaviour)
public:
    static inline double pickGame = 0;

    // Off screen from its creation on, before any feed is asked for.
    void onCreate() override;
    void onFirstFrame() override;

    // Puts the interstitial on screen when the picked game's picture has arrived.
    void showQuenzoAds();
    void requestQuenzoAds();
    // The open button: the store page, then as the close button.
    void goPromoGame();
    // The close button: off screen, and the next game loads.
    void closePromoGame();

    std::string crossPromoXMLUrlAndroid = "/quenzostudioads/qs_android_interstitial.xml";
    std::string crossPromoXMLUrlIOS = "/quenzostudioads/qs_android_interstitial.xml";
    std::string crossPromoXMLUrlWeb = "/quenzostudioads/qs_android_interstitial.xml";
    Ref<Text> txtTitle;
    Ref<RawImage> imgPromo512;
    Ref<Canvas> thisCanv;
    std::string promoText, thumbURL, link;
    WebRequestRef www;
    bool network = false;
    int countAds = 3;

private:
    // Loads in a row that found only this game; a feed that names nothing else ends there
    // instead of being downloaded again and again.
    int thisGameReloads_ = 0;
    Task loadFeed();
    // The picked game's picture download becomes the latest one, and its title is shown.
    Task setThumb(WebRequestRef picture);
    CanvasGroup* group() const;
    void takeOffScreen();
};

} // namespace sw
