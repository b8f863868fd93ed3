#pragma once
// The show-me hand: when the player has made no progress on the level's next step for a while
// (`idleSeconds`), a hand shows the move that does it on the control that makes it. It goes at
// the first touch (a key, a finger, a controller button or stick) and comes back after the next
// pause, and moves on with the steps as they are done. The steps are the HintStep children of its
// object, in order; `hand` is the hand's picture, on a screen-space canvas, anchored bottom left
// with its pivot at the fingertip. While one of `awayWhile` is shown (a level's briefing, say) the
// hand stays away and the wait starts again when it goes; so too while the control the move is
// made on is not shown, or is a button that cannot be pressed yet. Dragging, the hand carries a
// copy of the piece's picture (`piece`, under the hand on its canvas) and leaves it on the place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "flow/hint_step.h"
#include "platform/core/component.h"

namespace sw {

class Image;
class RectTransform;

class ShowMeHand : public Behaviour {
    SW_TYPE(ShowMeHand, Behaviour)
public:
    Ref<RectTransform> hand;
    Ref<Image> piece;   // may be empty: the hand drags no picture
    float idleSeconds = 8;
    std::vector<Ref<Object>> awayWhile;
    // What the hand shows now, in words, for scenarios and tests: "Push Stick left",
    // "Hold HookDown", "Tap btnDrop"; "" while it is away. Written by the hand, not by scenes.
    std::string shown;

    // The step the player is on; the number of steps once all are done.
    std::size_t step() const { return step_; }

    void onEnable() override;
    void onDisable() override;
    void onFrame(float dt) override;

private:
    void hide();
    void carry(const Object* from, glm::vec2 at);
    void place(const HintStep::Move& move, float phase);

    std::size_t step_ = 0;
    float idle_ = 0;
    float phase_ = 0;
    std::uint64_t pressesSeen_ = 0;
};

} // namespace sw
