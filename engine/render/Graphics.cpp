/*
 * Forwards static calls to the current world's GraphicsContext and holds no state itself. The
 * world is looked up anew on each call, so a change of current world also changes which backend
 * and named textures are used.
 */
#include "engine/render/Graphics.h"

#include "engine/core/World.h"
#include "engine/render/GraphicsContext.h"

namespace engine {

GraphicsContext& Graphics::Context() {
    return World::Current().Service<GraphicsContext>();
}

RenderBackend& Graphics::Backend() {
    return Context().Backend();
}

void Graphics::Install(std::unique_ptr<RenderBackend> backend) {
    Context().Install(std::move(backend));
}

void Graphics::RenderFrame() {
    Context().RenderFrame();
}

void Graphics::SetNamedTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    Context().SetNamedTexture(name, std::move(texture));
}

std::shared_ptr<Texture> Graphics::FindNamedTexture(std::string_view name) {
    return Context().FindNamedTexture(name);
}

}  // namespace engine
