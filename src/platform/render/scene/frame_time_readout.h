#pragma once
// The frame-time read-out (F2 in the window): how long frames take, in the top-left corner, for
// anyone who wants to know whether the game keeps up on their machine. The figures are averages
// over about half a second, so that they can be read while they change.
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/render_frame.h"

namespace sw {

class FrameTimeReadout {
public:
    bool shown() const { return shown_; }
    void toggle() { shown_ = !shown_; }

    // One frame: the time since the last one began, the part of it the game and the drawing took
    // (the rest is waiting for the screen), and the scale the world was drawn at.
    void addFrame(double seconds, double busySeconds, float worldScale);
    // "16.7 ms  60 fps  busy 9.1 ms  world 75%" (the scale of the half second's last frame);
    // empty until a first half second has been measured.
    const std::string& text() const { return text_; }
    // Adds the read-out to a viewport of this size, when shown.
    void draw(glm::vec2 viewport, render::UiDrawList& out) const;

private:
    bool shown_ = false;
    double seconds_ = 0;
    double busySeconds_ = 0;
    int frames_ = 0;
    std::string text_;
};

} // namespace sw
