/*
 * Builds the framebuffers behind an off-screen image and copies multisampled drawing into the
 * colour texture others sample. Resize does the allocation, and leaves either a complete, cleared
 * target or no framebuffer at all. With one sample, draws land straight in the texture. With more,
 * they land in renderbuffers, and the texture hangs on a second framebuffer that Resolve blits
 * into, provided MarkDrawn was called since the last time. Both methods put back the framebuffer
 * bindings they found, so they can run inside someone else's pass.
 */
#include "engine/render/gl/GlRenderTarget.h"

#include <stdexcept>

#include "engine/render/gl/GlState.h"

namespace engine {
namespace {

// Every depth buffer carries an 8-bit stencil, which outlines mask their part with; 16 bits
// of depth come as 24, the smallest format with a stencil.
GLenum DepthFormat(int depthBits) {
    return depthBits == 32 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8;
}

// A renderbuffer of that format and size; multisampled when samples > 1.
GlName MakeRenderbuffer(GlState& state, const std::weak_ptr<GlState>& context, GLenum format,
                        int width, int height, int samples) {
    GlName buffer(GlKind::Renderbuffer, context);
    state.BindRenderbuffer(buffer.Get());
    // Zero samples gives ordinary single-sampled storage. Colour and depth are made with the same
    // count, since a framebuffer whose attachments differ in samples is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width,
                                     height);
    state.CountCalls();
    return buffer;
}

void RequireComplete(GLenum status, const std::string& name, int width, int height) {
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("GL framebuffer for '" + name + "' of " + std::to_string(width) +
                                 " x " + std::to_string(height) + " is incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

}  // namespace

void GlRenderTarget::Resize(int width, int height, int depthBits, int samples, GlState& state,
                            const std::weak_ptr<GlState>& context, const std::string& name) {
    // Counts of 1 and below are all stored as 0, so asking for 1 after 0 compares equal below and
    // does not rebuild the buffers.
    samples = samples > 1 ? samples : 0;
    // The framebuffer is tested as well as the sizes: a failed attempt leaves it empty while the
    // old sizes remain, and the next call must then try again.
    if (framebuffer_ && width == width_ && height == height_ && depthBits == depthBits_ &&
        samples == samples_) {
        return;
    }
    // Made in the middle of a pass when a material samples a render texture first drawn now.
    const GlState::Framebuffers previous = state.BoundFramebuffers();
    color_ = GlName(GlKind::Texture, context);
    state.BindTexture(color_.Get());
    state.TexImage2D(GL_RGBA8, width, height, GL_RGBA, nullptr, 4);
    // The texture has a single level, and GL's default minifying filter expects mipmaps; without
    // this the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    state.CountCalls(4);

    framebuffer_ = GlName(GlKind::Framebuffer, context);
    resolved_ = GlName();
    colorSamples_ = GlName();
    state.BindFramebuffer(framebuffer_.Get());
    // GLES 3.0 has no multisampled textures, so the samples go into a renderbuffer and color_ is
    // left for the resolving framebuffer below.
    if (samples > 1) {
        colorSamples_ = MakeRenderbuffer(state, context, GL_RGBA8, width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorSamples_.Get());
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(),
                               0);
    }
    state.CountCalls();
    depth_ = GlName();
    if (depthBits > 0) {
        depth_ = MakeRenderbuffer(state, context, DepthFormat(depthBits), width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_.Get());
        state.CountCalls();
    }
    // The status is that of the drawing framebuffer, and is replaced by the resolving one's only
    // when the first was complete, so the error reports the first failure.
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE && samples > 1) {
        resolved_ = GlName(GlKind::Framebuffer, context);
        state.BindFramebuffer(resolved_.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(),
                               0);
        status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        state.CountCalls(2);
    }
    state.CountCalls();
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // Cleanup comes before the throw: the caller gets its bindings back, and the emptied
        // framebuffer_ keeps the early return above from accepting a broken target.
        framebuffer_ = GlName();
        resolved_ = GlName();
        state.RestoreFramebuffers(previous);
        RequireComplete(status, name, width, height);
    }
    width_ = width;
    height_ = height;
    depthBits_ = depthBits;
    samples_ = samples;
    drawn_ = false;
    // A new target reads as transparent black.
    const bool depthWrites = state.DepthWrite();
    // glClear obeys the depth mask, so a pass that had depth writes off would otherwise leave the
    // new depth buffer uncleared.
    state.SetDepthWrite(true);
    state.SetClearColor({0.f, 0.f, 0.f, 0.f});
    // The resolving framebuffer is cleared too, because its texture can be sampled before the
    // first Resolve. Name 0 is skipped, as it would mean the default framebuffer.
    for (GLuint framebuffer : {resolved_.Get(), framebuffer_.Get()}) {
        if (framebuffer) {
            state.BindFramebuffer(framebuffer);
            glClear(GL_COLOR_BUFFER_BIT |
                    (depthBits > 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
            state.CountCalls();
        }
    }
    state.SetDepthWrite(depthWrites);
    state.RestoreFramebuffers(previous);
}

void GlRenderTarget::Resolve(GlState& state) {
    // Without a resolving framebuffer the draws already went into the texture, so only the flag is
    // reset.
    if (!drawn_ || !resolved_) {
        drawn_ = false;
        return;
    }
    drawn_ = false;
    const GlState::Framebuffers previous = state.BoundFramebuffers();
    state.BindReadFramebuffer(framebuffer_.Get());
    state.BindDrawFramebuffer(resolved_.Get());
    // A blit from a multisampled source needs equal rectangles on both sides, so it cannot scale;
    // any scaling has to start from the resolved image.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    state.CountCalls();
    state.RestoreFramebuffers(previous);
}

}  // namespace engine
