/*
 * Starts three separate tweens together, so the caller goes on before the load has arrived.
 */
#include "missions/place_on.h"

#include "platform/tween/tweens.h"

namespace sw {

void placeOn(Transform& load, const Transform& spot, float seconds) {
    tween::move(load, spot.position(), seconds);
    tween::rotate(load, spot.rotation(), seconds);
    tween::scale(load, spot.localScale(), seconds);
}

} // namespace sw
