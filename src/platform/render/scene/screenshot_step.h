#pragma once
// The scenario step `screenshot FILE`: a PNG of what the player would see at that moment. A
// headless run draws it offscreen (Mesa's software rasteriser needs no display), with a renderer
// made at the first screenshot, so runs without screenshots never touch OpenGL. A window hands
// over a capture of its own, since a second context can't be made beside its current one.
// Scenarios travel with bug reports, so a step writes only into the screenshots folder, under a
// relative name that can't climb out of it.
#include <filesystem>
#include <functional>
#include <optional>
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
    // The folder every screenshot goes to; made when the first one is written.
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& folder() const { return folder_; }
    // Draws the current state at the screen's size and writes it under the folder; the error
    // text, or "" on success. `name` is one that screenshotNameError accepts.
    std::string take(Engine& engine, const std::string& name);
    // Draws and reads back the window's picture instead of an offscreen one; empty: offscreen.
    void useWindow(std::function<render::Image()> capture) { windowCapture_ = std::move(capture); }

private:
    struct Gl;
    std::unique_ptr<Gl> gl_;
    std::filesystem::path folder_ = "screenshots";
    std::function<render::Image()> windowCapture_;
};

// Why a screenshot name is refused: empty, absolute, or with a ".." part; nothing when it is good.
std::optional<std::string> screenshotNameError(const std::string& name);

// The shooter must live as long as the registry may run the step (the program run).
void registerScreenshotStep(StepRegistry& registry, ScreenshotTaker& shooter);

} // namespace sw
