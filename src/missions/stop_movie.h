#pragma once
// The skip button of a cut-scene: ends the scene at once and brings up what its end would show,
// then hides the bar the button sits in.
#include "platform/core/component.h"

namespace sw {

class Object;

class StopMovie : public Behaviour {
    SW_TYPE(StopMovie, Behaviour)
public:
    void Stop();

    Ref<Object> Movie;
    Ref<Object> Camera;
    Ref<Object> Dialogue;
    Ref<Object> Fade;
    Ref<Object> Mission;
    Ref<Object> Pause;
    Ref<Object> Pnmission;
    Ref<Object> BtnMiision;
};

} // namespace sw
