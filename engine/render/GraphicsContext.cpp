/*
 * Draws a frame by sorting a copy of the world's camera list and calling Render on each, and keeps
 * the backend and a small table of named textures. Name lookups are linear scans that compare
 * whole strings.
 */
#include "engine/render/GraphicsContext.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

GraphicsContext::GraphicsContext(World& world)
    : world_(world), backend_(std::make_unique<NullRenderBackend>()) {}

GraphicsContext::~GraphicsContext() = default;

void GraphicsContext::Install(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
}

void GraphicsContext::RenderFrame() {
    std::span<Camera* const> cameras = Camera::AllCameras(world_);
    // The span's pointers are const, so sorting needs a copy; assign reuses the capacity left from
    // earlier frames.
    order_.assign(cameras.begin(), cameras.end());
    std::sort(order_.begin(), order_.end(), [](const Camera* a, const Camera* b) {
        // std::sort may reorder equal elements, so the id settles ties: depths 1, 0, 1 with ids 7,
        // 9, 3 render as 9, 3, 7.
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth()
                                        : a->InstanceId() < b->InstanceId();
    });
    for (Camera* camera : order_) {
        camera->Render();
    }
}

void GraphicsContext::SetNamedTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    auto found = std::find_if(namedTextures_.begin(), namedTextures_.end(),
                              [name](const NamedTexture& entry) { return entry.name == name; });
    // Null is never stored, so a nullptr from FindNamedTexture means the name is absent; removing
    // an unknown name does nothing.
    if (!texture) {
        if (found != namedTextures_.end()) {
            namedTextures_.erase(found);
        }
    } else if (found != namedTextures_.end()) {
        found->texture = std::move(texture);
    } else {
        namedTextures_.push_back({std::string(name), std::move(texture)});
    }
}

std::shared_ptr<Texture> GraphicsContext::FindNamedTexture(std::string_view name) const {
    for (const NamedTexture& entry : namedTextures_) {
        if (entry.name == name) {
            return entry.texture;
        }
    }
    return nullptr;
}

}  // namespace engine
