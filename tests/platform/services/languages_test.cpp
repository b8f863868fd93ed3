/*
 * Checks how the game's language is found and put to use. A locale name is reduced to a language
 * code, the environment variables are weighed against the languages on offer, and the chosen
 * language is then loaded from a folder of catalogues. The environment is a map behind a lookup
 * function, so the variables of the test process play no part. Only the last test touches the
 * shared Translation, which must stay English when loading fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/core/translation.h"
#include "platform/services/languages.h"

namespace sw {
namespace {

constexpr std::string_view kOffered[] = {"en", "de", "fr", "es"};

TEST(Languages, ALocaleNameGivesItsLanguage) {
    // Territory, encoding and modifier are dropped and capitals lowered, so "ES_es" gives "es". C,
    // POSIX and an empty name stand for no language.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"}, {"es", "es"}, {"ES_es", "es"}, {"de_AT@euro", "de"},
        {"en_GB.utf8", "en"}, {"C", ""}, {"C.UTF-8", ""}, {"POSIX", ""}, {"", ""},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(Languages, TheEnvironmentPicksTheFirstOfferedLanguage) {
    using Env = std::map<std::string, std::string>;
    const struct Case {
        Env env;
        const char* language;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
        // GNU's list of preferences comes first, past languages the game lacks.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:es:de"}}, "es"},
        {{{"LANGUAGE", "fr"}}, "fr"},
        // A C locale asks for untranslated text, whatever the list says.
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {{{"LANG", "it_IT.UTF-8"}}, ""},
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "pt_BR:pt"}}, ""},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, with null for a variable that is not set.
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(languageFromEnvironment(kOffered, lookup), c.language) << testing::PrintToString(c.env);
    }
}

TEST(Languages, AMissingCatalogueLeavesEnglish) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "languages-missing";
    // A folder left by an earlier run could hold a catalogue.
    std::filesystem::remove_all(dir);
    std::string error;
    EXPECT_FALSE(useLanguage("de", dir, error));
    EXPECT_NE(error.find("no such catalogue"), std::string::npos) << error;
    EXPECT_EQ(Translation::get().language(), "en");
    // English succeeds with the same missing folder, so it needs no catalogue.
    EXPECT_TRUE(useLanguage("en", dir, error));
    EXPECT_EQ(Translation::get().language(), "en");
}

} // namespace
} // namespace sw
