#pragma once
// The GL state the backend and the UI renderer share, cached so that a state call is made
// only when it changes the state, and every call counted into the backend's RenderStats.
// Whatever binds, enables or uploads goes through here (texture unit 0 is the only one used;
// blending is always source-alpha over; depth compares less-or-equal; the stencil has the
// modes of SetStencil), so the cache is the
// truth. A deleted GL object is forgotten (GlName): its name may come back for a new object,
// which must then be bound again. (A program in use outlives its deletion, so programs need
// no forgetting.)
//
// Made by the backend with the context current; it sets every cached state once, since a
// context may have served an earlier backend. Main thread only.

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"

namespace engine {

enum class GlKind;

class GlState {
public:
    explicit GlState(RenderStats& stats);
    GlState(const GlState&) = delete;
    GlState& operator=(const GlState&) = delete;

    void UseProgram(GLuint program);
    void BindVertexArray(GLuint vertexArray);
    void BindArrayBuffer(GLuint buffer);
    // Element buffers belong to the bound vertex array: binding one outside a vertex array's
    // set-up unbinds the vertex array first, so no array's indices change by accident.
    void BindElementBuffer(GLuint buffer);
    // Sets the element buffer of the bound vertex array (not 0), as its set-up.
    void SetVertexArrayIndices(GLuint buffer);
    void BindTexture(GLuint texture);
    void BindRenderbuffer(GLuint renderbuffer);
    // Draw and read.
    void BindFramebuffer(GLuint framebuffer);
    void BindReadFramebuffer(GLuint framebuffer);
    void BindDrawFramebuffer(GLuint framebuffer);
    struct Framebuffers {
        GLuint read = 0;
        GLuint draw = 0;
    };
    Framebuffers BoundFramebuffers() const { return {readFramebuffer_, drawFramebuffer_}; }
    void RestoreFramebuffers(Framebuffers bound);
    void Viewport(int width, int height);
    void SetBlend(bool enabled);
    void SetDepthTest(bool enabled);
    void SetDepthWrite(bool enabled);
    bool DepthWrite() const { return depthWrite_; }
    enum class ColorWrites { All, Rgb, None };
    void SetColorWrites(ColorWrites writes);
    // Off; Mark: every fragment drawn sets the stencil to 1; Unmarked: fragments are drawn
    // only where the stencil is not 1, and it stays as it is. The write mask stays all ones,
    // so a clear clears the stencil.
    enum class Stencil { Off, Mark, Unmarked };
    void SetStencil(Stencil mode);
    void SetClearColor(Color color);
    void SetUnpackAlignment(int alignment);

    // Calls that change data, counted: uploads add their bytes.
    void BufferData(GLenum target, size_t bytes, const void* data, GLenum usage);
    void BufferSubData(GLenum target, size_t offset, size_t bytes, const void* data);
    void TexImage2D(GLenum internalFormat, int width, int height, GLenum format, const void* pixels,
                    size_t bytesPerPixel);
    void TexSubImage2D(int x, int y, int width, int height, GLenum format, const void* pixels,
                       size_t bytesPerPixel);
    void DrawElements(GLsizei count, uintptr_t byteOffset);
    void DrawArrays(GLint first, GLsizei count);

    // Counts calls made directly (uniforms, clears, set-up of new objects).
    void CountUniforms(uint64_t calls = 1);
    void CountCalls(uint64_t calls = 1) { stats_.glCalls += calls; }

    // The object `name` of `kind` was deleted: GL unbound it.
    void Forget(GlKind kind, GLuint name);

    const RenderStats& Stats() const { return stats_; }

private:
    // True (and counted) when `cached` must change to `value`.
    template <class T>
    bool Change(T& cached, T value);

    RenderStats& stats_;
    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint arrayBuffer_ = 0;
    GLuint elementBuffer_ = 0;  // of vertex array 0
    GLuint texture_ = 0;
    GLuint renderbuffer_ = 0;
    GLuint readFramebuffer_ = 0;
    GLuint drawFramebuffer_ = 0;
    int viewportWidth_ = -1;
    int viewportHeight_ = -1;
    bool blend_ = false;
    bool depthTest_ = false;
    bool depthWrite_ = true;
    ColorWrites colorWrites_ = ColorWrites::All;
    Stencil stencil_ = Stencil::Off;
    Color clearColor_{0.f, 0.f, 0.f, 0.f};
    int unpackAlignment_ = 4;
};

}  // namespace engine
