#pragma once
// Tests that draw real frames: one headless context for the suite, skipped with the reason when
// this machine can't make one.
#include "platform/render/gl/gl_context.h"
#include "platform/render/image.h"
#include "platform/render/gl/offscreen_target.h"
#include "platform/render/renderer.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace sw::render::testing {

class GlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // Draws the frame into a fresh target and reads it back.
    Image draw(const RenderFrame& frame, int width = 320, int height = 240);
    Renderer& renderer() { return *renderer_; }

    static std::unique_ptr<HeadlessGlContext> context_;
    static std::unique_ptr<Renderer> renderer_;
    static std::string skipReason_;
};

// A pixel by UI coordinates: x from the left, y from the bottom.
Rgba8 pixelAt(const Image& image, int x, int yFromBottom);
int brightness(Rgba8 c);
// Writes the image under $SW_RENDER_TEST_OUTPUT/<name>.png when that variable is set, to look at.
void keepForViewing(const Image& image, const std::string& name);

} // namespace sw::render::testing
