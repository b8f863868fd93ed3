#pragma once
// An error in a scene or template file, with its place: file, line and column, the object and the
// field it concerns. Every error reads the same way, so a level author can jump to it:
//   assets/scenes/MainMenu.yaml:12:7: /Canvas/pnMain: MainMenuUI.pnHelp: no object at ../Help (the nearest is /Canvas)
#include <string>
#include <vector>

namespace sw {

struct LoadError {
    std::string file;
    int line = 0;        // 1-based; 0 when the error has no place in the file (unreadable file)
    int column = 0;
    std::string object;  // the object's path, or "" when the error is not about one object
    std::string field;   // "Class.field", a key such as "transform.position", or ""
    std::string message;

    std::string text() const;
};

// A report lists this many errors, then says how many more there are.
inline constexpr std::size_t kMaxListedErrors = 100;

// Errors in reading order: files in the order they first appear, then by line and column.
void sortErrors(std::vector<LoadError>& errors);

// "FILE has N errors:" followed by one error per line, at most kMaxListedErrors, then "and N more".
std::string errorReport(const std::string& file, const std::vector<LoadError>& errors);

} // namespace sw
