#pragma once
// The current world's render backend and the frame's rendering (the world's GraphicsContext).
// Until a host installs another, a world's backend is a NullRenderBackend, so logic runs
// without a window.
//
// The host calls RenderFrame in the frame loop's rendering phase (World::SetRenderCallback).
// Each call throws std::logic_error when no world exists. Main thread only.

#include <memory>
#include <string_view>
#include <utility>

#include "engine/render/RenderBackend.h"

namespace engine {

class GraphicsContext;
class Texture;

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

    // Textures found by name: what a UI sprite's texture name refers to when it is not a
    // file, e.g. a preview render texture the game shows. nullptr removes the name.
    static void SetNamedTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // The texture registered under `name`, or nullptr.
    static std::shared_ptr<Texture> FindNamedTexture(std::string_view name);

private:
    static GraphicsContext& Context();
    static void Install(std::unique_ptr<RenderBackend> backend);
};

}  // namespace engine
