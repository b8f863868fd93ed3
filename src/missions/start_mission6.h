#pragma once
// Level 6, the brick wall: the tray is shown from the start; the briefing's button brings out the
// first place in the wall and the hint that shows how to drag a brick.
#include "platform/core/component.h"

namespace sw {

class Button;
class Object;

class StartMission6 : public Behaviour {
    SW_TYPE(StartMission6, Behaviour)
public:
    Ref<Object> BricksCnavas;
    Ref<Object> Tutorail;
    Ref<Object> Drop;
    Ref<Button> btnmission;

    void onFirstFrame() override;
    void OnDrop();
};

} // namespace sw
