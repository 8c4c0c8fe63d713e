/*
 * Builds a linked GL program, from a cached binary when the cache yields one and by compiling both
 * shaders when it does not. The constructor tries the cache first and falls back to Link, which
 * compiles, links and hands the result to the cache for later runs. A compile or link failure
 * frees the GL objects made so far and throws, so a constructed object holds a linked program.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/GlProgramCache.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

template <class GetLength, class GetLog>
std::string InfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating NUL in the length and reports 0 when there is no log; the one-byte
    // minimum keeps log.data() a valid empty string then.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

}  // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
                     std::weak_ptr<GlState> context, const GlProgramCache* cache)
    : name_(std::move(name)), context_(std::move(context)) {
    if (cache) {
        program_ = cache->Load(name_, vertexSource, fragmentSource);
    }
    if (program_ == 0) {
        Link(vertexSource, fragmentSource, cache);
    }
}

void GlProgram::Link(const char* vertexSource, const char* fragmentSource,
                     const GlProgramCache* cache) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    program_ = glCreateProgram();
    // The hint takes effect at the next link, so it has to be set before glLinkProgram.
    if (cache) {
        cache->PrepareLink(program_);
    }
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only flagged here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::string log = InfoLog(program_, glGetProgramiv, glGetProgramInfoLog);
        // A throwing constructor never reaches the destructor, so the program is deleted here.
        glDeleteProgram(program_);
        throw std::runtime_error("GL program '" + name_ + "' does not link: " + log);
    }
    if (cache) {
        cache->Store(name_, vertexSource, fragmentSource, program_);
    }
}

GlProgram::~GlProgram() {
    if (!context_.expired()) {
        glDeleteProgram(program_);
    }
}

GLuint GlProgram::Compile(GLenum stage, const char* source) const {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error("GL program '" + name_ + "': the " +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace engine
