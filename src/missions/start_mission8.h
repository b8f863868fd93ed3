#pragma once
// Level 8, painting: the on-screen touch controls stay away until the briefing's button brings
// out the paint tray (the robot arm's controls come with it in the scene data).
#include "platform/core/component.h"

namespace sw {

class Button;
class Object;

class StartMission8 : public Behaviour {
    SW_TYPE(StartMission8, Behaviour)
public:
    Ref<Button> btnmis;
    Ref<Object> Touch;
    Ref<Object> paint;

    void onFirstFrame() override;
    void OnHand();
};

} // namespace sw
