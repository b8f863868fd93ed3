#pragma once
#include <filesystem>

namespace sw {

// Where the game keeps its files when no --data-dir is given: $XDG_DATA_HOME/sitework, or
// ~/.local/share/sitework when XDG_DATA_HOME is unset, empty or relative (relative values are
// invalid by the XDG rules). The folder is not created here; whoever writes first creates it.
std::filesystem::path defaultDataDir();

} // namespace sw
