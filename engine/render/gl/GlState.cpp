/*
 * Shadows the GL context's bindings and switches so that a call repeating the current value never
 * reaches the driver, and counts the calls that do. The setters compare with the cached value
 * first, while uploads and draws go straight through and act on whatever is bound. This holds only
 * while the cache matches the context: code that changes the same state with direct GL calls makes
 * later setters skip work that is needed. Forget keeps the match when objects are deleted.
 */
#include "engine/render/gl/GlState.h"

#include <cassert>

#include "engine/render/gl/GlName.h"

namespace engine {
namespace {

void Toggle(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

GlState::GlState(RenderStats& stats) : stats_(stats) {
    // What an earlier user of the context left behind becomes the cache's defaults.
    glUseProgram(0);
    // Vertex array 0 is bound before the element buffer, because that binding is stored in the
    // current vertex array.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // BindTexture caches one texture and never selects a unit, so unit 0 has to stay active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClearDepthf(1.f);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Fixed for the backend's life.
    glDepthFunc(GL_LEQUAL);
    // Alpha has its own source factor so that coverage adds up properly in a transparent target:
    // alpha 0.5 over 0 gives 0.5, where GL_SRC_ALPHA would give 0.25. Over an opaque pixel the
    // result stays 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    CountCalls(20);  // the calls above
}

// True tells the caller to make the GL call, which is already counted here as one; a caller that
// makes more than one adds the rest itself.
template <class T>
bool GlState::Change(T& cached, T value) {
    if (cached == value) {
        return false;
    }
    cached = value;
    ++stats_.stateChanges;
    ++stats_.glCalls;
    return true;
}

void GlState::UseProgram(GLuint program) {
    if (Change(program_, program)) {
        glUseProgram(program);
    }
}

void GlState::BindVertexArray(GLuint vertexArray) {
    if (Change(vertexArray_, vertexArray)) {
        glBindVertexArray(vertexArray);
    }
}

void GlState::BindArrayBuffer(GLuint buffer) {
    if (Change(arrayBuffer_, buffer)) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
}

// Binding with another vertex array current would replace that array's indices, so array 0 comes
// first. elementBuffer_ therefore describes array 0 only.
void GlState::BindElementBuffer(GLuint buffer) {
    BindVertexArray(0);
    if (Change(elementBuffer_, buffer)) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    }
}

// Goes past the cache, as the binding belongs to the current vertex array and elementBuffer_ must
// keep its value for array 0.
void GlState::SetVertexArrayIndices(GLuint buffer) {
    assert(vertexArray_ != 0 && "GlState: indices of vertex array 0 go through BindElementBuffer");
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    ++stats_.stateChanges;
    ++stats_.glCalls;
}

void GlState::BindTexture(GLuint texture) {
    if (Change(texture_, texture)) {
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

void GlState::BindRenderbuffer(GLuint renderbuffer) {
    if (Change(renderbuffer_, renderbuffer)) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    }
}

// GL_FRAMEBUFFER sets the read and draw bindings together, so the call may be skipped only when
// both already match.
void GlState::BindFramebuffer(GLuint framebuffer) {
    if (readFramebuffer_ == framebuffer && drawFramebuffer_ == framebuffer) {
        return;
    }
    readFramebuffer_ = drawFramebuffer_ = framebuffer;
    ++stats_.stateChanges;
    ++stats_.glCalls;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlState::BindReadFramebuffer(GLuint framebuffer) {
    if (Change(readFramebuffer_, framebuffer)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    }
}

void GlState::BindDrawFramebuffer(GLuint framebuffer) {
    if (Change(drawFramebuffer_, framebuffer)) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    }
}

// An equal pair needs one GL call instead of two.
void GlState::RestoreFramebuffers(Framebuffers bound) {
    if (bound.read == bound.draw) {
        BindFramebuffer(bound.read);
        return;
    }
    BindReadFramebuffer(bound.read);
    BindDrawFramebuffer(bound.draw);
}

void GlState::Viewport(int width, int height) {
    if (viewportWidth_ == width && viewportHeight_ == height) {
        return;
    }
    viewportWidth_ = width;
    viewportHeight_ = height;
    ++stats_.stateChanges;
    ++stats_.glCalls;
    glViewport(0, 0, width, height);
}

void GlState::SetBlend(bool enabled) {
    if (Change(blend_, enabled)) {
        Toggle(GL_BLEND, enabled);
    }
}

void GlState::SetDepthTest(bool enabled) {
    if (Change(depthTest_, enabled)) {
        Toggle(GL_DEPTH_TEST, enabled);
    }
}

void GlState::SetDepthWrite(bool enabled) {
    if (Change(depthWrite_, enabled)) {
        glDepthMask(enabled ? GL_TRUE : GL_FALSE);
    }
}

// Any value other than None and All writes red, green and blue but leaves the target's alpha as it
// is.
void GlState::SetColorWrites(ColorWrites writes) {
    if (Change(colorWrites_, writes)) {
        const GLboolean rgb = writes == ColorWrites::None ? GL_FALSE : GL_TRUE;
        glColorMask(rgb, rgb, rgb, writes == ColorWrites::All ? GL_TRUE : GL_FALSE);
    }
}

// Mark writes 1 wherever a fragment passes the depth test, or everywhere it covers when that test
// is off. Unmarked then draws only where the stencil is not 1, and leaves it unchanged. Marks stay
// until the stencil is cleared. Off can leave the function and operations alone, since both other
// modes set them again on entry.
void GlState::SetStencil(Stencil mode) {
    if (!Change(stencil_, mode)) {
        return;
    }
    Toggle(GL_STENCIL_TEST, mode != Stencil::Off);
    if (mode == Stencil::Mark) {
        glStencilFunc(GL_ALWAYS, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        CountCalls(2);
    } else if (mode == Stencil::Unmarked) {
        glStencilFunc(GL_NOTEQUAL, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        CountCalls(2);
    }
}

void GlState::SetClearColor(Color color) {
    if (Change(clearColor_, color)) {
        glClearColor(color.r, color.g, color.b, color.a);
    }
}

void GlState::SetUnpackAlignment(int alignment) {
    if (Change(unpackAlignment_, alignment)) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    }
}

// Null data reserves storage without sending anything, so it adds a call but no uploaded bytes.
void GlState::BufferData(GLenum target, size_t bytes, const void* data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
    ++stats_.glCalls;
    stats_.uploadedBytes += data ? bytes : 0;
}

void GlState::BufferSubData(GLenum target, size_t offset, size_t bytes, const void* data) {
    glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    ++stats_.glCalls;
    stats_.uploadedBytes += bytes;
}

// Acts on the texture bound last through BindTexture. bytesPerPixel serves only the statistics and
// has to agree with format: a 1 x 256 RGBA image counts 1024 bytes. The sizes are widened before
// multiplying so that a large image cannot overflow int.
void GlState::TexImage2D(GLenum internalFormat, int width, int height, GLenum format,
                         const void* pixels, size_t bytesPerPixel) {
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    ++stats_.glCalls;
    stats_.uploadedBytes +=
        pixels ? static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * bytesPerPixel : 0;
}

void GlState::TexSubImage2D(int x, int y, int width, int height, GLenum format, const void* pixels,
                            size_t bytesPerPixel) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels);
    ++stats_.glCalls;
    stats_.uploadedBytes +=
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * bytesPerPixel;
}

// The offset is in bytes into the current vertex array's element buffer, and indices are 32 bits
// wide: starting at index 6 means passing 24.
void GlState::DrawElements(GLsizei count, uintptr_t byteOffset) {
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(byteOffset));
    ++stats_.drawCalls;
    ++stats_.glCalls;
}

void GlState::DrawArrays(GLint first, GLsizei count) {
    glDrawArrays(GL_TRIANGLES, first, count);
    ++stats_.drawCalls;
    ++stats_.glCalls;
}

void GlState::CountUniforms(uint64_t calls) {
    stats_.uniformCalls += calls;
    stats_.glCalls += calls;
}

// Deleting a bound object makes GL fall back to 0, and its name may be handed out again. If the
// cache kept the old name, binding a new object with that name would look like a repeat and be
// skipped.
void GlState::Forget(GlKind kind, GLuint name) {
    auto forget = [name](GLuint& cached) {
        if (cached == name) {
            cached = 0;
        }
    };
    switch (kind) {
        case GlKind::Buffer:
            forget(arrayBuffer_);
            forget(elementBuffer_);
            break;
        case GlKind::Texture:
            forget(texture_);
            break;
        case GlKind::Framebuffer:
            forget(readFramebuffer_);
            forget(drawFramebuffer_);
            break;
        case GlKind::Renderbuffer:
            forget(renderbuffer_);
            break;
        case GlKind::VertexArray:
            forget(vertexArray_);
            break;
    }
}

}  // namespace engine
