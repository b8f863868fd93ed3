#pragma once
// What the camera sees of the world this frame, as the renderer's plain data: the drawing camera,
// the sun and the scene's light, and every active, enabled mesh renderer. Needs no GL context,
// so headless tests can check what would be drawn.
#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"

namespace sw {

class World;

void collectWorld(World& world, render::MeshCache& meshes, render::RenderFrame& frame);

} // namespace sw
