#pragma once
// Where the sun's shadow map looks: an orthographic box along the sun's direction that holds what
// the camera sees of the things that take shadows, out to the shadow distance.
#include "platform/render/render_frame.h"

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace sw::render {

struct ShadowProjection {
    glm::mat4 lightViewProjection; // world to the shadow map's clip space
    float texelWorldSize;          // how many metres one shadow-map texel covers
    float depth;                   // the box's length along the light, in metres
};

// The heights between which the lit, opaque things in view stand (the ground's, for a flat site).
struct ReceiverHeights {
    float lowest;
    float highest;
};

// A box in the sun's own frame: x and y across the light, z along the way it travels.
struct ShadowBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// World to the sun's frame (a rotation only, so that a box in it stays where it is in the world).
glm::mat4 sunView(glm::vec3 sunDirection);

// What the map must hold: the camera's view out to the shadow distance, cut to the receivers'
// heights when they are known, and across the light to the casters' box (in the sun's frame)
// when that is known, reaching back towards the sun to the casters. Nothing when no part of the
// view lies between those heights, or none of it under a caster.
std::optional<ShadowBox> shadowNeeds(const Camera& camera, float aspect, glm::vec3 sunDirection, float shadowDistance,
                                     const std::optional<ReceiverHeights>& receivers,
                                     const std::optional<ShadowBox>& casters = std::nullopt);

// Fits the map to what the view needs, with a margin around it: square, moved in whole texels and
// sized in quarter-octave steps, so that shadow edges don't crawl as the camera moves. It keeps
// one box while that still holds what the view needs and is not much larger than a new fit would
// be, so that the map of what stands still can be kept while the camera moves a little.
class ShadowFitKeeper {
public:
    // Nothing when nothing in view can take a shadow. See shadowNeeds.
    std::optional<ShadowProjection> fit(const Camera& camera, float aspect, glm::vec3 sunDirection,
                                        float shadowDistance, int mapSize,
                                        const std::optional<ReceiverHeights>& receivers,
                                        const std::optional<ShadowBox>& casters = std::nullopt);

private:
    bool kept_ = false;
    ShadowBox box_;
    glm::vec3 sunDirection_{0.0f};
    int mapSize_ = 0;
};

} // namespace sw::render
