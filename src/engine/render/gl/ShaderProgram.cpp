/*
 * Compiles and links a pair of shaders, then sets their uniforms by name. Use must come before the
 * setters, because a name is looked up in this program while the value goes to the one in use.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace {

// The version must open the source. Fragment shaders in GLSL ES have no default precision for
// floats, nor has sampler2DArray, so both are stated.
constexpr std::string_view k_Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DArray;\n";

void Attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = fmt::format("{}{}", k_Preamble, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that an empty log still reads as a string; a longer one is cut to fit.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // Marks the shader for deletion; the driver keeps it while it is attached to the program.
    glDeleteShader(shader);
    if (compiled == GL_FALSE) {
        throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : m_Program(glCreateProgram()) {
    Attach(m_Program, GL_VERTEX_SHADER, vertexSource);
    Attach(m_Program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Program);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(m_Program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("The shaders do not link: {}", message.data()));
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(m_Program);
}

void ShaderProgram::Use() const {
    glUseProgram(m_Program);
}

// Gives -1 for a name the linked program does not use, and GL ignores a value sent there. SetLook
// relies on this when it sets an outline width for kinds without an outline.
int ShaderProgram::Location(const char* name) const {
    return glGetUniformLocation(m_Program, name);
}

void ShaderProgram::Set(const char* name, int value) const {
    // GL rejects an integer sent to a float uniform, so the argument's type must match the
    // shader's.
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, glm::vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, glm::vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, glm::vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void ShaderProgram::Set(const char* name, const glm::mat3& value) const {
    // Not transposed, as glm stores matrices by column, like GL.
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void ShaderProgram::Set(const char* name, std::span<const glm::vec4> values) const {
    // The array's bare name stands for its first element, and the values fill it from there.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), reinterpret_cast<const float*>(values.data()));
}
