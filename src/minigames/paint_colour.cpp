/*
 * Gives one material to a list of renderers each time the component is enabled, replacing what
 * they had.
 */
#include "minigames/paint_colour.h"

#include "platform/core/object.h"
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

SW_REGISTER(PaintColour) { type.field("colour", &PaintColour::colour).field("painted", &PaintColour::painted); }

void PaintColour::onEnable() {
    for (Ref<MeshRenderer>& renderer : painted) renderer->material = colour;
}

} // namespace sw
