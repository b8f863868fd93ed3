#pragma once
// Keys and game controller controls by name, as scene files and scenario steps write them. Names
// follow SDL: keys as SDL_GetKeyFromName reads them ("Left", "Space", "W"), controller buttons and
// axes as the game controller database writes them ("a", "dpleft", "leftx", "righttrigger").
// Each is a field kind of its own, so that a scene file with a misspelt name fails to load with
// the name and the place, instead of leaving a control that never answers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/type_info.h"

namespace sw {

struct KeyName {
    std::string name;        // as written; empty: no key
    std::int32_t code = 0;   // SDL_Keycode; 0 (SDLK_UNKNOWN) when empty

    KeyName() = default;
    // A name known to be good (code-built bindings); a bad one is a programming error.
    explicit KeyName(std::string_view keyName);
    // Empty text gives the empty name; an unknown name gives nothing and the reason.
    static std::optional<KeyName> parse(std::string_view text, std::string& error);
    bool empty() const { return name.empty(); }
};

struct GamepadButtonName {
    std::string name;
    int button = -1;         // SDL_GameControllerButton; -1 when empty

    GamepadButtonName() = default;
    explicit GamepadButtonName(std::string_view buttonName);
    static std::optional<GamepadButtonName> parse(std::string_view text, std::string& error);
    bool empty() const { return name.empty(); }
};

struct GamepadAxisName {
    std::string name;
    int axis = -1;           // SDL_GameControllerAxis; -1 when empty

    GamepadAxisName() = default;
    explicit GamepadAxisName(std::string_view axisName);
    static std::optional<GamepadAxisName> parse(std::string_view text, std::string& error);
    bool empty() const { return name.empty(); }
};

const CustomFieldCodec& keyNameCodec();
const CustomFieldCodec& gamepadButtonNameCodec();
const CustomFieldCodec& gamepadAxisNameCodec();

template <> struct FieldTraits<KeyName> {
    static void fill(FieldInfo& f) { f.kind = FieldKind::Custom; f.codec = &keyNameCodec(); }
};
template <> struct FieldTraits<GamepadButtonName> {
    static void fill(FieldInfo& f) { f.kind = FieldKind::Custom; f.codec = &gamepadButtonNameCodec(); }
};
template <> struct FieldTraits<GamepadAxisName> {
    static void fill(FieldInfo& f) { f.kind = FieldKind::Custom; f.codec = &gamepadAxisNameCodec(); }
};

} // namespace sw
