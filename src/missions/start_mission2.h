#pragma once
// The digging level's starter: the action button plays the scripted crane's three cycles, one per
// press. While a cycle runs the button is dimmed and takes no clicks; the end of the third cycle
// completes the level. The briefing's mission button opens the dig overlay.
#include "platform/core/component.h"

namespace sw {

class Object;
class Animator;
class Button;

class StartMission2 : public Behaviour {
    SW_TYPE(StartMission2, Behaviour)
public:
    void onFirstFrame() override;
    // The action button: starts the cycle that `Counter.Count` names (1 to 3).
    void Do();
    // The briefing's mission button.
    void On();
    // A cycle has run its time: the button answers again; after the third, the level is done.
    void SecondPick();

    Ref<Animator> CraneAnim;
    Ref<sw::Button> Button;
    Ref<Object> DigArea;
    Ref<sw::Button> BtnMission;

private:
    void holdButton();
};

} // namespace sw
