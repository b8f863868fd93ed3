#pragma once
// The size of what the player sees, in pixels. The window sets it when it opens and on every
// resize; a headless run keeps the default. Screen-space canvases lay themselves out to it and
// pointer positions are given in its pixels, origin bottom-left, y up.
#include <glm/vec2.hpp>

namespace sw {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static Screen& get();

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Pixels per window coordinate: above 1 on high-density displays, where the window system
    // reports mouse positions in points rather than pixels.
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    void resize(int width, int height, float pixelsPerPoint = 1.0f);

private:
    Screen() = default;
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float pixelsPerPoint_ = 1.0f;
};

} // namespace sw
