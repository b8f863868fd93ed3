/*
 * Keeps one carrier alive across scene loads and switches off the sleep timeout.
 */
#include "flow/keep_screen_on.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/services/app_service.h"

namespace sw {

SW_REGISTER(KeepScreenOn) {
    type.classField("created", &KeepScreenOn::created).classState([] { KeepScreenOn::created = false; });
}

void KeepScreenOn::onCreate() {
    if (created) {
        engine().world().destroy(object());
    } else {
        engine().world().keepAcrossLoads(object());
        created = true;
    }
    // Reached by a surplus copy too, so the timeout is set again whenever one arrives.
    AppService::get().setSleepTimeout(AppService::kNeverSleep);
}

} // namespace sw
