#pragma once
// Level 7, the pipes: the briefing's button brings out the tray of pipes.
#include "platform/core/component.h"

namespace sw {

class Button;
class Object;

class StartMission7 : public Behaviour {
    SW_TYPE(StartMission7, Behaviour)
public:
    Ref<Button> btnmission;
    Ref<Object> Pipes;

    void onFirstFrame() override;
    void OnScreen();
};

} // namespace sw
