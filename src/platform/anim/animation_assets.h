#pragma once
// Clip and animator files by name, read once and shared: ROOT/animations/NAME.yaml and
// ROOT/animators/NAME.yaml, ROOT being "assets" unless the app says otherwise. Scene files name
// them in fields of kind "animation" and "animator".
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/type_info.h"

namespace sw {

class AnimationAssets {
public:
    static AnimationAssets& get();

    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The asset, or nothing with every error (file:line:column: message, one per line) in `error`.
    std::shared_ptr<const AnimationClip> clip(std::string_view name, std::string& error);
    std::shared_ptr<const AnimatorController> controller(std::string_view name, std::string& error);

    // Forgets what was read (and the root), for tests.
    void reset();

private:
    std::filesystem::path root_ = "assets";
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

// A field naming a clip: the name as the scene wrote it and the clip it names.
struct AnimationClipRef {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    explicit operator bool() const { return clip != nullptr; }
    // The clip by name, or an empty reference with the reasons in `error`.
    static AnimationClipRef load(std::string_view name, std::string& error);
};

// A field naming an animator controller.
struct AnimatorControllerRef {
    std::string name;
    std::shared_ptr<const AnimatorController> controller;
    explicit operator bool() const { return controller != nullptr; }
    static AnimatorControllerRef load(std::string_view name, std::string& error);
};

const CustomFieldCodec& animationClipCodec();
const CustomFieldCodec& animatorControllerCodec();

template <> struct FieldTraits<AnimationClipRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &animationClipCodec();
    }
};
template <> struct FieldTraits<AnimatorControllerRef> {
    static void fill(FieldInfo& f) {
        f.kind = FieldKind::Custom;
        f.codec = &animatorControllerCodec();
    }
};

} // namespace sw
