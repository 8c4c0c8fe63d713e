#pragma once
// A linked GLSL ES 3.00 program made of one vertex and one fragment shader.

#include <GLES3/gl3.h>

#include <memory>
#include <string>

namespace engine {

class GlState;

class GlProgram {
public:
    // Compiles and links; throws std::runtime_error naming the program and carrying the
    // driver's log when either step fails. Like GlName, deletes only while `context` lives.
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
              std::weak_ptr<GlState> context);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Get() const { return program_; }
    // The location of a uniform; -1 (which GL ignores) when the program has none of that name.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint Compile(GLenum stage, const char* source) const;

    std::string name_;
    GLuint program_ = 0;
    std::weak_ptr<GlState> context_;
};

}  // namespace engine
