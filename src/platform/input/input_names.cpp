/*
 * Looks up keys, controller buttons and axes in SDL by name and makes the three name types usable
 * as custom fields. Each type's parse does the lookup; its constructor and the codec from
 * makeCodec both go through it, so names in code and in loaded text follow the same rules. They
 * differ on failure: the codec passes the reason on, while the constructor asserts.
 */
#include "platform/input/input_names.h"

#include <cassert>

#include <SDL_gamecontroller.h>
#include <SDL_keyboard.h>

namespace sw {

namespace {
// The SDL lookups need a terminated string.
std::string terminated(std::string_view text) { return std::string(text); }

// Lists the names for the error text. A number without a name in SDL is skipped before the
// separator is added, so no separator is doubled.
std::string knownButtons() {
    std::string out;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
        if (!name) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

std::string knownAxes() {
    std::string out;
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
        if (!name) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

// The field pointer must point to a Name, as both lambdas cast it to one. A failed parse leaves
// the field as it was and the reason in error; print gives the stored name, not the SDL number.
template <class Name>
CustomFieldCodec makeCodec(const char* kind) {
    CustomFieldCodec codec;
    codec.kindName = kind;
    codec.parse = [](void* field, std::string_view text, std::string& error) {
        std::optional<Name> parsed = Name::parse(text, error);
        if (!parsed) return false;
        *static_cast<Name*>(field) = std::move(*parsed);
        return true;
    };
    codec.print = [](const void* field) { return static_cast<const Name*>(field)->name; };
    return codec;
}
} // namespace

std::optional<KeyName> KeyName::parse(std::string_view text, std::string& error) {
    KeyName key;
    if (text.empty()) return key;
    const SDL_Keycode code = SDL_GetKeyFromName(terminated(text).c_str());
    if (code == SDLK_UNKNOWN) {
        error = "\"" + std::string(text) + "\" is not a key name; keys are named as SDL names them (Left, Space, W, Return, Keypad 8, ...)";
        return std::nullopt;
    }
    // The spelling is kept as given, beside the code SDL resolved it to, so printing returns the
    // text that was read.
    key.name = std::string(text);
    key.code = code;
    return key;
}

// With asserts compiled out, a bad name leaves the object empty instead. An empty name is accepted
// and gives the empty key.
KeyName::KeyName(std::string_view keyName) {
    std::string error;
    std::optional<KeyName> parsed = parse(keyName, error);
    assert(parsed && "a key name SDL knows");
    if (parsed) *this = std::move(*parsed);
}

std::optional<GamepadButtonName> GamepadButtonName::parse(std::string_view text, std::string& error) {
    GamepadButtonName button;
    // Handled before the lookup, because SDL answers INVALID for empty text and "no button" would
    // then count as an error.
    if (text.empty()) return button;
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(terminated(text).c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) {
        error = "\"" + std::string(text) + "\" is not a game controller button; the buttons are " + knownButtons();
        return std::nullopt;
    }
    button.name = std::string(text);
    button.button = b;
    return button;
}

GamepadButtonName::GamepadButtonName(std::string_view buttonName) {
    std::string error;
    std::optional<GamepadButtonName> parsed = parse(buttonName, error);
    assert(parsed && "a controller button name SDL knows");
    if (parsed) *this = std::move(*parsed);
}

std::optional<GamepadAxisName> GamepadAxisName::parse(std::string_view text, std::string& error) {
    GamepadAxisName axis;
    if (text.empty()) return axis;
    const SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(terminated(text).c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID) {
        error = "\"" + std::string(text) + "\" is not a game controller axis; the axes are " + knownAxes();
        return std::nullopt;
    }
    axis.name = std::string(text);
    axis.axis = a;
    return axis;
}

GamepadAxisName::GamepadAxisName(std::string_view axisName) {
    std::string error;
    std::optional<GamepadAxisName> parsed = parse(axisName, error);
    assert(parsed && "a controller axis name SDL knows");
    if (parsed) *this = std::move(*parsed);
}

// Built on the first call and kept for the rest of the program, since FieldTraits stores its
// address in the field's info.
const CustomFieldCodec& keyNameCodec() {
    static const CustomFieldCodec codec = makeCodec<KeyName>("key");
    return codec;
}

const CustomFieldCodec& gamepadButtonNameCodec() {
    static const CustomFieldCodec codec = makeCodec<GamepadButtonName>("gamepad button");
    return codec;
}

const CustomFieldCodec& gamepadAxisNameCodec() {
    static const CustomFieldCodec codec = makeCodec<GamepadAxisName>("gamepad axis");
    return codec;
}

} // namespace sw
