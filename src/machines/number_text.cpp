/*
 * Joins the three components with `num`, in brackets and separated by commas.
 */
#include "machines/number_text.h"

#include "platform/core/log.h"

namespace sw {

std::string vectorText(const glm::vec3& v) { return "[" + num(v.x) + ", " + num(v.y) + ", " + num(v.z) + "]"; }

} // namespace sw
