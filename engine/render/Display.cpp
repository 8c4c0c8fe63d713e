/*
 * Picks the size to render at: a resolution set here wins, and otherwise each getter asks the
 * current world's input for the screen size on every call, so nothing is cached.
 */
#include "engine/render/Display.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"

namespace engine {
namespace {

// 0: follow the screen.
int renderingWidth = 0;
int renderingHeight = 0;

}  // namespace

int Display::RenderingWidth() {
    return renderingWidth > 0 ? renderingWidth : World::Current().GetInput().ScreenWidth();
}

int Display::RenderingHeight() {
    return renderingHeight > 0 ? renderingHeight : World::Current().GetInput().ScreenHeight();
}

void Display::SetRenderingResolution(int width, int height) {
    // Both sides are checked before either is stored, so a refused call such as 1280x0 leaves the
    // previous setting in force.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("A rendering resolution needs positive sides, got " +
                                    std::to_string(width) + "x" + std::to_string(height));
    }
    renderingWidth = width;
    renderingHeight = height;
}

void Display::ResetRenderingResolution() {
    renderingWidth = 0;
    renderingHeight = 0;
}

}  // namespace engine
