// The ad kit's access point: one kit for the whole run, its start-up, and the store addresses.
#include <gtest/gtest.h>

#include "adkit/quenzo_sdk.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"
#include "kit_fixture.h"

namespace sw::test {
namespace {

class Kit : public KitTest {
protected:
    // A scene with a kit object, made the way a scene file makes one: fields first, then alive.
    void addSceneWithKit(const std::string& scene, AndroidStore store, const std::string& moreFun = "") {
        engine.scenes().add(scene, [=](std::string&) {
            auto s = std::make_unique<Scene>(scene);
            s->createRoot("Menu");
            Object& kitObject = s->createRoot("QuenzoSdk");
            kitObject.addChild("Banner");
            auto& kit = kitObject.addComponent<QuenzoSdk>();
            kit.androidStore = store;
            kit.gpMoreFunURL = moreFun;
            kit.QuenzoCrossPromo.name = "cross_promo";
            return s;
        });
    }
};

TEST_F(Kit, StoreAddressesForBothStores) {
    AppService::get().setIdentifier("com.example.diggers");
    struct Case {
        AndroidStore store;
        const char* moreFun;
        const char* rateUs;
    } cases[] = {
        {AndroidStore::Google, "https://play.google.com/store/apps/dev?id=42",
         "https://play.google.com/store/apps/details?id=com.example.diggers"},
        {AndroidStore::Amazon, "https://www.amazon.com/gp/mas/dl/android?p=com.example.diggers&showAll=1",
         "https://www.amazon.com/gp/mas/dl/android?p=com.example.diggers"},
    };
    for (const Case& c : cases) {
        ClassState::resetAll();
        AppService::get().setIdentifier("com.example.diggers");
        addSceneWithKit("MainMenu", c.store, "https://play.google.com/store/apps/dev?id=42");
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        QuenzoSdk* kit = QuenzoSdk::Instance();
        ASSERT_NE(kit, nullptr);
        EXPECT_TRUE(kit->initialized);
        EXPECT_EQ(kit->bundleIdentifier, "com.example.diggers");
        EXPECT_EQ(kit->MoreFunURL(), c.moreFun);
        EXPECT_EQ(kit->RateUsURL(), c.rateUs);
        engine.world().destroy(kit->object());
        runFrames(1);
    }
}

// That the first kit survives loads and a later copy removes itself is pinned with the other
// keepers, in the flow's tests.

TEST_F(Kit, NoKitObjectGivesNoneOnEveryCall) {
    engine.scenes().add("MainMenu", [](std::string&) { return std::make_unique<Scene>("MainMenu"); });
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    EXPECT_EQ(QuenzoSdk::Instance(), nullptr);
    runFrames(1);
    EXPECT_EQ(QuenzoSdk::Instance(), nullptr);
}

// A behaviour that reaches the kit from its own creation, before the kit's creation has run.
class EarlyCaller : public Behaviour {
    SW_TYPE(EarlyCaller, Behaviour)
public:
    static inline std::string rateUsSeen;
    void onCreate() override { rateUsSeen = QuenzoSdk::Instance()->RateUsURL(); }
};
SW_REGISTER(EarlyCaller) {
    type.classState([] { EarlyCaller::rateUsSeen.clear(); });
}

TEST_F(Kit, ACallerAheadOfTheKitInSceneOrderGetsAStartedKit) {
    engine.scenes().add("GamePlay", [](std::string&) {
        auto s = std::make_unique<Scene>("GamePlay");
        s->createRoot("Manager").addComponent<EarlyCaller>();
        s->createRoot("QuenzoSdk").addComponent<QuenzoSdk>().QuenzoCrossPromo.name = "cross_promo";
        s->createRoot("Level1");
        return s;
    });
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    EXPECT_EQ(EarlyCaller::rateUsSeen, "https://play.google.com/store/apps/details?id=com.sitework.game");
    EXPECT_EQ(world().findAll<QuenzoSdk>().size(), 1u) << "the early find is the one kit, not a rival";
    ASSERT_NE(QuenzoSdk::Instance(), nullptr);
    EXPECT_EQ(QuenzoSdk::Instance()->object().path(), "/QuenzoSdk");
    EXPECT_NE(world().findPath("/Level1"), nullptr);
}

} // namespace
} // namespace sw::test
