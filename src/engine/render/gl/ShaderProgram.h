#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

/// A linked pair of shaders. The setters act on the program in use.
class ShaderProgram {
public:
    /// Throws with the driver's message when a shader does not compile.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void Use() const;

    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, glm::vec4 value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, std::span<const glm::vec4> values) const;

private:
    int Location(const char* name) const;

    unsigned m_Program;
};
