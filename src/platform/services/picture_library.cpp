/*
 * Keeps pictures in one process-wide map under generated names, starting at "picture:1".
 */
#include "platform/services/picture_library.h"

#include "platform/core/type_info.h"

namespace sw {

namespace {
[[maybe_unused]] const bool registeredForTests =
    (ClassState::add("PictureLibrary", [] { PictureLibrary::get().clear(); }), true);
}

PictureLibrary& PictureLibrary::get() {
    static PictureLibrary library;
    return library;
}

std::string PictureLibrary::add(Picture picture) {
    // The counter isn't reset by remove or clear, so an old name never comes to mean a different
    // picture.
    std::string name = std::string(kPrefix) + std::to_string(next_++);
    pictures_.emplace(name, std::move(picture));
    return name;
}

void PictureLibrary::remove(const std::string& name) { pictures_.erase(name); }

// The pointer survives later adds, but not the removal of its own entry.
const Picture* PictureLibrary::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

} // namespace sw
