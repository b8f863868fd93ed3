#pragma once
// The sky gradient with a soft sun, behind everything opaque, melting into the fog at the horizon.
#include "platform/render/passes/frame_context.h"
#include "platform/render/gl/shader_program.h"

namespace sw::render {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Draw after the opaque world: only pixels still at the far plane are coloured.
    void draw(const Sky& sky, const FrameContext& context);

private:
    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
};

} // namespace sw::render
