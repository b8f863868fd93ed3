#pragma once
// Which language to speak: the system's locale as the environment names it, and the catalogue of
// a language from the game's locale folder (LANG/LC_MESSAGES/sitework.mo, as msgfmt installs it).
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace sw {

using EnvironmentLookup = std::function<const char*(const char*)>;

// The language code ("de" of "de_DE.UTF-8") of a locale name; empty for C, POSIX and nothing.
std::string languageOfLocale(std::string_view locale);

// The first of the `offered` languages that the environment asks for: each entry of LANGUAGE's
// list in turn, then the locale of messages (LC_ALL, else LC_MESSAGES, else LANG). Empty when
// none is offered, so the caller keeps its default.
std::string languageFromEnvironment(std::span<const std::string_view> offered, const EnvironmentLookup& getenv);

// Makes `language` the one the game shows, with its catalogue from `localeDir`; English needs no
// catalogue. False with the reason in `error` when the catalogue can't be read: English is shown.
bool useLanguage(const std::string& language, const std::filesystem::path& localeDir, std::string& error);

} // namespace sw
