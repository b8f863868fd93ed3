/*
 * Gathers what the drawing passes need from a RenderFrame and its target into one plain
 * FrameContext value, and hands the fog part to a shader program.
 */
#include "platform/render/passes/frame_context.h"

#include "platform/render/camera_math.h"
#include "platform/render/gl/shader_program.h"

#include <glm/geometric.hpp>

namespace sw::render {

glm::vec3 toLinear(glm::vec3 srgb) {
    return srgb * srgb; // the shaders' gamma 2, so uniforms and vertex colours agree
}

FrameContext makeFrameContext(const RenderFrame& frame, const RenderTarget& target) {
    FrameContext c;
    c.view = viewMatrix(frame.camera);
    // The target must have a height above zero. Dividing as floats keeps the fraction: 1920 x 1080
    // gives 1.78, not 1.
    c.projection = projectionMatrix(frame.camera, static_cast<float>(target.width) / static_cast<float>(target.height));
    c.viewProjection = c.projection * c.view;
    c.cameraPosition = frame.camera.position;
    c.cameraForward = glm::normalize(frame.camera.rotation) * glm::vec3(0.0f, 0.0f, 1.0f);
    const float sunLength = glm::length(frame.sun.direction);
    // The sun's direction is the way its light travels, so it is negated: (0, -2, 0) becomes (0,
    // 1, 0). A zero direction can't be normalised and counts as a sun straight overhead.
    c.sunTowards = sunLength > 0.0f ? -frame.sun.direction / sunLength : glm::vec3(0.0f, 1.0f, 0.0f);
    // Intensity is applied after the conversion so that it scales linear light: doubling it
    // doubles the light, where squaring it too would give four times as much.
    c.sunLight = toLinear(frame.sun.colour) * frame.sun.intensity;
    c.ambientSky = toLinear(frame.ambient.skyColour) * frame.ambient.intensity;
    c.ambientGround = toLinear(frame.ambient.groundColour) * frame.ambient.intensity;
    c.fogColour = toLinear(frame.fog.colour);
    c.fogRange = {frame.fog.start, frame.fog.end};
    c.fogEnabled = frame.fog.enabled ? 1.0f : 0.0f;
    return c;
}

void setFogUniforms(ShaderProgram& program, const FrameContext& context) {
    program.set("uFogColour", context.fogColour);
    program.set("uFogRange", context.fogRange);
    program.set("uFogEnabled", context.fogEnabled);
}

} // namespace sw::render
