#pragma once
// Owner of one OpenGL object name (a buffer, texture, framebuffer, renderbuffer or vertex
// array). It deletes the object only while the backend that made it lives: the backend's
// GlState stands for the context, and an asset may outlive both (its NativeResource slot keeps
// the owner).

#include <GLES3/gl3.h>

#include <memory>

namespace engine {

class GlState;

enum class GlKind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray };

class GlName {
public:
    GlName() = default;
    // Generates a new object; `context` expires when the backend is destroyed.
    GlName(GlKind kind, std::weak_ptr<GlState> context);
    ~GlName();
    GlName(GlName&& other) noexcept;
    GlName& operator=(GlName&& other) noexcept;
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    void Release();

    GlKind kind_ = GlKind::Buffer;
    GLuint name_ = 0;
    std::weak_ptr<GlState> context_;
};

}  // namespace engine
