/*
 * Offers two methods without arguments, registered by name for clips to call: one shows a pile,
 * the other disables the hand's Animator, leaving the hand in its current pose.
 */
#include "missions/clip_calls.h"

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/object.h"

namespace sw {

SW_REGISTER(ShowPile) {
    type.field("Pile", &ShowPile::Pile);
    type.method("ShowPile2", &ShowPile::ShowPile2);
}
SW_REGISTER(StopHand) {
    type.field("Hand", &StopHand::Hand);
    type.method("Stop", &StopHand::Stop);
}

void ShowPile::ShowPile2() {
    log("this is jere");
    Pile->setActive(true);
}

void StopHand::Stop() { Hand->getComponent<Animator>()->setEnabled(false); }

} // namespace sw
