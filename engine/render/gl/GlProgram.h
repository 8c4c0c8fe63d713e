#pragma once
// A linked GLSL ES 3.00 program made of one vertex and one fragment shader, taken from a
// program cache when it holds the program and stored into it when not.

#include <GLES3/gl3.h>

#include <memory>
#include <string>

namespace engine {

class GlProgramCache;
class GlState;

class GlProgram {
public:
    // Loads `name` from `cache` (none: no cache), or compiles and links and stores it there;
    // throws std::runtime_error naming the program and carrying the driver's log when
    // compiling or linking fails. Like GlName, deletes only while `context` lives.
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
              std::weak_ptr<GlState> context, const GlProgramCache* cache = nullptr);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Get() const { return program_; }
    // The location of a uniform; -1 (which GL ignores) when the program has none of that name.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    void Link(const char* vertexSource, const char* fragmentSource, const GlProgramCache* cache);
    GLuint Compile(GLenum stage, const char* source) const;

    std::string name_;
    GLuint program_ = 0;
    std::weak_ptr<GlState> context_;
};

}  // namespace engine
