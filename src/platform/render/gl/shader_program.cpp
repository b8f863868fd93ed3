/*
 * Compiles a vertex and a fragment shader, links them and sets uniforms by name. The constructor
 * does all the building and throws when a step fails, so an object that exists holds a linked
 * program. Call use() before set(): the setters write to whichever program is in use. Each
 * uniform's location is looked up once and then kept, which works because the program is not
 * linked again.
 */
#include "platform/render/gl/shader_program.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace sw::render {
namespace {

// The reported length includes the closing NUL and is 0 when there is no log. The buffer holds at
// least one byte, and returning through c_str() cuts the text at the first NUL, so a length of 0
// gives an empty string.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log.c_str();
}

GLuint compile(std::string_view name, GLenum stage, std::initializer_list<const char*> parts) {
    const GLuint shader = glCreateShader(stage);
    const std::vector<const char*> sources(parts);
    // A null length array tells OpenGL that the parts are NUL-terminated.
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw ShaderError("the " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                          " shader of '" + std::string(name) + "' does not compile: " + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::initializer_list<const char*> vertexParts,
                             std::initializer_list<const char*> fragmentParts)
    : name_(name) {
    const GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexParts);
    GLuint fragment = 0;
    try {
        fragment = compile(name, GL_FRAGMENT_SHADER, fragmentParts);
    } catch (...) {
        // Nothing owns the vertex shader yet, so it would leak if the fragment shader failed to
        // compile.
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion, so the program keeps both until it is
    // deleted itself.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        glDeleteProgram(program_);
        throw ShaderError("the shader program '" + name_ + "' does not link: " + log.c_str());
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

void ShaderProgram::use() const {
    glUseProgram(program_);
}

int ShaderProgram::location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it == locations_.end()) {
        // A name the program lacks gives -1, which is kept like any other location; glUniform
        // calls ignore it.
        it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
    }
    return it->second;
}

void ShaderProgram::set(const char* uniform, int value) {
    glUniform1i(location(uniform), value);
}
void ShaderProgram::set(const char* uniform, float value) {
    glUniform1f(location(uniform), value);
}
void ShaderProgram::set(const char* uniform, glm::vec2 value) {
    glUniform2fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* uniform, glm::vec3 value) {
    glUniform3fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* uniform, glm::vec4 value) {
    glUniform4fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace sw::render
