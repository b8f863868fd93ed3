// Key and controller names as scene files and scenario steps write them.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "platform/input/input_names.h"

namespace sw {
namespace {

// Checks how names for keys, controller buttons and axes are parsed to SDL codes, and what is
// reported when that fails. Each parse() returns an optional and explains a failure in the error
// string. The codecs at the end put the same parsing behind a field's address.
TEST(InputNames, KeysGoBySdlNames) {
    // "W" and "w" give the same code but must keep their different spellings, so the name cannot
    // be rebuilt from the code.
    const struct { const char* name; SDL_Keycode code; } cases[] = {
        {"Left", SDLK_LEFT}, {"Space", SDLK_SPACE}, {"W", SDLK_w}, {"w", SDLK_w},
        {"Return", SDLK_RETURN}, {"Keypad 8", SDLK_KP_8}, {"Left Shift", SDLK_LSHIFT},
    };
    for (const auto& c : cases) {
        std::string error;
        auto key = KeyName::parse(c.name, error);
        ASSERT_TRUE(key) << c.name << ": " << error;
        EXPECT_EQ(key->code, c.code) << c.name;
        EXPECT_EQ(key->name, c.name) << "kept as written";
    }
}

TEST(InputNames, AnUnknownNameSaysWhatNamesLookLike) {
    std::string error;
    EXPECT_FALSE(KeyName::parse("Lft", error));
    EXPECT_EQ(error, "\"Lft\" is not a key name; keys are named as SDL names them (Left, Space, W, Return, Keypad 8, ...)");
    EXPECT_FALSE(GamepadButtonName::parse("triangle", error));
    // Looks for the start of the list only, so the test does not depend on the names that follow.
    EXPECT_NE(error.find("\"triangle\" is not a game controller button; the buttons are a, b, x, y, back"), std::string::npos) << error;
    EXPECT_FALSE(GamepadAxisName::parse("wheel", error));
    EXPECT_NE(error.find("the axes are leftx, lefty, rightx, righty"), std::string::npos) << error;
}

TEST(InputNames, ControllerNamesAndTheEmptyName) {
    std::string error;
    auto button = GamepadButtonName::parse("dpleft", error);
    auto axis = GamepadAxisName::parse("righttrigger", error);
    ASSERT_TRUE(button && axis) << error;
    EXPECT_EQ(button->button, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(axis->axis, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    // An empty name is a success that holds an empty value, not a failed parse; for an axis the
    // code is then -1.
    EXPECT_TRUE(KeyName::parse("", error)->empty()) << "a binding may leave a key out";
    EXPECT_EQ(GamepadAxisName::parse("", error)->axis, -1);
}

TEST(InputNames, TheFieldCodecsReadAndWriteTheName) {
    KeyName key;
    std::string error;
    ASSERT_TRUE(keyNameCodec().parse(&key, "Space", error));
    EXPECT_EQ(key.code, SDLK_SPACE);
    EXPECT_EQ(keyNameCodec().print(&key), "Space");
    // Parsed into the same key that already holds Space, which shows that a failure does not
    // overwrite or clear the field halfway.
    EXPECT_FALSE(keyNameCodec().parse(&key, "Spcae", error));
    EXPECT_EQ(key.code, SDLK_SPACE) << "a failed read leaves the field as it was";
    EXPECT_EQ(keyNameCodec().kindName, "key");
}

} // namespace
} // namespace sw
