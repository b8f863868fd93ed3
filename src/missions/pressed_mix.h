#pragma once
// The pour control's press and release, bound by the scene to its pointer events, and the four
// cubes of the form that rise together whenever the raise flag is set.
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class Object;

class PressedMix : public Behaviour {
    SW_TYPE(PressedMix, Behaviour)
public:
    static constexpr float kRaisedHeight = 3, kRaiseSeconds = 2;

    void onFrame(float dt) override;
    void OnPointerDown();
    void OnPointerUp();
    // Brings the hidden cubes up one after another when fast is set, else raises them.
    Task DoYou();
    void startDoYou() { startSequence(DoYou()); }

    Ref<Object> Cube1a;
    Ref<Object> Cube2a;
    Ref<Object> Cube3a;
    Ref<Object> Cube4a;
    bool DOFast = false;
    bool UpsCube = false;
};

} // namespace sw
