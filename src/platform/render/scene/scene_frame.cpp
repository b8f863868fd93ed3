/*
 * One walk over the world's objects fills the frame's meshes, sun, scene light and camera, taking
 * enabled behaviours on objects active in the hierarchy. Meshes are appended as they are met,
 * while the camera is picked across the whole walk and written at the end.
 */
#include "platform/render/scene/scene_frame.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/scene/camera.h"
#include "platform/render/scene/lighting.h"
#include "platform/render/scene/mesh_renderer.h"

namespace sw {

void collectWorld(World& world, render::MeshCache& meshes, render::RenderFrame& frame) {
    frame.meshes.clear();
    // What the visit finds, reached through one pointer, so that the visitor fits inside its
    // std::function and a frame makes no allocation for it.
    struct Found {
        Camera* camera = nullptr;
        bool sun = false, lighting = false;
        render::MeshCache& meshes;
        render::RenderFrame& frame;
    } found{nullptr, false, false, meshes, frame};
    world.forEachObject([f = &found](Object& o) {
        auto& [camera, sunFound, lightingFound, meshes, frame] = *f;
        if (!o.activeInHierarchy()) return true;
        for (auto& c : o.components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || !b->isActiveAndEnabled()) continue;
            if (auto* r = dynamic_cast<MeshRenderer*>(b)) {
                render::MeshInstance m;
                m.mesh = meshes.get(r->meshKey());
                m.model = o.transform().worldMatrix();
                m.material = r->material.resolve();
                m.castsShadow = r->castShadows;
                frame.meshes.push_back(m);
            } else if (auto* cam = dynamic_cast<Camera*>(b)) {
                // The comparison is strict, so among equal depths the first camera visited stays:
                // depths 0, 2, 2 pick the second.
                if (!camera || cam->depth > camera->depth) camera = cam;
            } else if (auto* sun = dynamic_cast<SunLight*>(b); sun && !sunFound) {
                // The first sun met wins. With none, the frame keeps the sun it came in with.
                frame.sun = sun->sun();
                sunFound = true;
            } else if (auto* lighting = dynamic_cast<SceneLighting*>(b); lighting && !lightingFound) {
                lighting->applyTo(frame);
                lightingFound = true;
            }
        }
        return true;
    });
    if (Camera* camera = found.camera) {
        // Assigning the view replaces the whole camera, so the sky already in the frame is saved
        // and put back. With no camera found, the frame's earlier one stays.
        const render::Sky sky = frame.camera.sky;
        frame.camera = camera->view();
        frame.camera.sky = sky;
    }
}

} // namespace sw
