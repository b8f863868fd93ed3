#pragma once
// A hint on a control that goes once the player works the control: hidden as soon as one of the
// named virtual axes reads anything but 0.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace sw {

class HintUntilMoved : public Behaviour {
    SW_TYPE(HintUntilMoved, Behaviour)
public:
    void onFrame(float dt) override;

    std::vector<std::string> axes;
};

} // namespace sw
