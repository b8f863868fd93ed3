#pragma once
// The canvases as the renderer's UI draw list: images as textured quads (sprites by name), raw
// images, text labels in their canvas's scale, and the activity indicator over everything. The
// sprite textures come from a resolver, so this needs no GL context when tested.
#include <functional>
#include <string_view>

#include "platform/render/render_frame.h"

namespace sw {

enum class TextAlignment;

// The texture of a named sprite at about `pixels` across; kNoTexture when there is none.
using SpriteTextures = std::function<render::TextureId(std::string_view name, int pixels)>;

void collectUi(render::UiDrawList& out, const SpriteTextures& sprites);
// A text's alignment as the renderer takes it.
render::TextAlign renderAlign(TextAlignment alignment);
// The particles of every enabled particle system.
void collectParticles(std::vector<render::Particle>& out);

} // namespace sw
