#pragma once
// The colour a player picks is the colour that goes on: placed on the dab a paint pot shows when it
// is lifted, it gives the roller and the new paint the pot's colour each time the dab comes on.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/scene/material_library.h"

namespace sw {

class MeshRenderer;

class PaintColour : public Behaviour {
    SW_TYPE(PaintColour, Behaviour)
public:
    void onEnable() override;

    MaterialRef colour;
    std::vector<Ref<MeshRenderer>> painted;   // the roller, and the paint it leaves
};

} // namespace sw
