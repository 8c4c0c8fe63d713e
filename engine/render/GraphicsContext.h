#pragma once
// The rendering state of one world: its render backend (a NullRenderBackend until the host
// installs another), the textures found by name, and the camera order of the frame. A world
// service, made on first use and gone with its world. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Texture;
class World;

class GraphicsContext : public WorldService {
public:
    explicit GraphicsContext(World& world);
    ~GraphicsContext() override;

    RenderBackend& Backend() { return *backend_; }
    void Install(std::unique_ptr<RenderBackend> backend);  // the old one is destroyed

    // Every enabled camera of the world on an active object, by depth, then by creation order.
    // Allocates nothing once the camera count has been seen.
    void RenderFrame();

    void SetNamedTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> FindNamedTexture(std::string_view name) const;

private:
    struct NamedTexture {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    World& world_;
    std::unique_ptr<RenderBackend> backend_;
    std::vector<NamedTexture> namedTextures_;
    std::vector<Camera*> order_;  // kept across frames
};

}  // namespace engine
