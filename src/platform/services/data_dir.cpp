#include "platform/services/data_dir.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace sw {
namespace {

std::filesystem::path homeDir() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    // Services started without a login environment may lack HOME; the password database still knows.
    const passwd* entry = ::getpwuid(::getuid());
    if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
    return "/";
}

} // namespace

std::filesystem::path defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "sitework";
    return homeDir() / ".local" / "share" / "sitework";
}

} // namespace sw
