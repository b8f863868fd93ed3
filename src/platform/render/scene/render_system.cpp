/*
 * Builds a render frame from the world, the canvases, the particles and the overlay sources, then
 * passes it to the renderer with the current target. frame_ is kept between draws and refilled in
 * place, so lastFrame() shows what was drawn last. While the UI is collected, names are turned
 * into textures on demand: library pictures first, then packed pictures, then the renderer's own
 * sprites, with kNoTexture when nothing matches. Textures of the first two kinds are kept in maps
 * here, keyed by name.
 */
#include "platform/render/scene/render_system.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/screen.h"
#include "platform/render/scene/scene_frame.h"
#include "platform/render/scene/ui_frame.h"
#include "platform/render/sprites/sprites.h"
#include "platform/services/packed_pictures.h"
#include "platform/services/picture_library.h"
#include "platform/ui/canvas.h"

namespace sw {

namespace {
render::Image imageOf(Picture picture) {
    render::Image image;
    image.width = picture.width;
    image.height = picture.height;
    image.rgba = std::move(picture.rgba);
    return image;
}
} // namespace

RenderSystem::RenderSystem(render::Renderer& renderer, std::function<render::RenderTarget()> target)
    : renderer_(renderer), target_(std::move(target)) {}

render::TextureId RenderSystem::pictureTexture(std::string_view name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    const Picture* picture = PictureLibrary::get().find(name);
    // A miss is not remembered, so a picture that reaches the library later is picked up on a
    // later frame.
    if (!picture) return render::kNoTexture;
    const render::TextureId id = renderer_.createTexture(imageOf(*picture));
    pictures_.emplace(std::string(name), id);
    return id;
}

void RenderSystem::dropGonePictures() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (PictureLibrary::get().find(it->first)) {
            ++it;
            continue;
        }
        renderer_.destroyTexture(it->second);
        it = pictures_.erase(it);
    }
}

render::TextureId RenderSystem::packedTexture(std::string_view texture) {
    if (auto it = packed_.find(texture); it != packed_.end()) return it->second;
    render::TextureId id = render::kNoTexture;
    if (std::optional<Picture> picture = PackedPictures::get().load(PackedPictures::pictureOf(texture))) {
        // Drawn smaller than it was rendered on most screens (a phone's briefing above all).
        id = renderer_.createTexture(imageOf(std::move(*picture)), {.mipmaps = true});
    }
    // A failed load is stored too, as kNoTexture, so an unreadable picture costs one attempt and
    // not one per frame.
    packed_.emplace(std::string(texture), id);
    return id;
}

render::TextureId RenderSystem::spriteTexture(std::string_view name, int pixels) {
    if (PictureLibrary::get().isPictureName(name)) return pictureTexture(name);
    if (PackedPictures::isTextureName(name)) return packedTexture(name);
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
    // Runs before the UI is collected, so the new draw list can't hold the id of a texture
    // destroyed here.
    dropGonePictures();
    collectUi(frame_.ui, [this](std::string_view name, int pixels) { return spriteTexture(name, pixels); });
    collectParticles(frame_.particles);
    // The frame is reused, so without this the last frame's overlay items would be drawn again.
    frame_.overlay.items.clear();
    for (auto& overlay : overlays_) overlay(frame_.overlay);
    renderer_.render(frame_, target_());
}

} // namespace sw
