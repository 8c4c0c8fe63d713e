#pragma once
// A framebuffer with a colour texture (RGBA8) and an optional depth buffer: the GPU side of a
// render texture, and of the screen (which the host then copies into its window).

#include <memory>
#include <string>

#include "engine/render/gl/GlName.h"

namespace engine {

class GlRenderTarget {
public:
    // (Re)makes the buffers unless they already have this size and depth (0, 16, 24 or 32
    // bits), cleared to transparent black. Throws std::runtime_error naming `name` when the
    // driver refuses the framebuffer.
    void Resize(int width, int height, int depthBits, const std::weak_ptr<const void>& context,
                const std::string& name);

    GLuint Framebuffer() const { return framebuffer_.Get(); }
    GLuint ColorTexture() const { return color_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasDepth() const { return depthBits_ > 0; }

private:
    GlName color_;
    GlName depth_;
    GlName framebuffer_;
    int width_ = 0;
    int height_ = 0;
    int depthBits_ = 0;
};

}  // namespace engine
