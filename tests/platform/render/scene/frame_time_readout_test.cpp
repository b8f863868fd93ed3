// The F2 read-out: figures averaged over half a second, drawn only when shown.
#include <gtest/gtest.h>

#include <variant>

#include "platform/render/scene/frame_time_readout.h"

namespace sw::test {
namespace {

TEST(FrameTimeReadout, AveragesHalfASecondOfFramesAndDrawsOnlyWhenShown) {
    FrameTimeReadout readout;
    // 29 frames of 1/60 s are not yet half a second: nothing to say.
    for (int i = 0; i < 29; ++i) readout.addFrame(1.0 / 60, 0.004, 1.0f);
    EXPECT_EQ(readout.text(), "");
    // The 30th closes the half second; a slow frame in it pulls the average up.
    readout.addFrame(1.0 / 60 + 0.029, 0.033, 1.0f);
    EXPECT_EQ(readout.text(), "17.6 ms  57 fps  busy 5.0 ms  world 100%");
    // The next half second starts afresh; the last figures stay up until it is complete.
    readout.addFrame(0.5, 0.25, 0.625f);
    EXPECT_EQ(readout.text(), "500.0 ms  2 fps  busy 250.0 ms  world 62%");

    render::UiDrawList overlay;
    readout.draw({1280, 720}, overlay);
    EXPECT_TRUE(overlay.empty()) << "hidden until F2";
    readout.toggle();
    readout.draw({1280, 720}, overlay);
    ASSERT_EQ(overlay.items.size(), 2u);
    const auto& text = std::get<render::UiText>(overlay.items[1]);
    EXPECT_EQ(text.text, readout.text());
    EXPECT_GT(text.rect.y, 720 - 60) << "in the top-left corner";
    EXPECT_LT(text.rect.x, 20);
}

} // namespace
} // namespace sw::test
