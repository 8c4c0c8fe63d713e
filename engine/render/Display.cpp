/*
 * Answers size queries from a record held per world, falling back to the screen size that Input
 * reports. The setter and reset go through Chosen, which creates the record on demand, while the
 * getters go through Found and accept a null result. Zero sides mean unset, so a reset keeps the
 * record and the getters fall back again.
 */
#include "engine/render/Display.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace engine {
namespace {

// A world's chosen rendering resolution; 0: follow the screen.
struct RenderingResolution : WorldService {
    explicit RenderingResolution(World&) {}
    int width = 0;
    int height = 0;
};

RenderingResolution& Chosen() {
    return World::Current().Service<RenderingResolution>();
}

// The current world's choice, if it made one: reading makes nothing.
const RenderingResolution* Found() {
    return World::Current().FindService<RenderingResolution>();
}

}  // namespace

int Display::RenderingWidth() {
    const RenderingResolution* chosen = Found();
    return chosen && chosen->width > 0 ? chosen->width : World::Current().GetInput().ScreenWidth();
}

int Display::RenderingHeight() {
    const RenderingResolution* chosen = Found();
    return chosen && chosen->height > 0 ? chosen->height
                                        : World::Current().GetInput().ScreenHeight();
}

void Display::SetRenderingResolution(int width, int height) {
    // Checked before the record is touched, so a refused 1280x0 keeps the earlier choice and both
    // sides stay set or unset together.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A rendering resolution needs positive sides, got " +
                                    std::to_string(width) + "x" + std::to_string(height));
    }
    RenderingResolution& chosen = Chosen();
    chosen.width = width;
    chosen.height = height;
}

void Display::ResetRenderingResolution() {
    RenderingResolution& chosen = Chosen();
    chosen.width = 0;
    chosen.height = 0;
}

}  // namespace engine
