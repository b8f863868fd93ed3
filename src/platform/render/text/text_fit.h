#pragma once
// Text that keeps inside its box: a label longer in one language than another is drawn a little
// smaller rather than past its button's edge. The UI pass draws with the size found here, and the
// check of every translated text uses the same rule to find the texts that don't fit at all.
#include <functional>
#include <utility>

namespace sw::render {

// Texts shrink to no less than this share of their size, so a label stays readable; one that
// still overflows needs a shorter translation or a larger box.
inline constexpr float kSmallestTextShare = 0.7f;

struct TextFit {
    int pixelSize = 0;   // the size to draw at
    int width = 0;       // the text's size at it, in pixels
    int height = 0;
    bool fits = false;   // false: even the smallest size overflows, and that size is given
};

// The width and height of the text rasterised at a pixel size (wrapped at the box's width when the
// text wraps).
using MeasureText = std::function<std::pair<int, int>(int pixelSize)>;

// The text's own size when it fits the box, else the largest of a few smaller sizes that does.
TextFit fitText(int pixelSize, float boxWidth, float boxHeight, const MeasureText& measure);

} // namespace sw::render
