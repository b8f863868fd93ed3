/*
 * Loads a compiled message catalogue into a map from English text to translation and answers
 * lookups from it. Reading a file checks its kind and size, then hands its bytes to the parser,
 * which takes the byte order from the magic number and walks two parallel tables: entry i of one
 * locates an English text, entry i of the other its translation. Both texts are copied into the
 * map, so the bytes are needed only during parsing.
 */
#include "platform/core/translation.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace sw {

namespace {
constexpr std::uint32_t kMagic = 0x950412de;
// The same four bytes in reverse: reading this value means the file was written in the other byte
// order, so each later word is swapped.
constexpr std::uint32_t kSwappedMagic = 0xde120495;
// A catalogue of a few hundred texts is tens of kilobytes; a file far past that is not one.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

class Words {
public:
    Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    bool at(std::size_t offset, std::uint32_t& out) const {
        // Testing the offset first keeps the unsigned subtraction from wrapping. In 28 bytes,
        // offset 24 passes and 25 fails, with 3 bytes left.
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
        std::uint32_t w;
        std::memcpy(&w, bytes_.data() + offset, 4);
        out = swapped_ ? __builtin_bswap32(w) : w;
        return true;
    }

    // The string that table entry `index` of the table at `table` describes (length, then offset).
    bool string(std::uint32_t table, std::uint32_t index, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        // Each entry is two 4-byte words: with the table at 28, entry 2 has its length at 44 and
        // its offset at 48.
        const std::size_t entry = std::size_t{table} + std::size_t{index} * 8;
        if (!at(entry, length) || !at(entry + 4, offset)) return false;
        if (offset > bytes_.size() || bytes_.size() - offset < std::size_t{length}) return false;
        out = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_;
};
} // namespace

bool Catalogue::read(const std::filesystem::path& file, std::string& error) {
    texts_.clear();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + ": no such catalogue";
        return false;
    }
    if (size > kMaxFileBytes) {
        error = file.string() + ": too large for a catalogue";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = file.string() + ": could not be read";
        return false;
    }
    return parse(bytes, file.string(), error);
}

bool Catalogue::parse(std::string_view bytes, const std::string& name, std::string& error) {
    texts_.clear();
    // Drops the texts gathered so far, so a failure midway leaves no half-filled catalogue.
    const auto damaged = [&](const char* why) {
        texts_.clear();
        error = name + ": not a message catalogue (" + why + ")";
        return false;
    };
    std::uint32_t magic = 0;
    if (bytes.size() < 28) return damaged("too short");
    std::memcpy(&magic, bytes.data(), 4);
    if (magic != kMagic && magic != kSwappedMagic) return damaged("wrong magic number");
    const Words words(bytes, magic == kSwappedMagic);
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    words.at(4, revision);
    words.at(8, count);
    words.at(12, originals);
    words.at(16, translations);
    if ((revision >> 16) > 1) return damaged("unknown revision");
    // Each text takes 8 bytes in both tables, so a 28-byte file can hold at most one; this bounds
    // the loop before it starts.
    if (count > bytes.size() / 16) return damaged("more texts than the file holds");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view english, translated;
        if (!words.string(originals, i, english) || !words.string(translations, i, translated))
            return damaged("a text lies outside the file");
        // The empty text carries the catalogue's header; plural forms and contexts are not used
        // by the game, and an untranslated entry keeps the English.
        if (english.empty() || translated.empty()) continue;
        // A NUL separates plural forms and \x04 ends a context.
        if (english.find('\0') != std::string_view::npos || english.find('\x04') != std::string_view::npos) continue;
        // With a duplicate English text, emplace keeps the first translation.
        texts_.emplace(std::string(english), std::string(translated));
    }
    return true;
}

std::string_view Catalogue::find(std::string_view english) const {
    const auto it = texts_.find(english);
    // On a miss the result views the caller's own characters, so it lasts only as long as they do.
    return it == texts_.end() ? english : std::string_view(it->second);
}

Translation& Translation::get() {
    static Translation translation;
    return translation;
}

// Replacing the catalogue invalidates translations handed out earlier as views into the old map.
void Translation::use(std::string language, Catalogue catalogue) {
    language_ = std::move(language);
    catalogue_ = std::move(catalogue);
}

} // namespace sw
