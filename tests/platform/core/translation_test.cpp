/*
 * Builds message catalogues in memory, byte by byte, and checks how Catalogue reads them: which
 * texts it finds, which fall back to English, and how it refuses damaged or missing files. The
 * builder writes either byte order, and the damage cases patch fixed offsets in its little-endian
 * output, so a change to its layout must be carried over to them. The last test hands a parsed
 * catalogue to the program-wide Translation, which tr reads, and then puts English back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/translation.h"

namespace sw {
namespace {

// A message catalogue as msgfmt lays it out: a header of seven words, the table of English texts,
// the table of translations (each entry a length and an offset), then the strings.
std::string catalogueBytes(const std::vector<std::pair<std::string, std::string>>& texts, bool bigEndian = false) {
    // Seven words of 4 bytes make the 28 at which the first table starts. Each table takes 8 bytes
    // a text, so the four German entries put the second table at 60 and the strings at 92.
    std::vector<std::uint32_t> words = {0x950412de, 0, static_cast<std::uint32_t>(texts.size()), 28,
                                        static_cast<std::uint32_t>(28 + 8 * texts.size()), 0, 0};
    std::string strings;
    const std::uint32_t stringsAt = static_cast<std::uint32_t>(28 + 16 * texts.size());
    std::vector<std::uint32_t> originals, translations;
    for (const auto& [english, _] : texts) {
        // The length leaves out the closing zero byte, and the offset counts from the start of the
        // file. It must be taken before the string is appended.
        originals.insert(originals.end(), {static_cast<std::uint32_t>(english.size()),
                                           static_cast<std::uint32_t>(stringsAt + strings.size())});
        strings += english + '\0';
    }
    for (const auto& [_, translated] : texts) {
        translations.insert(translations.end(), {static_cast<std::uint32_t>(translated.size()),
                                                 static_cast<std::uint32_t>(stringsAt + strings.size())});
        strings += translated + '\0';
    }
    words.insert(words.end(), originals.begin(), originals.end());
    words.insert(words.end(), translations.begin(), translations.end());
    std::string bytes;
    // Only the words depend on the byte order; the strings are the same in both. The first byte of
    // the file is 0x95 in big-endian and 0xde in little-endian.
    for (std::uint32_t w : words)
        for (int b = 0; b < 4; ++b) bytes += static_cast<char>(bigEndian ? (w >> (24 - 8 * b)) & 0xff : (w >> (8 * b)) & 0xff);
    return bytes + strings;
}

const std::vector<std::pair<std::string, std::string>> kGerman = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"Main menu", "Hauptmenü"},
    {"Back", "Zurück"},
    {"Untranslated", ""},
};

TEST(Catalogue, FindsTranslationsAndKeepsEnglishForTheRest) {
    for (const bool bigEndian : {false, true}) {
        Catalogue c;
        std::string error;
        ASSERT_TRUE(c.parse(catalogueBytes(kGerman, bigEndian), "de.mo", error)) << error;
        EXPECT_EQ(c.find("Main menu"), "Hauptmenü");
        EXPECT_EQ(c.find("Back"), "Zurück");
        // An empty translation and a text the catalogue lacks both stay in English; the header is
        // no text of the game's.
        EXPECT_EQ(c.find("Untranslated"), "Untranslated");
        EXPECT_EQ(c.find("Well done!"), "Well done!");
        EXPECT_EQ(c.find(""), "");
        // Only the two real translations count, not the header or the empty one.
        EXPECT_EQ(c.size(), 2u);
    }
}

TEST(Catalogue, RefusesDamagedFilesAndStaysEmpty) {
    const std::string good = catalogueBytes(kGerman);
    std::string badMagic = good;
    badMagic[0] = 'x';
    std::string pastTheEnd = good;
    // The first table starts at 28 and its second entry at 36, with the length in bytes 36 to 39
    // and the offset in 40 to 43. Byte 43 is the offset's highest, which makes it over two
    // thousand million.
    pastTheEnd[28 + 8 + 7] = '\x7f';   // the second text's offset points far past the file
    std::string tooMany = good;
    // The low two bytes of the count, the third word: 65535 texts, whose tables alone would need
    // about a megabyte.
    tooMany[8] = '\xff';
    tooMany[9] = '\xff';
    // Each reason is the part of the message in brackets. Cutting 12 bytes from the end removes
    // the empty translation, "Zurück" and the last bytes of "Hauptmenü", so entries in an intact
    // table point past the end.
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "too short"},
        {"cut in its header", good.substr(0, 20), "too short"},
        {"wrong magic", badMagic, "wrong magic number"},
        {"cut in its strings", good.substr(0, good.size() - 12), "a text lies outside the file"},
        {"an offset past the end", pastTheEnd, "a text lies outside the file"},
        {"more texts than bytes", tooMany, "more texts than the file holds"},
    };
    for (const Case& c : cases) {
        Catalogue catalogue;
        std::string error;
        // Filled with a good catalogue first, so the checks below show that a refused parse also
        // drops what was there before.
        ASSERT_TRUE(catalogue.parse(good, "de.mo", error));
        EXPECT_FALSE(catalogue.parse(c.bytes, "de.mo", error)) << c.what;
        EXPECT_EQ(error, std::string("de.mo: not a message catalogue (") + c.reason + ")") << c.what;
        EXPECT_EQ(catalogue.size(), 0u) << c.what;
        EXPECT_EQ(catalogue.find("Main menu"), "Main menu") << c.what;
    }
}

TEST(Catalogue, AMissingFileIsAnError) {
    Catalogue c;
    std::string error;
    EXPECT_FALSE(c.read("/nonexistent/de.mo", error));
    EXPECT_EQ(error, "/nonexistent/de.mo: no such catalogue");
}

TEST(Translation, TrShowsTheLanguageInUse) {
    Catalogue german;
    std::string error;
    ASSERT_TRUE(german.parse(catalogueBytes(kGerman), "de.mo", error));
    Translation::get().use("de", std::move(german));
    EXPECT_EQ(Translation::get().language(), "de");
    EXPECT_EQ(tr("Main menu"), "Hauptmenü");
    // An empty catalogue has no translations, so tr gives the English back. Translation outlives
    // the test, and German would otherwise stay in use for whatever runs next.
    Translation::get().use("en", {});
    EXPECT_EQ(tr("Main menu"), "Main menu");
}

} // namespace
} // namespace sw
