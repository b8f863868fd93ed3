#pragma once
// What the names of things the UI draws by name (sprites, pictures) share: the letters they may
// use, and the check of a scene file's name against the names there are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Whether `name` may stand for a `kind` of thing ("sprite", "picture"): made of letters, digits,
// - and _ (a name that is also a file name, with nothing that could leave a folder), and, once the
// program has said which there are (`known`), one of them; empty is always taken. On failure
// `error` says why and lists the names there are, or says `noneHint` instead when there are none.
bool checkDrawnName(std::string_view name, std::string_view kind, const std::optional<std::vector<std::string>>& known,
                    std::string_view noneHint, std::string& error);

} // namespace sw
