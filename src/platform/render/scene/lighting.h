#pragma once
// The light of a scene: a sun that shines along its object's +z, and the scene's ambient light,
// fog and sky colours.
#include "platform/core/component.h"
#include "platform/render/render_frame.h"

namespace sw {

class SunLight : public Behaviour {
    SW_TYPE(SunLight, Behaviour)
public:
    Color color{1.0f, 0.97f, 0.9f, 1};
    float intensity = 1;
    bool shadows = true;
    float shadowDistance = 60;

    render::Sun sun() const;
};

class SceneLighting : public Behaviour {
    SW_TYPE(SceneLighting, Behaviour)
public:
    Color ambientSky{0.75f, 0.85f, 1.0f, 1};
    Color ambientGround{0.55f, 0.5f, 0.45f, 1};
    float ambientIntensity = 0.45f;
    bool fog = true;
    Color fogColor{0.78f, 0.9f, 1.0f, 1};
    float fogStart = 60;
    float fogEnd = 300;
    Color skyZenith{0.33f, 0.62f, 0.95f, 1};
    Color skyHorizon{0.78f, 0.9f, 1.0f, 1};

    void applyTo(render::RenderFrame& frame) const;
};

} // namespace sw
