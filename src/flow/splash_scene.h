#pragma once
// The first screen: the wait indicator for three seconds, then the main menu.
#include "platform/core/component.h"
#include "platform/core/task.h"

namespace sw {

class SplashScene : public Behaviour {
    SW_TYPE(SplashScene, Behaviour)
public:
    void onFirstFrame() override;

private:
    Task goToMainMenu();
};

} // namespace sw
