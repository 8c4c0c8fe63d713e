#pragma once
// Draws an immediate-mode GUI's frame over the screen of the OpenGL ES backend, after the
// canvases. Every binding, enable and upload goes through the backend's state cache
// (GlState), so the cache stays the truth; the one state it does not cache, the scissor test,
// is switched on for the GUI's clip rectangles and off again before returning.
//
// Needs the backend's context current on the calling thread for its whole life. Main thread
// only.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlUniform.h"

namespace engine {

class GlRenderBackend;
class GlState;
class ImmediateGui;

class ImGuiGlRenderer {
public:
    // Uploads the GUI's font atlas. Throws std::runtime_error when the program fails to build.
    ImGuiGlRenderer(GlRenderBackend& backend, ImmediateGui& gui);
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    // Draws the GUI's last frame over the screen at this size; nothing (no GL call) when it
    // laid out no window.
    void Draw(int screenWidth, int screenHeight);

private:
    GlRenderBackend& backend_;
    GlState& state_;
    ImmediateGui& gui_;
    GlProgram program_;
    GlUniform<glm::vec2> screenSize_;
    GlName vertexArray_;
    GlName vertexBuffer_;
    GlName indexBuffer_;
    GlName fontTexture_;
    std::vector<uint32_t> indices_;  // one draw list's, widened; kept across frames
};

}  // namespace engine
