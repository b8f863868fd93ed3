#pragma once
// Pictures the game draws itself rather than loading: UI icons and machine pictograms.
// Icons are white so the UI can tint them; machine pictograms are in their own colours.
#include "platform/render/image.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sw::render::sprites {

class UnknownSprite : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A size x size picture. Throws UnknownSprite (listing the known names) for a name not in names().
Image make(std::string_view name, int size);
const std::vector<std::string>& names();

} // namespace sw::render::sprites
