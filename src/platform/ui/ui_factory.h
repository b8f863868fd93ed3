#pragma once
// UI trees built in code (tests, tools, screens made at run time), as a scene file would build
// them: a canvas at a root, and elements placed by rectangle in their parent.
#include <string>

#include "platform/ui/rect.h"

namespace sw {

class Object;
class World;

// A root object with a Canvas and a RectTransform.
Object& createCanvas(World& world, std::string name, int sortOrder = 0);
// A child element covering `rect` of its parent, measured from the parent's bottom-left corner in
// the parent's units, with its pivot at its centre.
Object& createElement(Object& parent, std::string name, Rect rect);

} // namespace sw
