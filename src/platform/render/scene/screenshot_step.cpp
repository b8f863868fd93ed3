/*
 * Turns a scenario step into a PNG file under the taker's folder. The taker writes the window's
 * capture if it was given one, and otherwise draws the engine offscreen at the screen's size.
 * Errors travel as text: exceptions are caught in take, and the step turns a non-empty message
 * into a failed outcome.
 */
#include "platform/render/scene/screenshot_step.h"

#include "platform/core/engine.h"
#include "platform/input/screen.h"
#include "platform/render/gl/gl_context.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/renderer.h"
#include "platform/render/scene/render_system.h"
#include "platform/render/screenshot.h"
#include "platform/runner/scenario.h"

namespace sw {

// Members are built in this order, so the context is made before the renderer and destroyed after
// it and the target. The callback dereferences target, which starts null, so take must set it
// before drawing.
struct ScreenshotTaker::Gl {
    std::unique_ptr<render::HeadlessGlContext> context = render::HeadlessGlContext::create();
    render::Renderer renderer;
    std::unique_ptr<render::OffscreenTarget> target;
    RenderSystem system{renderer, [this] { return target->target(); }};
};

ScreenshotTaker::ScreenshotTaker() = default;
// Defined here because unique_ptr needs the complete Gl to delete it.
ScreenshotTaker::~ScreenshotTaker() = default;

std::optional<std::string> screenshotNameError(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty() || name.back() == '/') return "\"" + name + "\" names no file";
    if (path.is_absolute()) return "\"" + name + "\" is not a name inside the screenshots folder (it starts with /)";
    // Whole path parts are compared, so "a/../b.png" is refused while "a..b.png" passes.
    for (const std::filesystem::path& part : path)
        if (part == "..") return "\"" + name + "\" leaves the screenshots folder (it has ..)";
    return std::nullopt;
}

std::string ScreenshotTaker::take(Engine& engine, const std::string& name) {
    try {
        const std::filesystem::path file = folder_ / name;
        // A name may hold subfolders, so the file's own parent is made: "a/b.png" needs a folder
        // "a" inside the screenshots folder.
        std::filesystem::create_directories(file.parent_path());
        const std::string path = file.string();
        if (windowCapture_) {
            render::writePng(path, windowCapture_());
            return "";
        }
        if (!gl_) gl_ = std::make_unique<Gl>();
        gl_->context->makeCurrent();
        const Screen& screen = Screen::get();
        // The target is kept between shots and rebuilt when the screen's width or height no longer
        // matches it.
        if (!gl_->target || gl_->target->target().width != screen.width() || gl_->target->target().height != screen.height())
            gl_->target = std::make_unique<render::OffscreenTarget>(screen.width(), screen.height());
        gl_->system.draw(engine);
        render::writePng(path, gl_->target->readPixels());
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

void registerScreenshotStep(StepRegistry& registry, ScreenshotTaker& shooter) {
    const auto checkName = [](const ScenarioStep& step) { return screenshotNameError(step.args[0]); };
    registry.add("screenshot", {1, 1, "screenshot FILE", checkName, [&shooter](Engine& engine, const ScenarioStep& step) {
                                    const std::string error = shooter.take(engine, step.args[0]);
                                    if (error.empty()) return StepOutcome::ok();
                                    return StepOutcome::fail("no screenshot: " + error);
                                }});
}

} // namespace sw
