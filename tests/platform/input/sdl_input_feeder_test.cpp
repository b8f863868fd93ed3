// SDL events as the window polls them, turned into input events in screen pixels, y up.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input/screen.h"
#include "platform/input/sdl_input_feeder.h"
#include "support/engine_fixture.h"

namespace sw::test {
namespace {

// Feeds hand-built SDL events to the feeder and checks what lands in its queue. The 800 by 600
// screen fixes the arithmetic: window y becomes 600 - y, and finger positions, which SDL gives as
// fractions of the window, are scaled by 800 and 600. A test feeds events in the order a player
// would cause them, drains the queue and compares the results in that order. The feeder remembers
// which pointers are down between calls, so an event's result depends on those fed before it. A
// false return marks an event it did not use.
class FeederTest : public EngineTest {
protected:
    FeederTest() { Screen::get().resize(800, 600); }

    SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Drains the whole queue and drops what is not a pointer event, so a test that also wants
    // keys, axes or releases has to call takeAll() itself.
    std::vector<PointerInput> pointers() {
        std::vector<PointerInput> out;
        for (auto& e : queue.takeAll())
            if (auto* p = std::get_if<PointerInput>(&e)) out.push_back(*p);
        return out;
    }

    // Stands before the feeder because members are built in the order they are declared, and the
    // feeder is given this queue.
    InputQueue queue;
    SdlInputFeeder feeder{queue};
};

bool same(const PointerInput& a, const PointerInput& b) {
    return a.pointer == b.pointer && a.phase == b.phase && a.position == b.position;
}

TEST_F(FeederTest, TheLeftMouseButtonIsPointerZeroWithYUp) {
    EXPECT_TRUE(feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150)));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 120;
    motion.motion.y = 160;
    feeder.feed(motion);
    EXPECT_FALSE(feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT)));
    // SDL makes mouse events out of touches and marks them with this id. Taking them as well would
    // report one touch twice, as a finger and as the mouse.
    EXPECT_FALSE(feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)))
        << "SDL's mouse copy of a touch";
    feeder.feed(mouseButton(SDL_MOUSEBUTTONUP, 120, 160));
    const auto got = pointers();
    ASSERT_EQ(got.size(), 3u);
    // With y up, 600 - 150 = 450 for the press and 600 - 160 = 440 for the move and the release.
    EXPECT_TRUE(same(got[0], {kMousePointer, PointerPhase::Down, {100, 450}}));
    EXPECT_TRUE(same(got[1], {kMousePointer, PointerPhase::Move, {120, 440}}));
    EXPECT_TRUE(same(got[2], {kMousePointer, PointerPhase::Up, {120, 440}}));
}

TEST_F(FeederTest, OnAHighDensityScreenWindowPointsBecomePixels) {
    Screen::get().resize(1600, 1200, 2.0f);
    feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 150));
    // resize() takes pixels: at scale 2 the point (100, 150) is pixel (200, 300), and 1200 - 300 =
    // 900.
    EXPECT_EQ(pointers().at(0).position, glm::vec2(200, 900));
}

TEST_F(FeederTest, EachFingerIsAPointerOfItsOwnWithTheLowestFreeId) {
    feeder.feed(finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f));
    feeder.feed(finger(SDL_FINGERDOWN, 72, 0.75f, 0.25f));
    // Lifting finger 71 gives back id 1 while finger 72 still holds 2, so finger 73 gets 1 and not
    // 3.
    feeder.feed(finger(SDL_FINGERUP, 71, 0.25f, 0.5f));
    feeder.feed(finger(SDL_FINGERDOWN, 73, 0.5f, 0.5f));
    EXPECT_FALSE(feeder.feed(finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f))) << "a finger that never came down";
    const auto got = pointers();
    ASSERT_EQ(got.size(), 4u);
    // 0.25 * 800 = 200 and 600 - 0.5 * 600 = 300. Finger ids start at 1, which keeps them apart
    // from the mouse.
    EXPECT_TRUE(same(got[0], {1, PointerPhase::Down, {200, 300}}));
    EXPECT_TRUE(same(got[1], {2, PointerPhase::Down, {600, 450}}));
    EXPECT_TRUE(same(got[2], {1, PointerPhase::Up, {200, 300}}));
    EXPECT_TRUE(same(got[3], {1, PointerPhase::Down, {400, 300}})) << "id 1 is free again";
}

TEST_F(FeederTest, KeysWithoutRepeatsAndControllerAxesInRange) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    feeder.feed(key);
    key.key.repeat = 1;
    EXPECT_FALSE(feeder.feed(key));
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 4;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest 16-bit value. The highest is 32767, so dividing by that alone would give slightly
    // less than -1; the value has to come out as exactly -1.
    axis.caxis.value = -32768;
    feeder.feed(axis);
    const auto events = queue.takeAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::get<KeyInput>(events[0]).key, SDLK_LEFT);
    EXPECT_TRUE(std::get<KeyInput>(events[0]).down);
    const auto& a = std::get<GamepadAxisInput>(events[1]);
    EXPECT_EQ(a.pad, 4);
    EXPECT_EQ(a.axis, SDL_CONTROLLER_AXIS_LEFTY);
    EXPECT_EQ(a.value, -1.0f);
}

TEST_F(FeederTest, LosingTheFocusCancelsPressesAndReleasesEverything) {
    feeder.feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    feeder.feed(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // Throws away the two Down events, so that what follows is the work of the focus loss alone.
    queue.takeAll();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(feeder.feed(focus));
    const auto events = queue.takeAll();
    ASSERT_EQ(events.size(), 3u);
    // A cancel carries the pointer's last position, here 600 - 10 = 590 for y. The pointers are
    // cancelled first and the release of the devices comes last.
    EXPECT_TRUE(same(std::get<PointerInput>(events[0]), {kMousePointer, PointerPhase::Cancel, {10, 590}}));
    EXPECT_TRUE(same(std::get<PointerInput>(events[1]), {1, PointerPhase::Cancel, {400, 300}}));
    EXPECT_TRUE(std::holds_alternative<DevicesReleased>(events[2]));
    EXPECT_FALSE(feeder.feed(mouseButton(SDL_MOUSEBUTTONUP, 10, 10))) << "the press was already cancelled";
}

} // namespace
} // namespace sw::test
