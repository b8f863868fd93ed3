/*
 * Connects the test behaviours to the text of scene files. Each registration gives a class the
 * names by which files set its fields and bind its methods, and marks which references may be left
 * out. The codec does the same for the clip type: it turns a name into a value, refusing unknown
 * ones with a message, and turns the value back into its name.
 */
#include "test_classes.h"

namespace sw {

const CustomFieldCodec& FieldTraits<test::TestClip>::codec() {
    // Static because the field description keeps its address, so it has to outlive this call.
    static const CustomFieldCodec codec{
        "sound",
        [](void* field, std::string_view text, std::string& error) {
            // An unknown name fills in the message and returns before the field is touched, so the
            // old value stays.
            if (text != "" && text != "click" && text != "horn") {
                error = "no sound named \"" + std::string(text) + "\"";
                return false;
            }
            static_cast<test::TestClip*>(field)->name = std::string(text);
            return true;
        },
        [](const void* field) { return static_cast<const test::TestClip*>(field)->name; },
    };
    return codec;
}

} // namespace sw

namespace sw::test {

SW_REGISTER(Crane) {
    type.field("loaded", &Crane::loaded)
        .field("level", &Crane::level)
        .field("speed", &Crane::speed)
        .field("precise", &Crane::precise)
        .field("label", &Crane::label)
        .field("offset", &Crane::offset)
        .field("tint", &Crane::tint)
        .enumField("mode", &Crane::mode, {"Idle", "Lift", "Lower"})
        .enumField("modes", &Crane::modes, {"Idle", "Lift", "Lower"})
        .field("counts", &Crane::counts)
        .field("sound", &Crane::sound)
        .field("sounds", &Crane::sounds)
        .field("hook", &Crane::hook)
        .optionalField("pivot", &Crane::pivot)
        .optionalField("partner", &Crane::partner)
        .field("stops", &Crane::stops)
        .method("reset", &Crane::reset)
        .method("selectLevel", &Crane::selectLevel);
}

SW_REGISTER(Hook) {
    type.field("length", &Hook::length).optionalField("crane", &Hook::crane).optionalField("next", &Hook::next);
}
SW_REGISTER(LongHook) {}
SW_REGISTER(Marker) { type.field("id", &Marker::id); }
SW_REGISTER(Gadget) {}
SW_REGISTER(Button) { type.field("onClick", &Button::onClick).method("click", &Button::click); }
SW_REGISTER(LevelSelection) {
    type.field("panel", &LevelSelection::panel)
        .field("selected", &LevelSelection::selected)
        .method("btnSelectLevel", &LevelSelection::btnSelectLevel)
        .method("btnClose", &LevelSelection::btnClose);
}
// These calls apply to the field named just before them.
SW_REGISTER(Briefings) { type.field("texts", &Briefings::texts).minItems(3).translatable(); }
// Here only the words are marked, since the font is added after the mark.
SW_REGISTER(Sign) { type.field("words", &Sign::words).translatable().field("font", &Sign::font); }

} // namespace sw::test
