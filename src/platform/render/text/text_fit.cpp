#include "platform/render/text/text_fit.h"

#include <algorithm>
#include <cmath>

namespace sw::render {

namespace {
// Glyphs reach a pixel or two past a box measured to the pixel; that is not an overflow.
constexpr float kSlack = 2.0f;
constexpr float kStep = 0.9f;
} // namespace

TextFit fitText(int pixelSize, float boxWidth, float boxHeight, const MeasureText& measure) {
    const int smallest = std::max(1, static_cast<int>(std::lround(pixelSize * kSmallestTextShare)));
    TextFit fit;
    for (int size = pixelSize;; size = std::max(smallest, static_cast<int>(size * kStep))) {
        const auto [width, height] = measure(size);
        fit = {size, width, height, width <= boxWidth + kSlack && height <= boxHeight + kSlack};
        if (fit.fits || size == smallest) return fit;
    }
}

} // namespace sw::render
