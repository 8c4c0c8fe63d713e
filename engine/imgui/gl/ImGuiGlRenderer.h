#pragma once
// Draws an immediate-mode GUI's frame over the screen of the OpenGL ES backend, after the
// canvases. It saves every piece of GL state it changes and puts it back before returning,
// so the backend and the UI renderer find the context as they left it.
//
// Needs the backend's context current on the calling thread for its whole life. Main thread
// only.

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class GlRenderBackend;
class ImmediateGui;

class ImGuiGlRenderer {
public:
    // Uploads the GUI's font atlas. Throws std::runtime_error when the program fails to build.
    ImGuiGlRenderer(GlRenderBackend& backend, ImmediateGui& gui);
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    // Draws the GUI's last frame over the screen at this size; nothing when it drew nothing.
    void Draw(int screenWidth, int screenHeight);

private:
    GlRenderBackend& backend_;
    ImmediateGui& gui_;
    GlProgram program_;
    GLint screenSizeLocation_;
    GLint textureLocation_;
    GlName vertexArray_;
    GlName vertexBuffer_;
    GlName indexBuffer_;
    GlName fontTexture_;
};

}  // namespace engine
