/*
 * Makes render textures with a checked depth and recycles temporary ones through a pool held as a
 * service of the current world. GetTemporary moves a texture from the free list, or a newly made
 * one, to the checked-out list, and ReleaseTemporary moves it back. The pool shares ownership of
 * both lists, so a temporary lives on after its callers drop it.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsContext.h"

namespace engine {
namespace {

// A world's temporary render textures. It asks for the world's graphics first, so the
// backend outlives the textures made in it.
struct TemporaryPool : WorldService {
    explicit TemporaryPool(World& world) { world.Service<GraphicsContext>(); }

    std::vector<std::shared_ptr<RenderTexture>> free;
    std::vector<std::shared_ptr<RenderTexture>> checkedOut;
};

TemporaryPool& Pool() {
    return World::Current().Service<TemporaryPool>();
}

}  // namespace

// The name has already been moved into the base when depth_ is set, so the check reads Name(). A
// rejected depth throws before the backend hears of the texture.
RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(std::move(name), width, height, TextureFormat::RGBA32),
      depth_(CheckedDepth(depthBits, Name())) {
    Graphics::Backend().PrepareTarget(*this);
}

int RenderTexture::CheckedDepth(int depthBits, const std::string& name) {
    if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) {
        throw std::invalid_argument("RenderTexture '" + name + "': depth " +
                                    std::to_string(depthBits) + " is not 0, 16, 24 or 32");
    }
    return depthBits;
}

void RenderTexture::SetDepth(int depthBits) {
    depth_ = CheckedDepth(depthBits, Name());
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    TemporaryPool& pool = Pool();
    // Depth is compared as it stands now, so SetDepth on a temporary changes which requests it can
    // serve. A reused texture is not cleared here.
    auto match = std::find_if(pool.free.begin(), pool.free.end(), [&](const auto& texture) {
        return texture->Width() == width && texture->Height() == height &&
               texture->Depth() == depthBits;
    });
    std::shared_ptr<RenderTexture> texture;
    if (match != pool.free.end()) {
        texture = *match;
        pool.free.erase(match);
    } else {
        texture = std::make_shared<RenderTexture>(width, height, depthBits, "TempBuffer");
    }
    pool.checkedOut.push_back(texture);
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    TemporaryPool& pool = Pool();
    auto found = std::find(pool.checkedOut.begin(), pool.checkedOut.end(), texture);
    // A second release stops here, so a texture cannot enter the free list twice and go to two
    // callers.
    if (!texture || found == pool.checkedOut.end()) {
        return;
    }
    pool.checkedOut.erase(found);
    pool.free.push_back(texture);
}

}  // namespace engine
