#pragma once
// One uniform of one program, with the value last sent to it: a program keeps its uniforms,
// so a value that did not change is not sent again. Set it only while its program is in use.

#include <GLES3/gl3.h>

#include <array>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlState.h"

namespace engine {

inline void SendUniform(GLint at, int value) {
    glUniform1i(at, value);
}
inline void SendUniform(GLint at, float value) {
    glUniform1f(at, value);
}
inline void SendUniform(GLint at, const glm::vec2& value) {
    glUniform2fv(at, 1, glm::value_ptr(value));
}
inline void SendUniform(GLint at, const glm::vec3& value) {
    glUniform3fv(at, 1, glm::value_ptr(value));
}
inline void SendUniform(GLint at, const glm::vec4& value) {
    glUniform4fv(at, 1, glm::value_ptr(value));
}
inline void SendUniform(GLint at, const Color& value) {
    glUniform4f(at, value.r, value.g, value.b, value.a);
}
inline void SendUniform(GLint at, const glm::mat4& value) {
    glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}
template <size_t N>
void SendUniform(GLint at, const std::array<glm::vec3, N>& value) {
    glUniform3fv(at, static_cast<GLsizei>(N), glm::value_ptr(value[0]));
}

template <class T>
class GlUniform {
public:
    GlUniform(const GlProgram& program, const char* name) : location_(program.Uniform(name)) {}

    void Set(GlState& state, const T& value) {
        if (location_ < 0 || (sent_ && value_ == value)) {
            return;
        }
        value_ = value;
        sent_ = true;
        SendUniform(location_, value);
        state.CountUniforms();
    }

private:
    GLint location_;
    T value_{};
    bool sent_ = false;
};

}  // namespace engine
