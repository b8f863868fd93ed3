#pragma once
// The check that every text a scene shows fits its box in the language in use, drawn as the UI
// pass draws it (shrunk down to kSmallestTextShare where it must be): `sitework --check-texts`
// runs it over every scene in every language.
#include <string>
#include <vector>

namespace sw {

class Object;
namespace render {
class FontLibrary;
}

struct TextOverflow {
    std::string path;      // the text's object
    std::string text;      // as shown, translated
    int width = 0;         // its size at the smallest size it may take, in canvas units
    int height = 0;
    float boxWidth = 0;    // its box, in canvas units
    float boxHeight = 0;
};

// The texts below `root` (shown or not) that overflow their boxes on the screen as it is now.
std::vector<TextOverflow> overflowingTexts(const Object& root, render::FontLibrary& fonts);

} // namespace sw
