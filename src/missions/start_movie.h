#pragma once
// Plays a cut-scene from its first frame to its end: the first character talks, then the second
// with the dialogue, the screen fades, and the mission's content, briefing and buttons come up.
// A skip (StopMovie) hides this object, which keeps the closing steps from running.
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class Object;
class Animator;

class StartMovie : public Behaviour {
    SW_TYPE(StartMovie, Behaviour)
public:
    void onFirstFrame() override;
    // The second character takes over from the first.
    void Other();

    Ref<Object> Mend;
    Ref<Animator> mend;
    Ref<Object> Cond;
    Ref<Animator> cond;
    Ref<Object> Movie;
    Ref<Object> Camera;
    Ref<Object> Dialogue;
    Ref<Object> FadeIn;
    Ref<Object> Fade;
    Ref<Object> Mission1;
    Ref<Object> pnmission;
    Ref<Object> btn;
    Ref<Object> btn3;
    Ref<Object> SKIP;

private:
    Task StartMisiion();
};

} // namespace sw
