#include "adkit/quenzo_sdk.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"

namespace sw {

namespace {
Ref<QuenzoSdk> _instance;
}

SW_REGISTER(QuenzoSdk) {
    type.field("gpMoreFunURL", &QuenzoSdk::gpMoreFunURL).classState([] { _instance = nullptr; });
    type.method("ShowNative", &QuenzoSdk::ShowNative)
        .method("HideNative", &QuenzoSdk::HideNative)
        .method("ShowBanner", &QuenzoSdk::ShowBanner)
        .method("HideBanner", &QuenzoSdk::HideBanner)
        .method("ShowSequence", &QuenzoSdk::ShowSequence);
}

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
    if (_instance.get() != this) engine().world().destroy(object());
}

void QuenzoSdk::initialize() {
    if (initialized) return;
    selectStore();
    initialized = true;
}

void QuenzoSdk::selectStore() {
    // Reached through Instance before this object's own creation ran.
    if (bundleIdentifier.empty()) bundleIdentifier = AppService::get().identifier();
    if (androidStore == AndroidStore::Amazon) {
        rateUsURL = amRateUsURL + bundleIdentifier;
        moreFunURL = rateUsURL + "&showAll=1";
    } else {
        moreFunURL = gpMoreFunURL;
        rateUsURL = gpRateUsURL + bundleIdentifier;
    }
}

void QuenzoSdk::ShowSequence(int) {}
void QuenzoSdk::ShowNative() {}
void QuenzoSdk::HideNative() {}
void QuenzoSdk::ShowBanner() {}
void QuenzoSdk::HideBanner() {}

} // namespace sw
