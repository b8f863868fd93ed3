#include "platform/render/passes/sky_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace sw::render {
namespace {

// Texels from straight down to straight up; enough that the steep start of the gradient above
// the horizon reads as a curve.
constexpr int kGradientTexels = 512;
constexpr int kGradientUnit = 0;

// The colour of the sky looking `up` (-1 down, 1 up): rgb fogged towards the horizon, alpha the
// share of the sun's glow the fog lets through.
glm::vec4 skyAt(float up, glm::vec3 zenith, glm::vec3 horizon, glm::vec3 ground, const FrameContext& context) {
    const glm::vec3 colour = up >= 0.0f ? glm::mix(horizon, zenith, std::pow(up, 0.6f))
                                        : glm::mix(horizon, ground, std::pow(-up, 0.4f));
    const float fog = context.fogEnabled * std::pow(1.0f - std::abs(up), 10.0f);
    return {glm::mix(colour, context.fogColour, fog), 1.0f - fog};
}

} // namespace

SkyPass::SkyPass()
    : program_("sky", {shaders::kVersion, shaders::kCommon, shaders::kSkyVertex},
               {shaders::kVersion, shaders::kCommon, shaders::kSkyFragment}),
      gradientTexels_(kGradientTexels) {
    glGenVertexArrays(1, &vertexArray_); // core profile draws need one, even with no attributes
    glGenTextures(1, &gradient_);
    glBindTexture(GL_TEXTURE_2D, gradient_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

SkyPass::~SkyPass() {
    glDeleteTextures(1, &gradient_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::updateGradient(const Sky& sky, const FrameContext& context) {
    const glm::vec3 zenith = toLinear(sky.zenith);
    const glm::vec3 horizon = toLinear(sky.horizon);
    const glm::vec3 ground = toLinear(sky.ground);
    const GradientKey key{{{zenith, context.fogEnabled}, {horizon, 0.0f}, {ground, 0.0f}, {context.fogColour, 0.0f}}};
    if (gradientMade_ && key == gradientKey_) {
        return;
    }
    for (int i = 0; i < kGradientTexels; ++i) {
        const float up = -1.0f + 2.0f * static_cast<float>(i) / (kGradientTexels - 1);
        gradientTexels_[static_cast<std::size_t>(i)] = skyAt(up, zenith, horizon, ground, context);
    }
    gradientKey_ = key;
    gradientMade_ = true;
    glBindTexture(GL_TEXTURE_2D, gradient_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, kGradientTexels, 1, 0, GL_RGBA, GL_FLOAT, gradientTexels_.data());
}

void SkyPass::draw(const Sky& sky, const FrameContext& context) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    program_.use();
    program_.set("uInverseViewProjection", glm::inverse(context.viewProjection));
    program_.set("uCameraPosition", context.cameraPosition);
    program_.set("uSunTowards", context.sunTowards);
    program_.set("uSunLight", context.sunLight);
    program_.set("uGradient", kGradientUnit);
    // Texel centres: the first at straight down, the last at straight up.
    const float scale = 0.5f * (kGradientTexels - 1) / kGradientTexels;
    program_.set("uGradientScaleOffset", glm::vec2(scale, 0.5f));
    updateGradient(sky, context);
    glActiveTexture(GL_TEXTURE0 + kGradientUnit);
    glBindTexture(GL_TEXTURE_2D, gradient_);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    checkGl("the sky pass");
}

} // namespace sw::render
