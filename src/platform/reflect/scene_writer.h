#pragma once
// Scene and template files written from object trees, in the form the loader reads: objects with
// their settings, components with each field that differs from its class's default, references as
// absolute paths. Loading what it writes gives the same objects and values back.
#include <ostream>
#include <string>
#include <string_view>

namespace sw {

class Object;
class Scene;

void writeScene(const Scene& scene, std::ostream& out);
// A template file: one object tree, whose absolute paths start at `root`.
void writeTemplate(const Object& root, std::ostream& out);

// A text as YAML reads it back: plain when that is safe, double-quoted otherwise.
std::string yamlText(std::string_view text);

} // namespace sw
