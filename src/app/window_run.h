#pragma once
// The game in a window on the real clock: SDL window and input, OpenGL drawing, F11 for full
// screen, F12 for a screenshot, closing the window quits.
#include "platform/runner/options.h"

namespace sw {

// Opens the window, then makes the game with sound on the speakers. Exit status: 0 after a clean
// quit; 2 when no window can be opened (with one line saying why).
int runWindowed(const Options& options);

} // namespace sw
