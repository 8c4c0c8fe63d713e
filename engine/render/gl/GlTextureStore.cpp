/*
 * Finds or creates the GL object behind a texture, looked up by backend id in the texture's own
 * slot. Sampling is lazy: an image is uploaded if its slot is empty, and a render target is
 * resized and resolved before its colour texture is handed out. The slot shares ownership of what
 * is stored there.
 */
#include "engine/render/gl/GlTextureStore.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlState.h"

namespace engine {
namespace {

// Leaves the texture bound. The minifying filter must be set because GL's default expects mipmaps,
// and only level 0 is uploaded.
void UploadRgba8(GlState& state, GLuint texture, int width, int height, const void* pixels) {
    state.BindTexture(texture);
    state.SetUnpackAlignment(4);
    // Rows go bottom first, as GL stores them, so v = 0 is the bottom of the image.
    state.TexImage2D(GL_RGBA8, width, height, GL_RGBA, pixels, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    state.CountCalls(4);
}

}  // namespace

// white_ is built from context_, so context_ must stay declared before it.
GlTextureStore::GlTextureStore(uint64_t backendId, const std::shared_ptr<GlState>& state)
    : backendId_(backendId), state_(*state), context_(state), white_(GlKind::Texture, context_) {
    const uint8_t white[4] = {255, 255, 255, 255};
    UploadRgba8(state_, white_.Get(), 1, 1, white);
}

GLuint GlTextureStore::Sample(const Texture* texture) {
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) {
        GlRenderTarget& gpu = Target(*target);
        gpu.Resolve(state_);
        return gpu.ColorTexture();
    }
    if (const auto* image = dynamic_cast<const Texture2D*>(texture)) {
        // An occupied slot is taken as current; changed pixels need a call to Upload.
        if (!image->Native().Get(backendId_)) {
            Upload(*image);
        }
        return static_cast<GlName*>(image->Native().Get(backendId_))->Get();
    }
    // White leaves uColor unchanged when the surface shader multiplies the two.
    return white_.Get();
}

// Reuses an existing GL name, so names handed out earlier show the new pixels.
void GlTextureStore::Upload(const Texture2D& texture) {
    auto* name = static_cast<GlName*>(texture.Native().Get(backendId_));
    if (!name) {
        auto made = std::make_shared<GlName>(GlKind::Texture, context_);
        name = made.get();
        texture.Native().Set(backendId_, std::move(made));
    }
    UploadRgba8(state_, name->Get(), texture.Width(), texture.Height(), texture.RawPixels().data());
}

GlRenderTarget& GlTextureStore::Target(const RenderTexture& texture) {
    auto* target = static_cast<GlRenderTarget*>(texture.Native().Get(backendId_));
    if (!target) {
        auto made = std::make_shared<GlRenderTarget>();
        target = made.get();
        texture.Native().Set(backendId_, std::move(made));
    }
    // Runs on each call, so a changed size or depth is picked up here; otherwise the buffers stay
    // as they are.
    target->Resize(texture.Width(), texture.Height(), texture.Depth(), 0, state_, context_,
                   texture.Name());
    return *target;
}

}  // namespace engine
