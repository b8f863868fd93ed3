#include <gtest/gtest.h>

#include <vector>

#include "platform/render/text/text_fit.h"

namespace sw::render {
namespace {

// A text 10 pixels wide per pixel of size on one line: wide labels shrink until they fit.
std::pair<int, int> oneLine(int pixelSize, std::vector<int>& tried) {
    tried.push_back(pixelSize);
    return {pixelSize * 10, pixelSize};
}

TEST(TextFit, ShrinksToTheLargestSizeThatFitsAndNoFurther) {
    struct Case {
        const char* what;
        int size;
        float boxWidth, boxHeight;
        int drawnAt;
        bool fits;
    } cases[] = {
        {"fits at its own size", 40, 400, 50, 40, true},
        {"a pixel or two over is no overflow", 40, 399, 50, 40, true},
        {"a little too wide", 40, 370, 50, 36, true},
        {"too tall for the box", 40, 1000, 33, 32, true},
        {"too wide at every size", 40, 200, 50, 28, false},
    };
    for (const Case& c : cases) {
        std::vector<int> tried;
        const TextFit fit = fitText(c.size, c.boxWidth, c.boxHeight, [&](int px) { return oneLine(px, tried); });
        EXPECT_EQ(fit.pixelSize, c.drawnAt) << c.what;
        EXPECT_EQ(fit.fits, c.fits) << c.what;
        EXPECT_EQ(fit.width, c.drawnAt * 10) << c.what;
        // Never smaller than the readable share of its size.
        for (int px : tried) EXPECT_GE(px, 28) << c.what;
    }
}

} // namespace
} // namespace sw::render
