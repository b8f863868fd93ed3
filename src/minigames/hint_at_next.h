#pragma once
// A hint's pointer that stays on the next place still to fill: after every frame it goes to where
// the first shown place marker is on screen (as the drawing camera sees it), `offset` pixels from
// it. A place that is filled hides its marker, so the pointer moves on to the next one; with every
// place filled it stays where it was.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace sw {

class Object;

class HintAtNext : public Behaviour {
    SW_TYPE(HintAtNext, Behaviour)
public:
    void onAfterFrame() override;

    std::vector<Ref<Object>> places;   // the markers, in the order they are filled
    glm::vec3 offset{0.0f};   // pixels (z unused)
};

} // namespace sw
