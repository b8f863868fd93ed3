#pragma once
// The scenario step `screenshot FILE`: a PNG of what the player would see at that moment. A
// headless run draws it offscreen (Mesa's software rasteriser needs no display), with a renderer
// made at the first screenshot, so runs without screenshots never touch OpenGL. A window hands
// over a capture of its own, since a second context can't be made beside its current one.
#include <functional>
#include <memory>
#include <string>

#include "platform/render/image.h"

namespace sw {

class Engine;
class StepRegistry;

class ScreenshotTaker {
public:
    ScreenshotTaker();
    ~ScreenshotTaker();
    // Draws the current state at the screen's size and writes it; the error text, or "" on success.
    std::string take(Engine& engine, const std::string& path);
    // Draws and reads back the window's picture instead of an offscreen one; empty: offscreen.
    void useWindow(std::function<render::Image()> capture) { windowCapture_ = std::move(capture); }

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
    std::function<render::Image()> windowCapture_;
};

// The shooter must live as long as the registry may run the step (the program run).
void registerScreenshotStep(StepRegistry& registry, ScreenshotTaker& shooter);

} // namespace sw
