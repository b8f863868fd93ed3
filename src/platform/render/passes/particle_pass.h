/*
 * Keeps the GL objects between frames, so that a frame only has to sort, upload and draw.
 */
#pragma once
// Particles as soft round camera-facing sprites, blended far to near.
#include "platform/render/passes/frame_context.h"
#include "platform/render/render_stats.h"
#include "platform/render/gl/shader_program.h"
#include "platform/render/gl/stream_buffer.h"

#include <vector>

namespace sw::render {

class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    // The pass deletes its GL names when destroyed, and a copy would delete them twice.
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void draw(const std::vector<Particle>& particles, const FrameContext& context, RenderStats& stats);

private:
    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t corners_ = 0;
    StreamBuffer instances_;
    // Kept as a member so its memory is reused from frame to frame.
    std::vector<Particle> sorted_;
};

} // namespace sw::render
