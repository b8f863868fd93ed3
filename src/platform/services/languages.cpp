/*
 * Turns the environment's locale settings into one of the offered language codes, and installs a
 * language's catalogue in the shared Translation. Each candidate passes through languageOfLocale
 * before it is compared, so the offered codes must be lower case and carry no territory. An empty
 * result means that nothing matched.
 */
#include "platform/services/languages.h"

#include <algorithm>
#include <cctype>

#include "platform/core/translation.h"

namespace sw {

namespace {
constexpr std::string_view kEnglish = "en";
constexpr const char* kDomain = "sitework.mo";

bool offers(std::span<const std::string_view> offered, std::string_view language) {
    return std::find(offered.begin(), offered.end(), language) != offered.end();
}
} // namespace

// Cuts at the first separator before testing for C, so "C.UTF-8" also yields nothing, while
// "pt_BR.UTF-8" becomes "pt".
std::string languageOfLocale(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@");
    const std::string_view language = locale.substr(0, end);
    if (language.empty() || language == "C" || language == "POSIX") return {};
    std::string code(language);
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code;
}

std::string languageFromEnvironment(std::span<const std::string_view> offered, const EnvironmentLookup& getenv) {
    const auto value = [&](const char* name) -> std::string_view {
        const char* v = getenv(name);
        return v ? std::string_view(v) : std::string_view();
    };
    // A variable that is set but empty counts as unset and falls through to the next.
    std::string_view locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    // GNU's LANGUAGE list is a preference among translations, heeded only when a real locale is
    // set: a C locale asks for untranslated text.
    if (!languageOfLocale(locale).empty() || locale.empty()) {
        std::string_view list = value("LANGUAGE");
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            // With "fr:de_DE" and only "en" and "de" offered, the first pass matches nothing and
            // the second returns "de".
            const std::string language = languageOfLocale(list.substr(0, colon));
            if (offers(offered, language)) return language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    const std::string language = languageOfLocale(locale);
    return offers(offered, language) ? language : std::string();
}

bool useLanguage(const std::string& language, const std::filesystem::path& localeDir, std::string& error) {
    Catalogue catalogue;
    // English skips the read and goes on with an empty catalogue. Filling a local one first keeps
    // a failed read out of Translation.
    if (language != kEnglish && !catalogue.read(localeDir / language / "LC_MESSAGES" / kDomain, error)) {
        Translation::get().use(std::string(kEnglish), {});
        return false;
    }
    Translation::get().use(language, std::move(catalogue));
    return true;
}

} // namespace sw
