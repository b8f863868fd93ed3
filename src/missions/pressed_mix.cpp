/*
 * DoYou reveals the hidden cubes in turn or, when there is nothing to reveal, sets UpsCube, which
 * the next onFrame turns into the rise of all four. The pointer handlers only log.
 */
#include "missions/pressed_mix.h"

#include <array>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/tween/tweens.h"

namespace sw {

SW_REGISTER(PressedMix) {
    type.field("Cube1a", &PressedMix::Cube1a)
        .field("Cube2a", &PressedMix::Cube2a)
        .field("Cube3a", &PressedMix::Cube3a)
        .field("Cube4a", &PressedMix::Cube4a)
        .field("DOFast", &PressedMix::DOFast)
        .field("UpsCube", &PressedMix::UpsCube);
    // The name DoYou is bound to startDoYou, because the coroutine has to be started as a
    // sequence.
    type.method("OnPointerDown", &PressedMix::OnPointerDown)
        .method("OnPointerUp", &PressedMix::OnPointerUp)
        .method("DoYou", &PressedMix::startDoYou);
}

namespace {
constexpr float kShowEachSeconds = 2;
}

void PressedMix::onFrame(float) {
    if (!UpsCube) return;
    for (Object* cube : {Cube1a.get(), Cube2a.get(), Cube3a.get(), Cube4a.get()})
        tween::scaleY(cube->transform(), kRaisedHeight, kRaiseSeconds);
    // Cleared at once, so one request starts the tweens once and not on each frame.
    UpsCube = false;
}

void PressedMix::OnPointerDown() { log("Yes I am"); }
void PressedMix::OnPointerUp() { log("yes I am not"); }

Task PressedMix::DoYou() {
    for (Object* cube : {Cube1a.get(), Cube2a.get(), Cube3a.get()}) {
        // Read again after each wait, so clearing DOFast midway skips the remaining cubes and goes
        // straight to the raise.
        if (DOFast && !cube->activeSelf()) {
            cube->setActive(true);
            co_await wait::seconds(kShowEachSeconds);
        }
    }
    if (DOFast && !Cube4a->activeSelf()) {
        Cube4a->setActive(true);
        co_await wait::seconds(kShowEachSeconds);
        // Leaves DOFast set: with four hidden cubes this run takes 8 s, and it is the next run,
        // finding them all shown, that raises them.
        co_return;
    }
    DOFast = false;
    UpsCube = true;
}

} // namespace sw
