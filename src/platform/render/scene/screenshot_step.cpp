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

struct ScreenshotTaker::Gl {
    std::unique_ptr<render::HeadlessGlContext> context = render::HeadlessGlContext::create();
    render::Renderer renderer;
    std::unique_ptr<render::OffscreenTarget> target;
    RenderSystem system{renderer, [this] { return target->target(); }};
};

ScreenshotTaker::ScreenshotTaker() = default;
ScreenshotTaker::~ScreenshotTaker() = default;

std::string ScreenshotTaker::take(Engine& engine, const std::string& path) {
    try {
        if (windowCapture_) {
            render::writePng(path, windowCapture_());
            return "";
        }
        if (!gl_) gl_ = std::make_unique<Gl>();
        gl_->context->makeCurrent();
        const Screen& screen = Screen::get();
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
    registry.add("screenshot", {1, 1, "screenshot FILE", nullptr, [&shooter](Engine& engine, const ScenarioStep& step) {
                                    const std::string error = shooter.take(engine, step.args[0]);
                                    if (error.empty()) return StepOutcome::ok();
                                    return StepOutcome::fail("no screenshot: " + error);
                                }});
}

} // namespace sw
