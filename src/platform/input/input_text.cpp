/*
 * Writes input events as words and reads events from words. eventWords turns one event into its
 * kind followed by its arguments; parseEvents walks a flat list that may hold several events one
 * after another, and uses kForms to know how many words each takes. Small helpers translate single
 * words, one set towards text and one back, with plain numbers for controls that SDL has no name
 * for. One bad event fails the whole list and leaves the reason in error.
 */
#include "platform/input/input_text.h"

#include <charconv>
#include <cmath>

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

namespace sw {

namespace {
// For floating-point values, to_chars without a precision gives the fewest digits that read back
// as the same value, so 0.1f becomes "0.1".
template <class N>
std::string shortest(N value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The whole word has to be the number: "12a" stops at the "a" and fails, though out may already
// hold 12. Use out only when the result is true.
template <class N>
bool read(const std::string& word, N& out) {
    auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && p == word.data() + word.size();
}

const char* phaseWord(PointerPhase phase) {
    switch (phase) {
    case PointerPhase::Down: return "down";
    case PointerPhase::Move: return "move";
    case PointerPhase::Up: return "up";
    case PointerPhase::Cancel: return "cancel";
    }
    return "move";
}

std::optional<PointerPhase> phaseOf(const std::string& word) {
    if (word == "down") return PointerPhase::Down;
    if (word == "move") return PointerPhase::Move;
    if (word == "up") return PointerPhase::Up;
    if (word == "cancel") return PointerPhase::Cancel;
    return std::nullopt;
}

std::optional<bool> downOf(const std::string& word) {
    if (word == "down") return true;
    if (word == "up") return false;
    return std::nullopt;
}

std::string keyWord(std::int32_t code) {
    const char* name = SDL_GetKeyName(code);
    // The name is used only if SDL maps it back to this same code; otherwise the code is written
    // as a number.
    if (name && *name && SDL_GetKeyFromName(name) == code) return name;
    return shortest(code);
}

std::optional<std::int32_t> keyOf(const std::string& word) {
    std::int32_t code = 0;
    if (read(word, code)) return code;
    const SDL_Keycode named = SDL_GetKeyFromName(word.c_str());
    if (named == SDLK_UNKNOWN) return std::nullopt;
    return named;
}

std::string buttonWord(int button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name ? std::string(name) : shortest(button);
}

// A number is taken as it stands, which reads back what buttonWord writes for a button without a
// name.
std::optional<int> buttonOf(const std::string& word) {
    int number = 0;
    if (read(word, number)) return number;
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(word.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return static_cast<int>(b);
}

std::string axisWord(int axis) {
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return name ? std::string(name) : shortest(axis);
}

std::optional<int> axisOf(const std::string& word) {
    int number = 0;
    if (read(word, number)) return number;
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(word.c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID) return std::nullopt;
    return static_cast<int>(a);
}

// Each kind of event with the number of words after its first.
struct Form {
    const char* kind;
    std::size_t words;
    const char* usage;
};
// The word counts must agree with the indexes parseEvents uses: "pointer" has 4, so its arguments
// are a[0] to a[3], with the phase last.
constexpr Form kForms[] = {
    {"pointer", 4, "pointer ID X Y down|move|up|cancel"},
    {"key", 2, "key NAME down|up"},
    {"button", 3, "button PAD NAME down|up"},
    {"stick", 3, "stick PAD NAME V"},
    {"released", 0, "released"},
};
} // namespace

std::string exactNumber(double value) { return shortest(value); }
// A separate overload, because widening 0.1f to double first would print the digits of the double,
// 0.10000000149011612.
std::string exactNumber(float value) { return shortest(value); }

std::vector<std::string> eventWords(const InputEvent& event) {
    if (auto* p = std::get_if<PointerInput>(&event))
        return {"pointer", shortest(p->pointer), shortest(p->position.x), shortest(p->position.y), phaseWord(p->phase)};
    if (auto* k = std::get_if<KeyInput>(&event)) return {"key", keyWord(k->key), k->down ? "down" : "up"};
    if (auto* b = std::get_if<GamepadButtonInput>(&event))
        return {"button", shortest(b->pad), buttonWord(b->button), b->down ? "down" : "up"};
    if (auto* a = std::get_if<GamepadAxisInput>(&event)) return {"stick", shortest(a->pad), axisWord(a->axis), shortest(a->value)};
    // The one alternative left is DevicesReleased, which carries no data.
    return {"released"};
}

std::optional<std::vector<InputEvent>> parseEvents(const std::vector<std::string>& words, std::string& error) {
    std::vector<InputEvent> events;
    std::size_t i = 0;
    while (i < words.size()) {
        const Form* form = nullptr;
        for (const Form& f : kForms)
            if (words[i] == f.kind) form = &f;
        if (!form) {
            error = "\"" + words[i] + "\" is no input event (pointer, key, button, stick, released)";
            return std::nullopt;
        }
        // The last argument sits at i + words and must lie inside the list: "key" at index 5 needs
        // indexes 6 and 7, so at least 8 words in all.
        if (i + form->words >= words.size() && form->words > 0) {
            error = "an input event reads \"" + std::string(form->usage) + "\"";
            return std::nullopt;
        }
        const std::vector<std::string> a(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                         words.begin() + static_cast<std::ptrdiff_t>(i + 1 + form->words));
        const std::string kind = form->kind;
        // The quote opened before the kind stays open here; fail appends the arguments and closes
        // it, so the message shows the event as it was given.
        const std::string bad = "an input event reads \"" + std::string(form->usage) + "\", not \"" + words[i];
        auto fail = [&] {
            error = bad;
            for (const std::string& w : a) error += " " + w;
            error += "\"";
            return std::nullopt;
        };
        if (kind == "pointer") {
            PointerInput p;
            auto phase = phaseOf(a[3]);
            // The finite check is needed because from_chars also accepts "inf" and "nan" as
            // numbers.
            if (!read(a[0], p.pointer) || p.pointer < 0 || !read(a[1], p.position.x) || !read(a[2], p.position.y) || !phase ||
                !std::isfinite(p.position.x) || !std::isfinite(p.position.y))
                return fail();
            p.phase = *phase;
            events.emplace_back(p);
        } else if (kind == "key") {
            auto code = keyOf(a[0]);
            auto down = downOf(a[1]);
            if (!code || !down) return fail();
            events.emplace_back(KeyInput{*code, *down});
        } else if (kind == "button") {
            GamepadButtonInput b;
            auto button = buttonOf(a[1]);
            auto down = downOf(a[2]);
            if (!read(a[0], b.pad) || !button || !down) return fail();
            b.button = *button;
            b.down = *down;
            events.emplace_back(b);
        } else if (kind == "stick") {
            GamepadAxisInput s;
            auto axis = axisOf(a[1]);
            // Written as a negated range test so that NaN, for which both comparisons are false,
            // is refused along with values beyond -1 and 1.
            if (!read(a[0], s.pad) || !axis || !read(a[2], s.value) || !(s.value >= -1 && s.value <= 1)) return fail();
            s.axis = *axis;
            events.emplace_back(s);
        } else {
            events.emplace_back(DevicesReleased{});
        }
        // Steps over the kind and its arguments to the next kind: 3 words for "key", 1 for
        // "released".
        i += 1 + form->words;
    }
    return events;
}

} // namespace sw
