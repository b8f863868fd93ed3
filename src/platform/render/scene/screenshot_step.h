#pragma once
// The scenario step `screenshot FILE`: a PNG of what the player would see at that moment. A
// headless run draws it offscreen (Mesa's software rasteriser needs no display), with a renderer
// made at the first screenshot, so runs without screenshots never touch OpenGL.
#include <memory>
#include <string>

namespace sw {

class Engine;
class StepRegistry;

class OffscreenShooter {
public:
    OffscreenShooter();
    ~OffscreenShooter();
    // Draws the current state at the screen's size and writes it; the error text, or "" on success.
    std::string take(Engine& engine, const std::string& path);

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
};

// The shooter must live as long as the registry may run the step (the program run).
void registerScreenshotStep(StepRegistry& registry, OffscreenShooter& shooter);

} // namespace sw
