#pragma once
// The installed render backend, and the frame's rendering. Until a host installs another,
// the backend is a NullRenderBackend, so logic runs without a window.
//
// The host calls RenderFrame in the frame loop's rendering phase (World::SetRenderCallback).
// Main thread only.

#include <memory>
#include <utility>

#include "engine/render/RenderBackend.h"

namespace engine {

class Graphics {
public:
    static RenderBackend& Backend();

    // Replaces the backend (the old one is destroyed) and returns the new one.
    template <class T, class... Args>
    static T& InstallBackend(Args&&... args) {
        auto backend = std::make_unique<T>(std::forward<Args>(args)...);
        T& installed = *backend;
        Install(std::move(backend));
        return installed;
    }

    // Renders every enabled camera on an active object, by depth, then by creation order.
    // Allocates nothing once the camera count has been seen.
    static void RenderFrame();

private:
    static void Install(std::unique_ptr<RenderBackend> backend);
};

}  // namespace engine
