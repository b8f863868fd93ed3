/*
 * Draws all particles with one instanced call, repeating a four-corner quad once per particle. The
 * constructor records the vertex layout in a vertex array: corners from a fixed buffer, the rest
 * from instances_. draw() then sorts a copy of the particles, uploads it to instances_ and sets
 * the blending state before drawing. Everything here, construction and destruction included, needs
 * the GL context to be current.
 */
#include "platform/render/passes/particle_pass.h"

#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/shaders.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>

namespace sw::render {
namespace {

static_assert(sizeof(Particle) == 8 * sizeof(float), "Particle is read by the GPU as it is");

const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

ParticlePass::ParticlePass()
    : program_("particles", {shaders::kVersion, shaders::kCommon, shaders::kParticleVertex},
               {shaders::kVersion, shaders::kCommon, shaders::kParticleFragment}) {
    // In triangle strip order: bottom left, bottom right, top left, top right. The quad is one
    // unit wide and centred on zero.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &corners_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // glVertexAttribPointer records whichever buffer is bound when it is called, so this must come
    // before the per-instance attributes. The vertex array keeps pointing at this buffer name.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.name());
    auto perInstance = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Particle), byteOffset(offset));
        // A divisor of 1 moves the attribute on once per particle instead of once per corner.
        glVertexAttribDivisor(location, 1);
    };
    perInstance(1, 3, offsetof(Particle, position));
    perInstance(2, 1, offsetof(Particle, size));
    perInstance(3, 4, offsetof(Particle, colour));
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &corners_);
}

void ParticlePass::draw(const std::vector<Particle>& particles, const FrameContext& context, RenderStats& stats) {
    if (particles.empty()) {
        return;
    }
    sorted_.assign(particles.begin(), particles.end());
    // Depth is measured along the view direction, not as distance from the camera, so particles
    // level with each other in front of the camera count as equally far.
    auto depth = [&](const Particle& p) { return glm::dot(p.position - context.cameraPosition, context.cameraForward); };
    std::sort(sorted_.begin(), sorted_.end(), [&](const Particle& a, const Particle& b) { return depth(a) > depth(b); });
    instances_.upload(sorted_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Particles are still hidden by nearer solid things, but write no depth, so one soft sprite
    // can't cut a hole in another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is added as it comes and the background is scaled by 1 - alpha, so the fragment
    // colour must already be multiplied by its alpha. An alpha of 0.25 keeps 0.75 of what is
    // behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    program_.use();
    program_.set("uView", context.view);
    program_.set("uProjection", context.projection);
    setFogUniforms(program_, context);
    glBindVertexArray(vertexArray_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(sorted_.size()));
    // Depth clears obey this mask too, so leaving it off would stop a later clear from working.
    // Blending stays on and culling off after the call.
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.particles += sorted_.size();
    checkGl("the particle pass");
}

} // namespace sw::render
