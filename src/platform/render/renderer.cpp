/*
 * Runs a frame through the passes in a fixed order and owns the textures they share. The world's
 * target is chosen first, since the camera context, culling and shadow fit depend on its size.
 * Mesh instances are then built into one shared geometry, which the shadow pass and the scene pass
 * both read. The world is drawn, stretched over the real target if it was made smaller, and the UI
 * goes on top at full size. Counters start from zero with each frame and are added to along the
 * way.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera_math.h"
#include "platform/render/passes/caster_motion.h"
#include "platform/render/passes/frame_context.h"
#include "platform/render/gl/gl_check.h"
#include "platform/render/passes/scene_geometry.h"
#include "platform/render/passes/particle_pass.h"
#include "platform/render/passes/scene_pass.h"
#include "platform/render/passes/shadow_fit.h"
#include "platform/render/passes/shadow_pass.h"
#include "platform/render/passes/sky_pass.h"
#include "platform/render/passes/stretch_pass.h"
#include "platform/render/sprites/sprites.h"
#include "platform/render/passes/ui_pass.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/trigonometric.hpp>

namespace sw::render {

struct Renderer::Passes {
    Passes(TextureStore& textures, const RendererSettings& settings)
        : shadow(settings.shadowMapSize), ui(textures, settings.textCacheBytes) {}

    SceneGeometry geometry;
    ShadowFitKeeper shadowFit;
    CasterMotion casterMotion;
    ShadowPass shadow;
    ScenePass scene;
    SkyPass sky;
    StretchPass stretch;
    ParticlePass particles;
    UiPass ui;
};

Renderer::Renderer(RendererSettings settings) : passes_(std::make_unique<Passes>(textures_, settings)) {
    setWorldScale(settings.worldScale);
}

// A NaN would pass through std::clamp unchanged, so non-finite values are caught first and mean
// full scale. Zero and negative scales end up at the lower limit.
void Renderer::setWorldScale(float scale) {
    // The smallest scale still leaves a picture: a sixteenth of the width and height.
    worldScale_ = std::isfinite(scale) ? std::clamp(scale, 1.0f / 16.0f, 1.0f) : 1.0f;
}

// At scale 0.75 a 1280 x 720 target gives a 960 x 540 world. Tiny targets keep at least one pixel:
// 7 x 1/16 rounds to 0 and is raised to 1. At full scale the smaller framebuffer is given up, to
// be made again if the scale drops.
RenderTarget Renderer::worldTarget(const RenderTarget& target) {
    if (worldScale_ >= 1.0f) {
        passes_->stretch.release();
        return target;
    }
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(target.width) * worldScale_)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(target.height) * worldScale_)));
    return passes_->stretch.source(width, height);
}

// Defaulted here because unique_ptr needs the complete Passes type to delete it. Members go in
// reverse order of declaration, so the passes are destroyed before the texture store that the UI
// pass refers to.
Renderer::~Renderer() = default;

TextureId Renderer::createTexture(const Image& image, TextureOptions options) {
    return textures_.create(image, options);
}

void Renderer::updateTexture(TextureId id, const Image& image) {
    textures_.update(id, image);
}

void Renderer::destroyTexture(TextureId id) {
    textures_.destroy(id);
}

TextureId Renderer::spriteTexture(std::string_view name, int size) {
    // The lookup compares string views; a std::string is built only when a new sprite is stored.
    // If making the picture throws, nothing has been added to the map.
    if (auto it = sprites_.find(std::pair<std::string_view, int>(name, size)); it != sprites_.end()) {
        return it->second;
    }
    const TextureId id = textures_.create(sprites::make(name, size));
    sprites_.emplace(std::make_pair(std::string(name), size), id);
    return id;
}

namespace {

// What the geometry builder needs to cull, choose detail and pick shadow casters.
GeometryView geometryView(const RenderFrame& frame, const FrameContext& context, const RenderTarget& target,
                          const std::optional<ShadowProjection>& shadow, const std::vector<std::uint8_t>& moving) {
    const float aspect = static_cast<float>(target.width) / static_cast<float>(target.height);
    // The fourth value is how many pixels one world unit covers at distance 1: about 623.5 for a
    // height of 720 and a 60 degree field of view, so about 62 at distance 10.
    GeometryView view{context.viewProjection, context.cameraPosition, context.cameraForward,
                      static_cast<float>(target.height) /
                          (2.0f * std::tan(glm::radians(frame.camera.verticalFovDegrees) * 0.5f)),
                      std::nullopt};
    if (shadow) {
        // Shadows show on what the camera sees out to the shadow distance.
        Camera receivers = frame.camera;
        // With the default camera and sun this is min(60, 500) = 60. A shadow distance of 0 would
        // give 0.2, twice the near plane, which keeps the projection from collapsing.
        receivers.farPlane =
            std::max(std::min(frame.sun.shadowDistance, frame.camera.farPlane), receivers.nearPlane * 2.0f);
        // The view only points at the moving flags, so that vector must live until the geometry
        // has been built.
        view.shadow = GeometryView::Shadow{shadow->lightViewProjection, shadow->texelWorldSize,
                                           projectionMatrix(receivers, aspect) * context.view, -context.sunTowards,
                                           shadow->depth, &moving};
    }
    return view;
}

void clearTarget(const RenderTarget& target, const Camera& camera) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    // The sky pass paints every uncovered pixel, so its clear colour never shows.
    const glm::vec4 clear =
        camera.background == Background::SolidColour ? camera.clearColour : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    // glClear leaves the depth buffer as it was while depth writes are masked off, so they are
    // turned on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

void Renderer::render(const RenderFrame& frame, const RenderTarget& target) {
    // Both sizes are divided by or scaled from below; a zero height would break the aspect ratio.
    assert(target.width > 0 && target.height > 0);
    stats_ = {};
    Passes& p = *passes_;
    const RenderTarget world = worldTarget(target);
    const FrameContext context = makeFrameContext(frame, world);

    std::optional<ShadowProjection> shadow;
    if (frame.sun.shadows) {
        const float aspect = static_cast<float>(world.width) / static_cast<float>(world.height);
        const ShadowSubjects subjects =
            shadowSubjects(frame.meshes, meshes_, context.viewProjection, sunView(-context.sunTowards));
        // Without both something to cast and something to receive, no shadow is fitted and the
        // optional stays empty.
        if (subjects.receivers && subjects.casters) {
            shadow = p.shadowFit.fit(frame.camera, aspect, -context.sunTowards, frame.sun.shadowDistance,
                                     p.shadow.mapSize(), subjects.receivers, subjects.casters);
        }
    }
    // Updated on every frame, even one without shadows, though the flags are read only through the
    // view's shadow part.
    const std::vector<std::uint8_t>& moving = p.casterMotion.update(frame.meshes);
    stats_.instances =
        buildSceneGeometry(frame.meshes, meshes_, geometryView(frame, context, world, shadow, moving), p.geometry);
    stats_.triangles = p.geometry.triangleCount();
    if (!p.geometry.hasShadowCasters()) {
        shadow.reset(); // nothing to darken anything with
    } else if (shadow) {
        p.shadow.draw(*shadow, p.geometry, stats_);
    }

    // Binds the framebuffer and viewport that the world passes draw into, so it has to follow the
    // shadow map's drawing.
    clearTarget(world, frame.camera);
    p.scene.prepare(p.geometry, context, shadow, p.shadow);
    p.scene.drawOpaque(p.geometry, textures_, stats_);
    // Drawn after the opaque world, so it need only fill what that left uncovered, and before the
    // transparent meshes and particles, which blend over it.
    if (frame.camera.background == Background::Sky) {
        p.sky.draw(frame.camera.sky, context);
        ++stats_.drawCalls;
    }
    p.scene.drawTransparent(p.geometry, textures_, stats_);
    p.particles.draw(frame.particles, context, stats_);
    // The framebuffers differ only when the world was drawn at a reduced scale. UiPass::draw binds
    // no framebuffer and sets no viewport, so the target's own must be in force from here on.
    if (world.framebuffer != target.framebuffer) {
        // Stretched smoothly to the target's size; the UI then goes over it at full size.
        p.stretch.draw(target);
        ++stats_.drawCalls;
    }

    // Called once for both lists, which share the text cache; the overlay is drawn second so that
    // it covers the UI.
    p.ui.beginFrame();
    p.ui.draw(frame.ui, target, stats_);
    p.ui.draw(frame.overlay, target, stats_);
    glBindVertexArray(0);
    checkGl("Renderer::render");
}

} // namespace sw::render
