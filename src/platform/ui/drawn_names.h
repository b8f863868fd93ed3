#pragma once
// What the names of things the UI draws by name (sprites, pictures) share: the letters they may
// use, and how a list of them reads in an error.
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Letters, digits, - and _: a name that is also a file name, with nothing that could leave a folder.
bool isDrawnName(std::string_view name);
// "a, b, c".
std::string listedNames(const std::vector<std::string>& names);

} // namespace sw
