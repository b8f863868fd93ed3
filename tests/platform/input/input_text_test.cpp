// Device events written as words read back to exactly the same events, as replays need.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "platform/input/input_text.h"

namespace sw {
namespace {

// Writes input events as words with eventWords(), reads them back with parseEvents() and compares
// the two with sameEvent(). Floats are compared with == on purpose, since a replay needs the same
// bits and not merely a close value. Once the kinds are known to match, std::get on the second
// event cannot throw.
bool sameEvent(const InputEvent& a, const InputEvent& b) {
    if (a.index() != b.index()) return false;
    if (auto* p = std::get_if<PointerInput>(&a)) {
        auto* q = std::get_if<PointerInput>(&b);
        return p->pointer == q->pointer && p->phase == q->phase && p->position == q->position;
    }
    if (auto* k = std::get_if<KeyInput>(&a)) return k->key == std::get<KeyInput>(b).key && k->down == std::get<KeyInput>(b).down;
    if (auto* g = std::get_if<GamepadButtonInput>(&a)) {
        auto& h = std::get<GamepadButtonInput>(b);
        return g->pad == h.pad && g->button == h.button && g->down == h.down;
    }
    if (auto* s = std::get_if<GamepadAxisInput>(&a)) {
        auto& t = std::get<GamepadAxisInput>(b);
        return s->pad == t.pad && s->axis == t.axis && s->value == t.value;
    }
    // What is left is DevicesReleased, which carries no data, so being of the same kind is enough.
    return true;
}

TEST(InputText, EveryKindOfEventReadsBackExactly) {
    const InputEvent cases[] = {
        PointerInput{0, PointerPhase::Down, {640, 360}},
        PointerInput{3, PointerPhase::Cancel, {0.1f, 719.99994f}},        // not a short decimal in binary
        PointerInput{1, PointerPhase::Move, {1.0f / 3.0f, 1e-7f}},
        KeyInput{SDLK_SPACE, true},
        KeyInput{SDLK_KP_8, false},                                       // a name with a space: "Keypad 8"
        KeyInput{0x7654321, true},                                        // no name: written as its code
        GamepadButtonInput{2, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true},
        GamepadAxisInput{0, SDL_CONTROLLER_AXIS_RIGHTX, -0.70001f},
        DevicesReleased{},
    };
    // One at a time, and all in one batch as a recording writes them.
    std::vector<std::string> all;
    // Each event is read back alone first, so that a failure names its kind, and its words are
    // also gathered for the batch.
    for (const InputEvent& e : cases) {
        const std::vector<std::string> words = eventWords(e);
        all.insert(all.end(), words.begin(), words.end());
        std::string error;
        auto back = parseEvents(words, error);
        ASSERT_TRUE(back) << words[0] << ": " << error;
        ASSERT_EQ(back->size(), 1u);
        EXPECT_TRUE(sameEvent(back->front(), e)) << words[0] << " " << (words.size() > 1 ? words[1] : "");
    }
    std::string error;
    // The batch has no separators between events, so the parser must find from the words
    // themselves where each event ends. One word too many or too few would upset those that
    // follow.
    auto batch = parseEvents(all, error);
    ASSERT_TRUE(batch) << error;
    ASSERT_EQ(batch->size(), std::size(cases));
    for (std::size_t i = 0; i < batch->size(); ++i) EXPECT_TRUE(sameEvent((*batch)[i], cases[i])) << i;
}

TEST(InputText, WordsThatAreNoEventsSayWhy) {
    struct Case {
        std::vector<std::string> words;
        const char* says;
    } cases[] = {
        {{"tap", "1", "2"}, "\"tap\" is no input event"},
        {{"pointer", "0", "640", "360"}, "pointer ID X Y down|move|up|cancel"},
        {{"pointer", "0", "640", "x", "down"}, "not \"pointer 0 640 x down\""},
        {{"pointer", "-1", "640", "360", "down"}, "pointer ID X Y"},
        {{"key", "NoSuchKey", "down"}, "key NAME down|up"},
        {{"stick", "0", "leftx", "1.5"}, "stick PAD NAME V"},
        {{"button", "0", "a", "pressed"}, "button PAD NAME down|up"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseEvents(c.words, error)) << c.words[0];
        // Only a part of the message is compared: the expected form of the event or the words that
        // were refused.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
} // namespace sw
