/*
 * Fills the pixels the opaque world left empty with one screen-sized triangle, whose corners the
 * shader makes from the vertex number.
 */
#include "platform/render/passes/sky_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"

#include <epoxy/gl.h>
#include <glm/matrix.hpp>

namespace sw::render {

SkyPass::SkyPass()
    : program_("sky", {shaders::kVersion, shaders::kCommon, shaders::kSkyVertex},
               {shaders::kVersion, shaders::kCommon, shaders::kSkyFragment}) {
    glGenVertexArrays(1, &vertexArray_); // core profile draws need one, even with no attributes
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::draw(const Sky& sky, const FrameContext& context) {
    glEnable(GL_DEPTH_TEST);
    // The sky's depth is exactly 1, the same as a cleared depth buffer, so GL_LESS would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    // The triangle winds anticlockwise, which the scene's clockwise front-face setting would cull.
    glDisable(GL_CULL_FACE);
    program_.use();
    // Lets the shader turn screen positions back into world directions.
    program_.set("uInverseViewProjection", glm::inverse(context.viewProjection));
    program_.set("uCameraPosition", context.cameraPosition);
    program_.set("uZenith", toLinear(sky.zenith));
    program_.set("uHorizon", toLinear(sky.horizon));
    program_.set("uGround", toLinear(sky.ground));
    program_.set("uSunTowards", context.sunTowards);
    program_.set("uSunLight", context.sunLight);
    setFogUniforms(program_, context);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Puts back the usual depth state for the passes that follow.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    checkGl("the sky pass");
}

} // namespace sw::render
