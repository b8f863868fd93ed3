#pragma once
// Values derived once per frame and shared by the passes: matrices, and light and fog colours
// converted to linear light.
#include "platform/render/render_frame.h"
#include "platform/render/render_target.h"

#include <glm/mat4x4.hpp>

namespace sw::render {

class ShaderProgram;

struct FrameContext {
    glm::mat4 view;
    glm::mat4 projection;
    glm::mat4 viewProjection;
    glm::vec3 cameraPosition;
    glm::vec3 cameraForward;
    glm::vec3 sunTowards; // unit vector from the ground towards the sun
    glm::vec3 sunLight;   // linear, times intensity
    glm::vec3 ambientSky; // linear, times intensity
    glm::vec3 ambientGround;
    glm::vec3 fogColour; // linear
    glm::vec2 fogRange;
    float fogEnabled;
};

FrameContext makeFrameContext(const RenderFrame& frame, const RenderTarget& target);
glm::vec3 toLinear(glm::vec3 srgb);
// Sets the fog uniforms that every world shader shares.
void setFogUniforms(ShaderProgram& program, const FrameContext& context);

} // namespace sw::render
