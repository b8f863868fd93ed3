#pragma once
// The game's texts in the player's language. Texts are written in English in scene files and code;
// a translator's catalogue (a .po file compiled by msgfmt into a .mo file) maps each English text
// to its translation. Until a catalogue is chosen, and for a text the catalogue lacks, the English
// text stands.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sw {

// One language's translations, read from a compiled message catalogue.
class Catalogue {
public:
    Catalogue() = default;
    // Reads a .mo file; false with the reason in `error` (a missing file, a damaged one), leaving
    // the catalogue empty.
    bool read(const std::filesystem::path& file, std::string& error);
    // The same from the file's bytes; `name` names it in `error`.
    bool parse(std::string_view bytes, const std::string& name, std::string& error);

    // The translation of `english`, or `english` itself when the catalogue has none.
    std::string_view find(std::string_view english) const;
    std::size_t size() const { return texts_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> texts_;
};

// The language the game shows: its code ("en", "de", ...) and catalogue.
class Translation {
public:
    static Translation& get();

    const std::string& language() const { return language_; }
    void use(std::string language, Catalogue catalogue);

    std::string_view translate(std::string_view english) const { return catalogue_.find(english); }

private:
    std::string language_ = "en";
    Catalogue catalogue_;
};

// The shown form of an English text: tr("Main menu") is "Hauptmenü" while the game speaks German.
inline std::string_view tr(std::string_view english) { return Translation::get().translate(english); }

} // namespace sw
