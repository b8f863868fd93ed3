/*
 * Translates SDL events one at a time into entries on the input queue. Positions are converted
 * with the size and scale last stored in Screen, so attach() has to run before they can match a
 * real window. The held mouse button, the fingers and the open controllers are remembered between
 * calls to feed(), which is what lets a lost focus or an unplugged controller queue releases for
 * input that is still held.
 */
#include "platform/input/sdl_input_feeder.h"

#include <algorithm>
#include <set>

#include <SDL.h>

#include "platform/input/screen.h"

namespace sw {

SdlInputFeeder::SdlInputFeeder(InputQueue& queue) : queue_(queue) {}

SdlInputFeeder::~SdlInputFeeder() {
    for (auto& [instance, controller] : controllers_) SDL_GameControllerClose(controller);
}

void SdlInputFeeder::attach(SDL_Window* window) {
    window_ = window;
    followWindowSize();
}

void SdlInputFeeder::followWindowSize() {
    if (!window_) return;
    int points = 0, pointsHigh = 0, pixels = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GetWindowSizeInPixels(window_, &pixels, &pixelsHigh);
    // A zero size leaves the previous screen in place, as resize() asserts positive sizes and the
    // ratio below divides by points. A window 1280 points and 2560 pixels wide stores 2 pixels per
    // point; the ratio of the widths serves both directions.
    if (points <= 0 || pixels <= 0 || pixelsHigh <= 0) return;   // minimised
    Screen::get().resize(pixels, pixelsHigh, static_cast<float>(pixels) / static_cast<float>(points));
}

// Window coordinates count points down from the top, so y is scaled before it is taken from the
// height in pixels: at 2 pixels per point and a height of 1440, y = 100 gives 1440 - 200 = 1240.
glm::vec2 SdlInputFeeder::fromWindow(float x, float y) const {
    const Screen& s = Screen::get();
    return {x * s.pixelsPerPoint(), static_cast<float>(s.height()) - y * s.pixelsPerPoint()};
}

// SDL gives touches as fractions of the window, measured from the top: on 2560 by 1440 pixels,
// (0.25, 0.25) gives (640, 1080).
glm::vec2 SdlInputFeeder::fromTouch(float x, float y) const {
    const Screen& s = Screen::get();
    return {x * static_cast<float>(s.width()), (1.0f - y) * static_cast<float>(s.height())};
}

int SdlInputFeeder::fingerPointer(std::int64_t touch, std::int64_t finger) {
    auto it = fingers_.find({touch, finger});
    if (it != fingers_.end()) return it->second.pointer;
    // The lowest free id, so that pointer ids stay small however many touches came before.
    std::set<int> used;
    for (auto& [key, f] : fingers_) used.insert(f.pointer);
    // Starts past the mouse's 0; with 1 and 3 in use the loop stops at 2.
    int id = 1;
    while (used.count(id)) ++id;
    // The zero position is a placeholder that feed() overwrites straight after the call.
    fingers_[{touch, finger}] = {id, glm::vec2(0.0f)};
    return id;
}

void SdlInputFeeder::pointer(int id, PointerPhase phase, glm::vec2 position) {
    queue_.push(PointerInput{id, phase, position});
}

// Ends each press with a Cancel at its last known position, then queues the release of the
// devices. Forgetting the presses here makes feed() drop their late releases, and the late moves
// of fingers, so no press ends twice.
void SdlInputFeeder::releaseEverything() {
    if (mouseDown_) pointer(kMousePointer, PointerPhase::Cancel, mousePosition_);
    mouseDown_ = false;
    for (auto& [key, f] : fingers_) pointer(f.pointer, PointerPhase::Cancel, f.position);
    fingers_.clear();
    queue_.push(DevicesReleased{});
}

void SdlInputFeeder::openController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(instance)) {
        SDL_GameControllerClose(controller);   // already open: the open above only added a reference
        return;
    }
    controllers_[instance] = controller;
}

void SdlInputFeeder::closeController(std::int32_t instance) {
    auto it = controllers_.find(instance);
    // An instance that was never opened, or is closed already, queues nothing.
    if (it == controllers_.end()) return;
    // A controller pulled out mid-press lets go of everything it held.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) queue_.push(GamepadButtonInput{instance, b, false});
    // Buttons and axes all go back to rest, held or not, because the feeder doesn't track which
    // were in use.
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) queue_.push(GamepadAxisInput{instance, a, 0.0f});
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
}

bool SdlInputFeeder::feed(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Touches arrive as finger events; SDL's mouse copies of them would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Stored even if the event is dropped below, so that a later Cancel has the newest
        // position.
        mousePosition_ = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // A repeated down, or the up of a press that releaseEverything() has cancelled, changes
        // nothing and isn't queued.
        if (down == mouseDown_) return false;
        mouseDown_ = down;
        pointer(kMousePointer, down ? PointerPhase::Down : PointerPhase::Up, mousePosition_);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        mousePosition_ = fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        pointer(kMousePointer, PointerPhase::Move, mousePosition_);
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const std::pair<std::int64_t, std::int64_t> key{e.tfinger.touchId, e.tfinger.fingerId};
        if (e.type != SDL_FINGERDOWN && !fingers_.count(key)) return false;   // began before we looked
        const int id = fingerPointer(key.first, key.second);
        const glm::vec2 at = fromTouch(e.tfinger.x, e.tfinger.y);
        fingers_[key].position = at;
        const PointerPhase phase = e.type == SDL_FINGERDOWN   ? PointerPhase::Down
                                   : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                            : PointerPhase::Move;
        // The id is free for the next finger from here on; the Up below still carries it, as id
        // and at are copies.
        if (phase == PointerPhase::Up) fingers_.erase(key);
        pointer(id, phase, at);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) return false;   // a held key is one press
        queue_.push(KeyInput{e.key.keysym.sym, e.type == SDL_KEYDOWN});
        return true;
    case SDL_CONTROLLERDEVICEADDED:
        // SDL puts a device index in this field when a controller is added, but an instance id
        // when it is removed.
        openController(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        closeController(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        queue_.push(GamepadButtonInput{e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN});
        return true;
    case SDL_CONTROLLERAXISMOTION:
        // SDL's axes run from -32768 to 32767, so the lowest value divides to just under -1 and
        // needs the clamp.
        queue_.push(GamepadAxisInput{e.caxis.which, e.caxis.axis, std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f)});
        return true;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            releaseEverything();
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_ && e.window.windowID == SDL_GetWindowID(window_)) {
            followWindowSize();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace sw
