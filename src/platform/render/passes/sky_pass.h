#pragma once
// The sky gradient with a soft sun, behind everything opaque, melting into the fog at the horizon.
#include "platform/render/passes/frame_context.h"
#include "platform/render/gl/shader_program.h"

#include <glm/vec4.hpp>

#include <array>
#include <vector>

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
    // The gradient table, made again only when the sky or the fog changes.
    void updateGradient(const Sky& sky, const FrameContext& context);

    ShaderProgram program_;
    std::uint32_t vertexArray_ = 0;
    std::uint32_t gradient_ = 0;
    std::vector<glm::vec4> gradientTexels_;
    // What the table was made from: the sky's colours, the fog's colour and whether it is on.
    using GradientKey = std::array<glm::vec4, 4>;
    GradientKey gradientKey_{};
    bool gradientMade_ = false;
};

} // namespace sw::render
