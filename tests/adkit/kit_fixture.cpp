/*
 * Sets up what the kit's tests share and takes it down again: a fake transport, a library with the
 * interstitial's template, and the web and ad services attached to the engine. Tests describe
 * their feeds with promoFeed and answerPictures, which agree on the picture addresses, so that
 * entry n asks for the picture answered as n.
 */
#include "kit_fixture.h"

#include <algorithm>

#include "platform/reflect/template_ref.h"
#include "platform/services/app_service.h"

namespace sw::test {

namespace {
const char* kCrossPromoTemplate = R"(
name: QuenzoCrossPromo
components:
  - class: RectTransform
  - class: Canvas
    sortOrder: 5
children:
  - name: Panel
    components:
      - class: RectTransform
      - class: CanvasGroup
      - class: CrossPromo
    children:
      - name: _t8t_title
        components: [{class: RectTransform}, {class: Text}]
      - name: _promo512
        components: [{class: RectTransform}, {class: RawImage}]
)";
} // namespace

KitTest::KitTest() : web(useFakeTransport()) {
    templates.addText("cross_promo", kCrossPromoTemplate, "cross_promo.yaml");
    useTemplateLibrary(&templates);
    engine.addSubsystem(WebService::get());
    engine.addSubsystem(ads::Service::get());
}

KitTest::~KitTest() {
    // The world goes first, so that components are destroyed while the services are still
    // attached. The library pointer has to be cleared here because templates is a member and dies
    // right after this body.
    engine.world().clear();
    engine.removeSubsystem(ads::Service::get());
    engine.removeSubsystem(WebService::get());
    WebService::get().reset();
    useTemplateLibrary(nullptr);
}

std::string KitTest::promoFeed(int count, const std::vector<int>& ids, const std::vector<int>& selfLinks) {
    std::string xml = "<games><count id=\"" + std::to_string(count) + "\"/>";
    for (int id : ids) {
        // A self link carries this game's own identifier, which is what makes the kit skip the
        // entry.
        const bool self = std::find(selfLinks.begin(), selfLinks.end(), id) != selfLinks.end();
        const std::string n = std::to_string(id);
        xml += "<game id=\"" + n + "\"><promoText>Game " + n + "</promoText><thumbURL>http://promo.test/" + n +
               ".png</thumbURL><Link>https://play.example/details?id=" +
               (self ? AppService::get().identifier() : "com.example.game" + n) + "</Link></game>";
    }
    return xml + "</games>";
}

void KitTest::answerPictures(int upTo) {
    for (int i = 1; i <= upTo; ++i) web.answers["http://promo.test/" + std::to_string(i) + ".png"].picture = true;
}

} // namespace sw::test
