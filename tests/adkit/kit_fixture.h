#pragma once
// Behaviour tests of the ad kit: the engine fixture with the web service and the simulated ad
// service in the frame, downloads answered by a fake transport, and the cross-promotion template.
#include <string>

#include "fake_transport.h"
#include "platform/reflect/template_library.h"
#include "platform/services/ad_service.h"
#include "platform/services/web_service.h"
#include "support/engine_fixture.h"

namespace sw::test {

class KitTest : public EngineTest {
protected:
    KitTest();
    ~KitTest() override;

    // A promotion feed with `count` and one <game> per id, each linking to com.example.gameN
    // (or to this application for the ids in selfLinks) with picture http://promo.test/N.png.
    static std::string promoFeed(int count, const std::vector<int>& ids, const std::vector<int>& selfLinks = {});
    // Answers every picture address of promoFeed with a picture.
    void answerPictures(int upTo);

    FakeTransport& web;
    TemplateLibrary templates;
};

} // namespace sw::test
