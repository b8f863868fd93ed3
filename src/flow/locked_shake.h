#pragma once
// A level button that is still locked answers a tap all the same: it shakes a little from side to
// side and knocks, so that a child who can't read sees that the tap was heard and that this one is
// not open yet. An open button (its Button interactable) takes its taps as before.
#include <optional>

#include <glm/vec2.hpp>

#include "flow/game_audio.h"
#include "platform/audio/sound_ref.h"
#include "platform/core/component.h"
#include "platform/input/pointer_event.h"

namespace sw {

class LockedShake : public Behaviour, public PointerDownHandler {
    SW_TYPE(LockedShake, Behaviour)
public:
    SoundRef clip{"locked"};
    float distance = 12;     // pixels either side at the start of the shake
    float duration = 0.4f;   // seconds

    bool shaking() const { return rest_.has_value(); }

    void onCreate() override;
    void onFrame(float dt) override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;

private:
    void stop();

    OwnSource source_;
    std::optional<glm::vec2> rest_;   // where the button sits when still
    float elapsed_ = 0;
};

} // namespace sw
