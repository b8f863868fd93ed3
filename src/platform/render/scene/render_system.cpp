#include "platform/render/scene/render_system.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/screen.h"
#include "platform/render/scene/scene_frame.h"
#include "platform/render/scene/ui_frame.h"
#include "platform/render/sprites/sprites.h"
#include "platform/ui/canvas.h"

namespace sw {

RenderSystem::RenderSystem(render::Renderer& renderer, std::function<render::RenderTarget()> target)
    : renderer_(renderer), target_(std::move(target)) {}

render::TextureId RenderSystem::spriteTexture(std::string_view name, int pixels) {
    try {
        return renderer_.spriteTexture(name, pixels);
    } catch (const render::sprites::UnknownSprite&) {
        // Scene files are checked for sprite names; a raw image may still name something else.
        return render::kNoTexture;
    }
}

void RenderSystem::render(Engine& engine) { draw(engine); }

void RenderSystem::draw(Engine& engine) {
    collectWorld(engine.world(), renderer_.meshes(), frame_);
    layoutCanvases();
    collectUi(frame_.ui, [this](std::string_view name, int pixels) { return spriteTexture(name, pixels); });
    collectParticles(frame_.particles);
    frame_.overlay.items.clear();
    for (auto& overlay : overlays_) overlay(frame_.overlay);
    renderer_.render(frame_, target_());
}

} // namespace sw
