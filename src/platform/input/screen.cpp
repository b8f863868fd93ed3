/*
 * Keeps the one process-wide screen size, which starts at the defaults, changes through resize()
 * and goes back to the defaults when the registered class state is reset.
 */
#include "platform/input/screen.h"

#include <cassert>

#include "platform/core/type_info.h"

namespace sw {

Screen& Screen::get() {
    static Screen screen;
    static const bool resetForTests = (ClassState::add("Screen", [] { screen = Screen(); }), true);
    (void)resetForTests;
    return screen;
}

void Screen::resize(int width, int height, float pixelsPerPoint) {
    assert(width > 0 && height > 0 && pixelsPerPoint > 0 && "a screen has a size");
    width_ = width;
    height_ = height;
    pixelsPerPoint_ = pixelsPerPoint;
}

} // namespace sw
