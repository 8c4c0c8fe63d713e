#include "engine/render/gl/GlRenderTarget.h"

#include <stdexcept>

namespace engine {
namespace {

GLenum DepthFormat(int depthBits) {
    switch (depthBits) {
        case 16:
            return GL_DEPTH_COMPONENT16;
        case 24:
            return GL_DEPTH_COMPONENT24;
        default:
            return GL_DEPTH_COMPONENT32F;
    }
}

}  // namespace

void GlRenderTarget::Resize(int width, int height, int depthBits,
                            const std::weak_ptr<const void>& context, const std::string& name) {
    if (framebuffer_ && width == width_ && height == height_ && depthBits == depthBits_) {
        return;
    }
    // Made in the middle of a pass when a material samples a render texture first drawn now.
    GLint previousFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    color_ = GlName(GlKind::Texture, context);
    glBindTexture(GL_TEXTURE_2D, color_.Get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    framebuffer_ = GlName(GlKind::Framebuffer, context);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(), 0);
    depth_ = GlName();
    if (depthBits > 0) {
        depth_ = GlName(GlKind::Renderbuffer, context);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Get());
        glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(depthBits), width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_.Get());
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        framebuffer_ = GlName();
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
        throw std::runtime_error("GL framebuffer for '" + name + "' of " + std::to_string(width) +
                                 " x " + std::to_string(height) + " is incomplete (status " +
                                 std::to_string(status) + ")");
    }
    width_ = width;
    height_ = height;
    depthBits_ = depthBits;
    GLboolean depthWrites = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 0.f);
    glClearDepthf(1.f);
    glClear(GL_COLOR_BUFFER_BIT | (depthBits > 0 ? GL_DEPTH_BUFFER_BIT : 0));
    glDepthMask(depthWrites);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
}

}  // namespace engine
