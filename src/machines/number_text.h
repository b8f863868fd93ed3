#pragma once
// Three numbers as the machines' diagnostic lines write them: [x, y, z], each number in the log's
// plain form, as scene files and field checks print them too.
#include <string>

#include <glm/vec3.hpp>

namespace sw {

std::string vectorText(const glm::vec3& v);

} // namespace sw
