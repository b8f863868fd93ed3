/*
 * Makes one GL context and one renderer before a suite's first test, shares them through static
 * members and destroys them after the last. If the context can't be made, SetUp skips each test
 * with the stored reason, so no test body reaches the null renderer.
 */
#include "gl_fixture.h"

#include "platform/render/screenshot.h"

#include <cstdlib>

namespace sw::render::testing {

std::unique_ptr<HeadlessGlContext> GlTest::context_;
std::unique_ptr<Renderer> GlTest::renderer_;
std::string GlTest::skipReason_;

void GlTest::SetUpTestSuite() {
    try {
        context_ = HeadlessGlContext::create();
        renderer_ = std::make_unique<Renderer>();
    } catch (const GlContextError& e) {
        skipReason_ = e.what();
    }
}

void GlTest::TearDownTestSuite() {
    // The renderer goes first, while the context it was created under still exists.
    renderer_.reset();
    context_.reset();
}

void GlTest::SetUp() {
    if (!context_) {
        GTEST_SKIP() << skipReason_;
    }
}

Image GlTest::draw(const RenderFrame& frame, int width, int height) {
    OffscreenTarget target(width, height);
    renderer_->render(frame, target.target());
    return target.readPixels();
}

Rgba8 pixelAt(const Image& image, int x, int yFromBottom) {
    // Image rows count down from the top, so y is turned over: in an image 240 high, y = 0 reads
    // row 239.
    return image.at(x, image.height - 1 - yFromBottom);
}

int brightness(Rgba8 c) {
    return c.r + c.g + c.b;
}

void keepForViewing(const Image& image, const std::string& name) {
    if (const char* dir = std::getenv("SW_RENDER_TEST_OUTPUT")) {
        writePng(std::string(dir) + "/" + name + ".png", image);
    }
}

} // namespace sw::render::testing
