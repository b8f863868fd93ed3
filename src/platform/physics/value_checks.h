#pragma once
// Shared wording of the checks that the physics components make of their scene values.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/log.h"
#include "platform/core/type_info.h"

namespace sw::checks {

inline void positive(std::vector<FieldProblem>& out, const char* field, float value) {
    if (!(value > 0)) out.push_back({field, "must be above 0, found " + num(value)});
}

inline void notNegative(std::vector<FieldProblem>& out, const char* field, float value) {
    if (!(value >= 0)) out.push_back({field, "must not be negative, found " + num(value)});
}

inline void notNegative(std::vector<FieldProblem>& out, const char* field, const glm::vec3& v) {
    if (!(v.x >= 0 && v.y >= 0 && v.z >= 0))
        out.push_back({field, "must not be negative, found [" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + "]"});
}

} // namespace sw::checks
