/*
 * Turns asset names into shared, immutable clips and controllers, and lets component fields hold
 * them by name. A field's codec calls the reference type's load(), which asks the single
 * AnimationAssets, which goes through loadCached() to the cache or the file. Reading a controller
 * calls back into clip() for the clips it names, so these land in the same clip cache. Errors
 * travel back up the same path as text.
 */
#include "platform/anim/animation_assets.h"

#include <cctype>

#include "platform/anim/asset_reader.h"
#include "platform/anim/clip_file.h"

namespace sw {

namespace {
// Asset names are plain file names, so that a scene can't reach outside the asset folders.
bool plainName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the loop below refuses slashes, so "../x"
    // and "a/b" both fail while "walk-2" passes.
    if (name.empty() || name.size() > 128 || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

template <class Asset, class Parse>
std::shared_ptr<const Asset> loadCached(std::map<std::string, std::shared_ptr<const Asset>, std::less<>>& cache,
                                        const std::filesystem::path& folder, std::string_view kind,
                                        std::string_view name, std::string& error, Parse parse) {
    // Only successful loads are cached, so a hit needs no name check, and a name that failed is
    // read again on the next call. A hit leaves `error` untouched.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    if (!plainName(name)) {
        error = "\"" + std::string(name) + "\" is not " + std::string(kind) + " name (letters, digits, _ - .)";
        return nullptr;
    }
    const std::filesystem::path path = folder / (std::string(name) + ".yaml");
    const YamlDocument doc = readYamlFile(path, path.string());
    AssetReader reader(doc);
    std::shared_ptr<const Asset> asset = parse(reader, std::string(name), path.string());
    if (!asset) {
        error = reader.report();
        return nullptr;
    }
    // Parsing a controller may add to the clip cache, but that is a different map from the one
    // filled here.
    cache.emplace(std::string(name), asset);
    return asset;
}
} // namespace

AnimationAssets& AnimationAssets::get() {
    static AnimationAssets assets;
    return assets;
}

// The caches are keyed by name alone, so they must be emptied when the root changes, or old files
// would answer for the new folder. Assets that others still hold stay alive through their shared
// pointers.
void AnimationAssets::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    clips_.clear();
    controllers_.clear();
}

void AnimationAssets::reset() { setRoot("assets"); }

std::shared_ptr<const AnimationClip> AnimationAssets::clip(std::string_view name, std::string& error) {
    return loadCached(clips_, root_ / "animations", "a clip", name, error,
                      [](AssetReader& r, std::string n, std::string file) { return parseClip(r, std::move(n), std::move(file)); });
}

std::shared_ptr<const AnimatorController> AnimationAssets::controller(std::string_view name, std::string& error) {
    return loadCached(controllers_, root_ / "animators", "an animator", name, error,
                      [this](AssetReader& r, std::string n, std::string file) {
                          // The inner callback gives the parser its clips by name, with the reason
                          // for a failure in `why`.
                          return parseController(r, std::move(n), std::move(file),
                                                 [this](const std::string& clipName, std::string& why) {
                                                     return clip(clipName, why);
                                                 });
                      });
}

AnimationClipRef AnimationClipRef::load(std::string_view name, std::string& error) {
    AnimationClipRef ref;
    ref.clip = AnimationAssets::get().clip(name, error);
    // The name is set only on success, so a failed load gives a reference that is empty in both
    // members.
    if (ref.clip) ref.name = std::string(name);
    return ref;
}

AnimatorControllerRef AnimatorControllerRef::load(std::string_view name, std::string& error) {
    AnimatorControllerRef ref;
    ref.controller = AnimationAssets::get().controller(name, error);
    if (ref.controller) ref.name = std::string(name);
    return ref;
}

namespace {
// An empty text is an empty reference: a component may have no clip yet.
template <class Ref>
CustomFieldCodec codecFor(std::string kind) {
    return {std::move(kind),
            [](void* field, std::string_view text, std::string& error) {
                auto& ref = *static_cast<Ref*>(field);
                if (text.empty()) {
                    ref = {};
                    return true;
                }
                // Loading into a temporary keeps the field's old value when the name can't be
                // loaded.
                Ref loaded = Ref::load(text, error);
                if (!loaded) return false;
                ref = std::move(loaded);
                return true;
            },
            [](const void* field) { return static_cast<const Ref*>(field)->name; }};
}
} // namespace

const CustomFieldCodec& animationClipCodec() {
    // Built on the first call and kept until the program ends, so the address that FieldTraits
    // stores stays valid.
    static const CustomFieldCodec codec = codecFor<AnimationClipRef>("animation");
    return codec;
}

const CustomFieldCodec& animatorControllerCodec() {
    static const CustomFieldCodec codec = codecFor<AnimatorControllerRef>("animator");
    return codec;
}

} // namespace sw
