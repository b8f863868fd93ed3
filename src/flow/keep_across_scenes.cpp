/*
 * Lets the first carrier created survive scene loads and destroys those that follow; resetting the
 * class state makes the next carrier the first again.
 */
#include "flow/keep_across_scenes.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(KeepAcrossScenes) {
    type.classField("created", &KeepAcrossScenes::created).classState([] { KeepAcrossScenes::created = false; });
}

void KeepAcrossScenes::onCreate() {
    log("Dont destroy : " + object().name);
    if (created) {
        engine().world().destroy(object());
    } else {
        engine().world().keepAcrossLoads(object());
        created = true;
    }
}

} // namespace sw
