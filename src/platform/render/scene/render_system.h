#pragma once
// Drawing in the frame: gathers what the drawing camera sees, the canvases, the particles and the
// overlays into one render frame and hands it to the renderer. The same gathering serves a window,
// an offscreen picture and a screenshot step.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/subsystem.h"
#include "platform/render/render_frame.h"
#include "platform/render/renderer.h"

namespace sw {

// Draws extra items over every canvas (test ad views); called while the frame is gathered.
using OverlaySource = std::function<void(render::UiDrawList& overlay)>;

class RenderSystem : public Subsystem {
public:
    RenderSystem(render::Renderer& renderer, std::function<render::RenderTarget()> target);

    void render(Engine& engine) override;
    // Gathers and draws one frame now (a screenshot of a headless run, or the window's frame).
    void draw(Engine& engine);
    void addOverlaySource(OverlaySource source) { overlays_.push_back(std::move(source)); }

    const render::RenderFrame& lastFrame() const { return frame_; }
    render::Renderer& renderer() { return renderer_; }
    render::RenderTarget target() const { return target_(); }

private:
    render::TextureId spriteTexture(std::string_view name, int pixels);
    // Downloaded pictures, uploaded on first use and let go of once the library drops them.
    render::TextureId pictureTexture(std::string_view name);
    void dropGonePictures();
    // Pictures that ship with the game, each read and uploaded once, the first time it is shown.
    render::TextureId packedTexture(std::string_view texture);

    render::Renderer& renderer_;
    std::function<render::RenderTarget()> target_;
    std::vector<OverlaySource> overlays_;
    render::RenderFrame frame_;
    std::map<std::string, render::TextureId, std::less<>> pictures_;
    std::map<std::string, render::TextureId, std::less<>> packed_;   // kNoTexture: could not be read
};

} // namespace sw
