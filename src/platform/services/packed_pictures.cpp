/*
 * Keeps a sorted list of the PNG names found in one folder and decodes a picture from there on
 * request. useFolder must run before load, which accepts only listed names; the list is a
 * snapshot, so files added later stay unknown until the next useFolder. Decoded pictures are not
 * kept: each load reads the file again.
 */
#include "platform/services/packed_pictures.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/type_info.h"
#include "platform/services/file_ops.h"

namespace sw {

namespace {
constexpr std::string_view kSuffix = ".png";
// Far above any picture drawn at build time; a file this large is not one of them.
constexpr std::size_t kMaxFileBytes = 8u << 20;
// Initialised for its side effect: the comma expression registers a reset that empties the list,
// then yields true.
[[maybe_unused]] const bool registeredForTests =
    (ClassState::add("PackedPictures", [] { PackedPictures::get().useFolder({}); }), true);
} // namespace

PackedPictures& PackedPictures::get() {
    static PackedPictures pictures;
    return pictures;
}

void PackedPictures::useFolder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    names_.clear();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string file = entry.path().filename().string();
        // The strict size test drops a file called just ".png", whose name would be empty.
        if (file.size() > kSuffix.size() && file.ends_with(kSuffix)) names_.push_back(file.substr(0, file.size() - kSuffix.size()));
    }
    // Directory iteration has no guaranteed order; sorting makes names() repeatable.
    std::sort(names_.begin(), names_.end());
}

std::optional<Picture> PackedPictures::load(std::string_view name) const {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) {
        note("There is no picture \"" + std::string(name) + "\" in " + folder_.generic_string());
        return std::nullopt;
    }
    const std::filesystem::path path = folder_ / (std::string(name) + std::string(kSuffix));
    const FileContents file = readFileUpTo(path, kMaxFileBytes);
    // Still needed for a listed name, since the file may have vanished or exceed the limit.
    if (file.status != FileContents::Status::ok) {
        note("Cannot read the picture " + path.generic_string());
        return std::nullopt;
    }
    PictureDecode decoded = decodePicture(file.bytes);
    if (!decoded.error.empty()) {
        note("The picture " + path.generic_string() + " is damaged: " + decoded.error);
        return std::nullopt;
    }
    return std::move(decoded.picture);
}

} // namespace sw
