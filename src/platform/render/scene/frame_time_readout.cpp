/*
 * Sums frame times until half a second has gone by, then turns them into one line of text and
 * starts again. Drawing only reads that line, so it stays steady between updates.
 */
#include "platform/render/scene/frame_time_readout.h"

#include <cstdio>

namespace sw {

namespace {
constexpr double kAveragedSeconds = 0.5;
constexpr float kFontPixels = 20.0f;
constexpr float kMargin = 8.0f;
} // namespace

void FrameTimeReadout::addFrame(double seconds, double busySeconds, float worldScale) {
    seconds_ += seconds;
    busySeconds_ += busySeconds;
    ++frames_;
    // The previous text stays up until enough time has been gathered. Thirty frames in 0.5 s then
    // read as 16.7 ms and 60 fps.
    if (seconds_ < kAveragedSeconds) return;
    const double frameMs = seconds_ * 1000.0 / frames_;
    char line[64];
    std::snprintf(line, sizeof line, "%.1f ms  %.0f fps  busy %.1f ms  world %.0f%%", frameMs, 1000.0 / frameMs,
                  busySeconds_ * 1000.0 / frames_, worldScale * 100.0f);
    text_ = line;
    seconds_ = busySeconds_ = 0;
    frames_ = 0;
}

void FrameTimeReadout::draw(glm::vec2 viewport, render::UiDrawList& out) const {
    if (!shown_ || text_.empty()) return;
    // White on a dark band, readable over sky and ground alike.
    const render::UiRect band{0.0f, viewport.y - (kFontPixels + 2 * kMargin), kFontPixels * 26.0f, kFontPixels + 2 * kMargin};
    render::UiQuad back;
    back.rect = band;
    back.colour = {0.0f, 0.0f, 0.0f, 0.6f};
    // Added before the text because the list is drawn in order.
    out.add(back);
    render::UiText t;
    t.text = text_;
    t.font = "DejaVu Sans Mono";
    t.fontSize = kFontPixels;
    t.colour = {1.0f, 1.0f, 1.0f, 1.0f};
    t.rect = {kMargin, band.y, band.width - 2 * kMargin, band.height};
    t.verticalAlign = render::TextVerticalAlign::Middle;
    out.add(std::move(t));
}

} // namespace sw
