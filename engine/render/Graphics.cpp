#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"

namespace engine {
namespace {

std::unique_ptr<RenderBackend>& InstalledBackend() {
    static std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    return backend;
}

}  // namespace

RenderBackend& Graphics::Backend() {
    return *InstalledBackend();
}

void Graphics::Install(std::unique_ptr<RenderBackend> backend) {
    InstalledBackend() = std::move(backend);
}

void Graphics::RenderFrame() {
    static std::vector<Camera*> order;  // kept across frames
    std::span<Camera* const> cameras = Camera::AllCameras();
    order.assign(cameras.begin(), cameras.end());
    std::sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth()
                                        : a->InstanceId() < b->InstanceId();
    });
    for (Camera* camera : order) {
        camera->Render();
    }
}

}  // namespace engine
