#pragma once
// A linked vertex + fragment program with uniform setters by name.
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace sw::render {

class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ShaderProgram {
public:
    // Each stage is the concatenation of its parts; the first part carries the #version line.
    // Throws ShaderError with the driver's log when a stage does not compile or the program
    // does not link.
    ShaderProgram(std::string_view name, std::initializer_list<const char*> vertexParts,
                  std::initializer_list<const char*> fragmentParts);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void use() const;
    // Uniforms the compiler optimised away are silently ignored, as OpenGL does.
    void set(const char* uniform, int value);
    void set(const char* uniform, float value);
    void set(const char* uniform, glm::vec2 value);
    void set(const char* uniform, glm::vec3 value);
    void set(const char* uniform, glm::vec4 value);
    void set(const char* uniform, const glm::mat4& value);

private:
    int location(const char* uniform);

    std::string name_;
    std::uint32_t program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

} // namespace sw::render
