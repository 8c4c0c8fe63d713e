/*
 * Keeps the render backend and the named textures in function-local statics that are built on
 * first use. RenderFrame takes a copy of the enabled cameras, sorts it and has each camera render
 * itself. Textures are found by a linear search over a list in which a name occurs at most once.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"

namespace engine {
namespace {

std::unique_ptr<RenderBackend>& InstalledBackend() {
    static std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    return backend;
}

struct NamedTexture {
    std::string name;
    std::shared_ptr<Texture> texture;
};

std::vector<NamedTexture>& NamedTextures() {
    static std::vector<NamedTexture> textures;
    return textures;
}

}  // namespace

RenderBackend& Graphics::Backend() {
    return *InstalledBackend();
}

void Graphics::Install(std::unique_ptr<RenderBackend> backend) {
    // The assignment destroys the previous backend, so a reference taken from Backend() earlier
    // must not be used afterwards.
    InstalledBackend() = std::move(backend);
}

void Graphics::RenderFrame() {
    static std::vector<Camera*> order;  // kept across frames
    std::span<Camera* const> cameras = Camera::AllCameras();
    order.assign(cameras.begin(), cameras.end());
    // std::sort is not stable, so equal depths need the id to give a fixed order: depths 0, -1, 0
    // with ids 7, 9, 3 render as 9, 3, 7.
    std::sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth()
                                        : a->InstanceId() < b->InstanceId();
    });
    for (Camera* camera : order) {
        camera->Render();
    }
}

void Graphics::SetNamedTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    std::vector<NamedTexture>& textures = NamedTextures();
    auto found = std::find_if(textures.begin(), textures.end(),
                              [name](const NamedTexture& entry) { return entry.name == name; });
    // A null texture is never stored; removing an unknown name does nothing.
    if (!texture) {
        if (found != textures.end()) {
            textures.erase(found);
        }
    } else if (found != textures.end()) {
        found->texture = std::move(texture);
    } else {
        textures.push_back({std::string(name), std::move(texture)});
    }
}

std::shared_ptr<Texture> Graphics::FindNamedTexture(std::string_view name) {
    for (const NamedTexture& entry : NamedTextures()) {
        if (entry.name == name) {
            return entry.texture;
        }
    }
    return nullptr;
}

}  // namespace engine
