/*
 * Builds every clip up front by running a fixed table of synth recipes, then answers lookups by
 * scanning the resulting list. Each recipe gets a seed derived from the library's seed and its
 * place in the table. Lookups hand out shared pointers, so a clip lives on while a source still
 * plays it.
 */
#include "platform/audio/clip_library.h"

#include <stdexcept>

#include "platform/audio/synth.h"

namespace sw::audio {

namespace {

using Recipe = Clip (*)(std::uint64_t);

// Each recipe gets its own stream so that adding a clip never changes the others.
constexpr Recipe kRecipes[] = {synth::click,       synth::success,     synth::whoosh,
                               synth::engineLoop,  synth::slewingLoop, synth::trolleyLoop,
                               synth::winchLoop,   synth::pourLoop,    synth::applause,
                               synth::hydraulicLoop, synth::beeperLoop, synth::drumLoop,
                               synth::engineLoadLoop, synth::locked};

// The seed depends on the recipe's index, so a new recipe belongs at the end of kRecipes: one put
// in the middle would shift the seeds of those after it. The arithmetic is unsigned and wraps.
std::uint64_t streamSeed(std::uint64_t seed, std::size_t recipe) {
    return seed * 0x100000001B3ull + 0x9E3779B97F4A7C15ull * (recipe + 1);
}

} // namespace

ClipLibrary::ClipLibrary(std::uint64_t seed) {
    for (std::size_t i = 0; i < std::size(kRecipes); ++i)
        clips_.push_back(std::make_shared<const Clip>(kRecipes[i](streamSeed(seed, i))));
}

ClipPtr ClipLibrary::find(std::string_view name) const {
    for (const ClipPtr& clip : clips_)
        if (clip->name() == name) return clip;
    return nullptr;
}

// The list of known names is put together only once the lookup has failed.
ClipPtr ClipLibrary::get(std::string_view name) const {
    if (ClipPtr clip = find(name)) return clip;
    std::string known;
    for (const std::string& n : names()) known += (known.empty() ? "" : ", ") + n;
    throw std::out_of_range("no sound named \"" + std::string(name) + "\" (there are: " + known + ")");
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    for (const ClipPtr& clip : clips_) out.push_back(clip->name());
    return out;
}

} // namespace sw::audio
