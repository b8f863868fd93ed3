#pragma once
// OpenGL errors are programming errors here: debug builds stop at the first one, naming the place.
namespace sw::render {

#ifdef NDEBUG
inline void checkGl(const char*) {}
#else
void checkGl(const char* where);
#endif

} // namespace sw::render
